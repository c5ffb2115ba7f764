// SaveData_Account: the player's coins, gems and stage number, in the file "save_account":
//   {"coin":"120", "gem":"0", "stage":"1"}
// The members are written as decimal strings; a reader takes a number or a string holding one.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/SaveDataBase.h"

namespace Slime::Common::SaveData {

class SaveData_Account : public SaveDataBase {
public:
    static constexpr const char* KEY_COIN = "coin";
    static constexpr const char* KEY_GEM = "gem";
    static constexpr const char* KEY_STAGE = "stage";

    SaveData_Account() = default;

    std::int32_t Coin() const { return _coin; }
    void SetCoin(std::int32_t coin) { _coin = coin; }
    std::int32_t Gem() const { return _gem; }
    void SetGem(std::int32_t gem) { _gem = gem; }
    std::int32_t Stage() const { return _stage; }
    void SetStage(std::int32_t stage) { _stage = stage; }

    std::string Filename() const override { return "save_account"; }
    void OnSave(nlohmann::ordered_json& node) const override;
    // No node keeps the current values; a missing member reads as its default (0, 0, 1), and so
    // does one that is not a number (logged).
    void OnLoad(const nlohmann::ordered_json* node) override;

private:
    std::int32_t _coin = 0;
    std::int32_t _gem = 0;
    std::int32_t _stage = 1;
};

}  // namespace Slime::Common::SaveData
