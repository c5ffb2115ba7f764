/*
 * Keeps one toast view in the current runtime's services and builds it on first use. Show and
 * SetFont each run Init, which loads the settings, instantiates the view and passes the settings
 * on, and then forward to the view if there is one.
 */
#include "studio/util/stm/SimpleToastMessage.h"

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "studio/util/ObjectUtil.h"

namespace Quillfern::Util::STM {

SimpleToastMessage& SimpleToastMessage::State() {
    return Engine::Runtime::Current().Services().Get<SimpleToastMessage>();
}

SimpleToastMessageView* SimpleToastMessage::View() {
    // Only looks the service up and never runs Init, so callers must expect null.
    const SimpleToastMessage* state = Engine::Runtime::Current().Services().Find<SimpleToastMessage>();
    return state ? state->_view.get() : nullptr;
}

void SimpleToastMessage::Show(const std::string& message, Callback doneCallback) {
    // An empty message loads nothing and drops its callback uncalled.
    if (message.empty()) return;
    Init();
    if (SimpleToastMessageView* view = State()._view.get()) view->Show(message, std::move(doneCallback));
}

void SimpleToastMessage::SetFont(const Engine::Ref<Engine::Object>& fontAsset,
                                 const Engine::Ref<Engine::Object>& fontMaterial) {
    // Running Init first keeps the settings' fonts from later replacing the ones given here.
    Init();
    if (SimpleToastMessageView* view = State()._view.get()) view->SetFont(fontAsset, fontMaterial);
}

void SimpleToastMessage::Init() {
    SimpleToastMessage& state = State();
    // Loaded settings mark the setup as begun; a failed settings load is therefore tried again on
    // the next call.
    if (state._settings) return;
    state._settings = Engine::Resources::Load<SimpleToastMessageSettings>(SimpleToastMessageSettings::SETTINGS_PATH);
    if (!state._settings) {
        Engine::Debug::LogError("[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
        return;
    }
    state._view = ObjectUtil::LoadAndInstantiate<SimpleToastMessageView>(VIEW_PATH);
    if (!state._view) {
        Engine::Debug::LogError("[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
        return;
    }
    // The view has to outlive scene changes, since Init does not build a second one.
    Engine::Object::DontDestroyOnLoad(&state._view->gameObject());
    const SimpleToastMessageSettings& s = *state._settings;
    state._view->Init(s.PositionOffset(), s.BgSprite(), s.BgColor(), s.FontAsset(), s.FontMaterial());
}

}  // namespace Quillfern::Util::STM
