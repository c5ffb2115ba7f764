/*
 * Writes and reads a save record as JSON text, with requests delayed by frames so that several can
 * share one file access. A reservation stores its callback and due frame, then makes sure a
 * routine is running on a shared, persistent owner object. That routine calls Save or Load when
 * due and ends once its finish frame has passed. Saving does nothing until a first Load has
 * completed.
 */
#include "game/data/SaveDataBase.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineWait.h"
#include "game/data/SaveDataManager.h"
#include "studio/core/FileSaveUtil.h"
#include "studio/core/JsonTextWriter.h"
#include "studio/util/TypeName.h"

namespace Slime::Common::SaveData {

using Quillfern::Core::FileSaveUtil;

namespace {

void InvokeAll(std::vector<SaveDataBase::Callback>& callbacks) {
    for (const SaveDataBase::Callback& callback : callbacks)
        if (callback) callback();
}

}  // namespace

SaveDataBase::~SaveDataBase() {
    // The routine works on this record's fields, so a running one has to be stopped before they
    // are gone.
    if (!_co) return;
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (!runtime) return;
    // Find, not Get: during the engine's shutdown the registry is being emptied.
    if (const Engine::Ref<SaveOwner>* owner = runtime->Services().Find<Engine::Ref<SaveOwner>>(); owner && *owner)
        (*owner)->StopRoutine(_co);
}

Engine::Ref<SaveOwner>& SaveDataBase::OwnerSlot() {
    return Engine::Runtime::Current().Services().Get<Engine::Ref<SaveOwner>>();
}

std::int32_t SaveDataBase::Now() { return static_cast<std::int32_t>(Engine::Time::frameCount()); }

std::string SaveDataBase::TypeName() const { return Quillfern::Util::TypeName::Of(typeid(*this)); }

void SaveDataBase::ReserveSave(std::int32_t waitingFrameCount, Callback onSave) {
    if (onSave) _onSave.push_back(std::move(onSave));
    const std::int32_t now = Now();
    const std::int32_t target = now + std::max(waitingFrameCount, 1);
    // A pending save can only be brought forward: at frame 100 with one due at 105, a wait of 60
    // keeps 105 and a wait of 2 makes it 102. A due frame of -1 or one already past is replaced.
    _nextSaveFrame = _nextSaveFrame >= now ? std::min(_nextSaveFrame, target) : target;
    CheckReservation();
}

void SaveDataBase::ReserveLoosySave(Callback onSave) { ReserveSave(LOOSY_SAVE_WATTING_FRAME_COUNT, std::move(onSave)); }

void SaveDataBase::ReserveLoad(Callback onLoad) {
    if (onLoad) _onLoad.push_back(std::move(onLoad));
    const std::int32_t now = Now();
    // A load already due in this frame is left in place; otherwise it is set for the next frame.
    if (_nextLoadFrame != now) _nextLoadFrame = now + 1;
    CheckReservation();
}

void SaveDataBase::CheckReservation() {
    Engine::Ref<SaveOwner>& owner = OwnerSlot();
    if (!owner) {
        Engine::GameObject* go = Engine::GameObject::Create("SaveOwner_" + TypeName());
        SaveOwner* host = go ? go->AddComponent<SaveOwner>() : nullptr;
        if (!host) {
            if (go) Engine::Object::DestroyImmediate(go);
            Engine::Debug::LogError("[SaveDataBase - CheckReservation] SaveOwner를 생성하지 못했습니다.");
            return;
        }
        go->SetHideFlags(Engine::HideFlags::HideInHierarchy);
        Engine::Object::DontDestroyOnLoad(go);
        owner = host;
    }
    const std::int32_t now = Now();
    // The routine must outlive the reservation, so its end is counted from the later of the
    // present and the save's due frame.
    _finishCheckFrame = std::max(now + CHECK_RESERVATION_LIFE_CYCLE, _nextSaveFrame + CHECK_RESERVATION_LIFE_CYCLE);
    // One routine per record is enough, since a running one rereads the due and finish frames on
    // each pass.
    if (!_co || !Engine::Runtime::Current().Routines().IsRunning(_co)) _co = owner->StartRoutine(Co_CheckReservation());
}

Engine::Routine SaveDataBase::Co_CheckReservation() {
    while (Now() < _finishCheckFrame) {
        co_await Engine::RoutineWait::NextFrame();
        if (_nextSaveFrame >= 0 && Now() >= _nextSaveFrame) Save();
        if (_nextLoadFrame >= 0 && Now() >= _nextLoadFrame) Load();
    }
    _co = {};
}

void SaveDataBase::Save() {
    // Before the first load the record holds only defaults, and writing them would replace the
    // player's file.
    if (!_isLoaded || SaveDataManager::IsDoNotSave()) return;

    nlohmann::ordered_json node = nlohmann::ordered_json::object();
    OnSave(node);
    // When the write fails, the callbacks and due frame stay, so the routine tries again each
    // frame until it finishes.
    if (!FileSaveUtil::Save(Filename(), Quillfern::Core::JsonTextWriter::Write(node), true, true)) return;

    // The list and due frame are emptied before the callbacks run, so a reservation made inside
    // one is kept for the next save.
    std::vector<Callback> callbacks = std::exchange(_onSave, {});
    _nextSaveFrame = -1;
    InvokeAll(callbacks);
}

void SaveDataBase::Load() {
    const std::string fileName = Filename();
    const std::string text = FileSaveUtil::Load(fileName, true, true);
    nlohmann::ordered_json parsed;
    const nlohmann::ordered_json* node = nullptr;
    if (!text.empty()) {
        // With exceptions off, bad text yields a discarded value, tested below.
        parsed = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            node = &parsed;
        } else {
            const auto copy = FileSaveUtil::KeepCorruptCopy(fileName);
            Engine::Debug::LogError("[SaveDataBase - Load] " + TypeName() + ": \"" + fileName +
                                    "\" does not hold a JSON object; the record keeps its defaults" +
                                    (copy ? " (the file is kept in \"" + copy->string() + "\")" : std::string()));
        }
    }
    // Receives nullptr when the text was empty or was not a JSON object.
    OnLoad(node);

    std::vector<Callback> callbacks = std::exchange(_onLoad, {});
    _nextLoadFrame = -1;
    // Set even when nothing usable was read, so a new record can be saved, and before the
    // callbacks, so they may save too.
    _isLoaded = true;
    InvokeAll(callbacks);
}

}  // namespace Slime::Common::SaveData
