/*
 * Passes reads and writes of coins, gems and the stage number to one shared account record.
 * Readers and setters reach it through Record, while subscriptions and announcements take the
 * service instance directly. The coin and gem setters store the value, reserve the save and then
 * invoke their event, so a listener that reads the facade already gets the new value.
 */
#include "game/data/Facade_Account.h"

#include "game/data/SaveDataManager.h"

namespace Slime::Common::Facade {

using SaveData::SaveData_Account;
using SaveData::SaveDataManager;

SaveData_Account* Facade_Account::Record() { return Instance_()._saveData.get(); }

Facade_Account& Facade_Account::Events() { return Engine::Runtime::Current().Services().Get<Facade_Account>(); }

std::int32_t Facade_Account::Coin() {
    const SaveData_Account* record = Record();
    return record ? record->Coin() : 0;
}

void Facade_Account::SetCoin(std::int32_t value) {
    SaveData_Account* record = Record();
    if (!record) return;
    record->SetCoin(value);
    record->ReserveSave(1);
    Events()._onChangeCoin.Invoke(value);
}

std::int32_t Facade_Account::Gem() {
    const SaveData_Account* record = Record();
    return record ? record->Gem() : 0;
}

void Facade_Account::SetGem(std::int32_t value) {
    SaveData_Account* record = Record();
    if (!record) return;
    record->SetGem(value);
    record->ReserveSave(1);
    Events()._onChangeGem.Invoke(value);
}

std::int32_t Facade_Account::Stage() {
    const SaveData_Account* record = Record();
    return record ? record->Stage() : 1;
}

void Facade_Account::SetStage(std::int32_t value) {
    SaveData_Account* record = Record();
    if (!record) return;
    record->SetStage(value);
    record->ReserveSave(1);
}

Engine::Event<std::int32_t>& Facade_Account::OnChangeCoin() { return Events()._onChangeCoin; }

Engine::Event<std::int32_t>& Facade_Account::OnChangeGem() { return Events()._onChangeGem; }

bool Facade_Account::OnInit() {
    // The shared pointer keeps the record alive until OnRelease resets it.
    _saveData = SaveDataManager::GetData<SaveData_Account>();
    return _saveData != nullptr;
}

void Facade_Account::OnRelease() {
    _saveData.reset();
    // Listeners go with the record, so they have to subscribe again after a release.
    _onChangeCoin.Clear();
    _onChangeGem.Clear();
}

}  // namespace Slime::Common::Facade
