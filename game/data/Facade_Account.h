// Facade_Account: the game's only way to the player's coins, gems and stage number (the account
// save record). Every change reserves a save of the record one frame ahead; coin and gem changes
// are announced after that.
//
//   Facade_Account::SetCoin(Facade_Account::Coin() - price);
//   Facade_Account::OnChangeCoin().Add([](std::int32_t coin) { ... });
//
// Initialised once the save records have loaded; it needs the registered SaveData_Account and
// tries again on the next use until there is one. Without it, reads are the defaults (coin 0,
// gem 0, stage 1) and writes change nothing and announce nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "game/common/ManagerBase.h"
#include "game/data/SaveData_Account.h"

namespace Slime::Common::Facade {

class Facade_Account final : public ManagerBase<Facade_Account> {
public:
    Facade_Account() = default;

    // No bounds are applied; setting the value already held still saves and announces.
    static std::int32_t Coin();
    static void SetCoin(std::int32_t value);
    static std::int32_t Gem();
    static void SetGem(std::int32_t value);
    // Not announced.
    static std::int32_t Stage();
    static void SetStage(std::int32_t value);

    // The new value, after the save has been reserved. Emptied when the facade is released.
    static Engine::Event<std::int32_t>& OnChangeCoin();
    static Engine::Event<std::int32_t>& OnChangeGem();

protected:
    bool OnInit() override;
    void OnRelease() override;

private:
    // The record, reached through the facade's initialisation; nullptr without one.
    static SaveData::SaveData_Account* Record();
    // The instance without initialising it: subscribing must not need a record.
    static Facade_Account& Events();

    std::shared_ptr<SaveData::SaveData_Account> _saveData;
    Engine::Event<std::int32_t> _onChangeCoin;
    Engine::Event<std::int32_t> _onChangeGem;
};

}  // namespace Slime::Common::Facade
