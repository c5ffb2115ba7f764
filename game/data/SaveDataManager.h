// SaveDataManager: the registry of the save records, by their concrete type, in registration
// order; the static calls act on the engine instance's manager.
//
//   SaveDataManager::TryRegistData(std::make_shared<SaveData_Account>());
//   SaveDataManager::LoadAll();
//   std::shared_ptr<SaveData_Account> account = SaveDataManager::GetData<SaveData_Account>();
//
// The registry comes into being with the first registration; before it, the calls that need it
// log "Invalid access !".
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/common/ManagerBase.h"
#include "game/data/SaveDataBase.h"

namespace Slime::Common::SaveData {

class SaveDataManager : public ManagerBase<SaveDataManager> {
public:
    using Callback = std::function<void()>;

    SaveDataManager() = default;

    // False, with a warning, for no record or a type already registered.
    static bool TryRegistData(std::shared_ptr<SaveDataBase> data);

    template <class T>
    static std::shared_ptr<T> GetData() {
        return std::static_pointer_cast<T>(GetData(typeid(T)));
    }
    static std::shared_ptr<SaveDataBase> GetData(const std::type_info& type);

    static void LoadAll();
    static void SaveAll();
    // `onSave` / `onLoad` runs once, when every record has saved / loaded (at once without records).
    static void ReserveSaveAll(Callback onSave);
    static void ReserveLoadAll(Callback onLoad);

    // While set, no record writes; reserved saves wait for it to clear.
    static bool IsDoNotSave();
    static void SetIsDoNotSave(bool isDoNotSave);

protected:
    bool OnInit() override { return true; }
    // The records stay registered: releasing the manager must not lose a pending save.
    void OnRelease() override {}

private:
    using Registry = std::vector<std::pair<std::type_index, std::shared_ptr<SaveDataBase>>>;

    static void ReserveAll(const char* method, Callback done,
                           const std::function<void(SaveDataBase&, Callback)>& reserve);

    std::optional<Registry> _dict;
    bool _isDoNotSave = false;
};

}  // namespace Slime::Common::SaveData
