// SaveDataBase: one save record, stored as one file (Quillfern::Core::FileSaveUtil) holding the
// JSON object that OnSave writes and OnLoad reads back.
//
// A change asks for a save some frames ahead (ReserveSave); the requests of the same frames make
// one write, done by a short routine of this record on the shared SaveOwner. The routine runs
// while a save or load is due and CHECK_RESERVATION_LIFE_CYCLE frames past the last due frame.
//
// A record writes nothing before its first Load, nor while SaveDataManager::IsDoNotSave is set;
// such a save stays pending, with its callbacks, until a routine step after the block is gone. A
// write that fails stays pending in the same way, so the callbacks of a save only run once the
// record is on disk.
//
// A file that does not decode, or decodes to text that is not a JSON object, loads as if there
// were no file (OnLoad(nullptr): the record keeps its values) after one logged error; its bytes
// are kept beside it (FileSaveUtil::KeepCorruptCopy) before the next save replaces them.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/data/SaveOwner.h"

namespace Slime::Common::SaveData {

class SaveDataBase {
public:
    using Callback = std::function<void()>;

    static constexpr std::int32_t CHECK_RESERVATION_LIFE_CYCLE = 10;
    static constexpr std::int32_t LOOSY_SAVE_WATTING_FRAME_COUNT = 600;

    SaveDataBase(const SaveDataBase&) = delete;
    SaveDataBase& operator=(const SaveDataBase&) = delete;
    virtual ~SaveDataBase();

    // The logical file name (FileSaveUtil encodes it).
    virtual std::string Filename() const = 0;
    // Writes the record's members into `node`, an empty JSON object.
    virtual void OnSave(nlohmann::ordered_json& node) const = 0;
    // Reads them back; `node` is null when there was no usable file. Any JSON value may arrive
    // here; what cannot be read keeps its default, with one logged line.
    virtual void OnLoad(const nlohmann::ordered_json* node) = 0;

    // A save `waitingFrameCount` frames from now (at least 1); a pending earlier save is never
    // postponed. `onSave` joins the callbacks of the next save.
    void ReserveSave(std::int32_t waitingFrameCount, Callback onSave = {});
    void ReserveLoosySave(Callback onSave = {});
    void Save();
    // A load on the next frame; `onLoad` joins the callbacks of the next load.
    void ReserveLoad(Callback onLoad = {});
    void Load();

    bool IsLoaded() const { return _isLoaded; }

protected:
    SaveDataBase() = default;

private:
    static Engine::Ref<SaveOwner>& OwnerSlot();
    static std::int32_t Now();

    void CheckReservation();
    Engine::Routine Co_CheckReservation();
    // The record's name in log lines and in the owner object's name.
    std::string TypeName() const;

    bool _isLoaded = false;
    Engine::RoutineHandle _co;
    std::int32_t _finishCheckFrame = 0;
    std::int32_t _nextSaveFrame = -1;
    std::int32_t _nextLoadFrame = -1;
    std::vector<Callback> _onSave;
    std::vector<Callback> _onLoad;
};

}  // namespace Slime::Common::SaveData
