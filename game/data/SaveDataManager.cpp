/*
 * Keeps one shared record per concrete type and hands bulk loads and saves on to the records in
 * registration order. TryRegistData fills the registry and GetData looks a record up by exact
 * type. The bulk calls walk a copy of the registry, whose shared pointers also keep the records
 * alive during the walk. ReserveSaveAll and ReserveLoadAll both go through ReserveAll, which
 * counts the records' callbacks down to one final call.
 */
#include "game/data/SaveDataManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "studio/util/TypeName.h"

namespace Slime::Common::SaveData {

using Quillfern::Util::TypeName;

bool SaveDataManager::TryRegistData(std::shared_ptr<SaveDataBase> data) {
    SaveDataManager& manager = Instance_();
    if (!manager._dict) manager._dict.emplace();
    if (!data) {
        Engine::Debug::LogWarning("[SaveDataManager - OnTryRegistData] Data is null !");
        return false;
    }
    // typeid applied to a reference of a polymorphic class yields the object's real class, so two
    // different records never collide under SaveDataBase.
    const SaveDataBase& record = *data;
    const std::type_index type(typeid(record));
    Registry& dict = *manager._dict;
    if (std::any_of(dict.begin(), dict.end(), [&](const auto& entry) { return entry.first == type; })) {
        Engine::Debug::LogWarning("[SaveDataManager - OnTryRegistData] " + TypeName::Of(typeid(record)) +
                                  " is already contains !");
        return false;
    }
    dict.emplace_back(type, std::move(data));
    return true;
}

std::shared_ptr<SaveDataBase> SaveDataManager::GetData(const std::type_info& type) {
    SaveDataManager& manager = Instance_();
    if (!manager._dict) {
        Engine::Debug::LogWarning("[SaveDataManager - OnGetData] Invalid access !");
        return nullptr;
    }
    // The match is on the exact type: asking for a base class of a registered record finds
    // nothing. The unchecked static cast in GetData<T> relies on this.
    for (const auto& [registered, data] : *manager._dict)
        if (registered == std::type_index(type)) return data;
    Engine::Debug::LogWarning("[SaveDataManager - OnGetData] " + TypeName::Of(type) + " is not contained !");
    return nullptr;
}

void SaveDataManager::LoadAll() {
    SaveDataManager& manager = Instance_();
    if (!manager._dict) {
        Engine::Debug::LogWarning("[SaveDataManager - OnLoad] Invalid access !");
        return;
    }
    // A copy: a record's load callbacks may register further records.
    const Registry records = *manager._dict;
    for (const auto& [type, data] : records) data->Load();
}

void SaveDataManager::SaveAll() {
    SaveDataManager& manager = Instance_();
    // Returns before any record is reached, so this call leaves no save pending for later;
    // ReserveSaveAll does.
    if (manager._isDoNotSave) return;
    if (!manager._dict) {
        Engine::Debug::LogWarning("[SaveDataManager - OnSave] Invalid access !");
        return;
    }
    const Registry records = *manager._dict;
    for (const auto& [type, data] : records) data->Save();
}

void SaveDataManager::ReserveSaveAll(Callback onSave) {
    ReserveAll("OnReserveSaveAll", std::move(onSave),
               [](SaveDataBase& data, Callback counter) { data.ReserveSave(1, std::move(counter)); });
}

void SaveDataManager::ReserveLoadAll(Callback onLoad) {
    ReserveAll("OnReserveLoadAll", std::move(onLoad),
               [](SaveDataBase& data, Callback counter) { data.ReserveLoad(std::move(counter)); });
}

void SaveDataManager::ReserveAll(const char* method, Callback done,
                                 const std::function<void(SaveDataBase&, Callback)>& reserve) {
    SaveDataManager& manager = Instance_();
    if (!manager._dict) {
        Engine::Debug::LogWarning("[SaveDataManager - " + std::string(method) + "] Invalid access !");
        // The callback runs even without a registry, so a caller waiting for it is not left
        // hanging.
        if (done) done();
        return;
    }
    const Registry records = *manager._dict;
    // Taking the callback out of its slot is what makes it run once at most.
    auto left = std::make_shared<size_t>(records.size());
    // Each record's callback holds a copy of the lambda below, and the shared slot lets all the
    // copies see that the callback has been taken.
    auto slot = std::make_shared<Callback>(std::move(done));
    const auto fire = [slot] {
        if (Callback callback = std::exchange(*slot, {})) callback();
    };
    for (const auto& [type, data] : records)
        reserve(*data, [left, fire] {
            // With three records the count goes 3, 2, 1, 0 and the third callback fires. The test
            // for zero comes first because the count is unsigned and would wrap on a further call.
            if (*left > 0 && --*left == 0) fire();
        });
    // Covers an empty registry, where no record counts down. If the records already finished
    // inside the loop, the slot is empty and this does nothing.
    if (*left == 0) fire();
}

bool SaveDataManager::IsDoNotSave() { return Engine::Runtime::Current().Services().Get<SaveDataManager>()._isDoNotSave; }

void SaveDataManager::SetIsDoNotSave(bool isDoNotSave) {
    Engine::Runtime::Current().Services().Get<SaveDataManager>()._isDoNotSave = isDoNotSave;
}

}  // namespace Slime::Common::SaveData
