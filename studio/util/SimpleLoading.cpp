/*
 * Forwards the static loading-screen calls to a single view held in the engine's services. Show
 * and hide calls go through Prepare, which loads the settings and then makes the view, while the
 * visibility reads only look up what already exists. Settings come first because the view receives
 * them once, at its creation. After that, Prepare finds both in place and just returns the view.
 */
#include "studio/util/SimpleLoading.h"

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "studio/util/ObjectUtil.h"

namespace Quillfern::Util {

SimpleLoading& SimpleLoading::State() { return Engine::Runtime::Current().Services().Get<SimpleLoading>(); }

bool SimpleLoading::IsVisibleFullOfScreen() {
    // Find can return null here, whereas State goes through Get; a mere question about visibility
    // thus needs no service.
    const SimpleLoading* state = Engine::Runtime::Current().Services().Find<SimpleLoading>();
    return state && state->_view && state->_view->IsVisibleFullOfScreen();
}

bool SimpleLoading::IsVisiblePartsOfScreen() {
    const SimpleLoading* state = Engine::Runtime::Current().Services().Find<SimpleLoading>();
    return state && state->_view && state->_view->IsVisiblePartsOfScreen();
}

void SimpleLoading::ShowFullOfScreen(Callback doneCallback) {
    SimpleLoadingView* view = Prepare();
    if (!view) {
        // A caller may start its scene change from this callback, so dropping it would leave that
        // flow waiting forever.
        if (doneCallback) doneCallback();
        return;
    }
    view->ShowFullOfScreen(std::move(doneCallback));
}

void SimpleLoading::HideFullOfScreen(Callback doneCallback) {
    SimpleLoadingView* view = Prepare();
    if (!view) {
        if (doneCallback) doneCallback();
        return;
    }
    view->HideFullOfScreen(std::move(doneCallback));
}

void SimpleLoading::ShowPartsOfScreen() {
    if (SimpleLoadingView* view = Prepare()) view->ShowPartsOfScreen();
}

void SimpleLoading::HidePartsOfScreen() {
    if (SimpleLoadingView* view = Prepare()) view->HidePartsOfScreen();
}

void SimpleLoading::Init() {
    InitSettings();
    InitView();
}

SimpleLoadingView* SimpleLoading::Prepare() {
    Init();
    return State()._view.get();
}

void SimpleLoading::InitSettings() {
    SimpleLoading& state = State();
    if (state._settings) return;
    state._settings = Engine::Resources::Load<SimpleLoadingSettings>(SimpleLoadingSettings::SettingsPath());
    if (state._settings) return;
    if (!state._placeholder) state._placeholder = SimpleLoadingSettings::Placeholder();
    Engine::Debug::LogError("[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.");
}

void SimpleLoading::InitView() {
    SimpleLoading& state = State();
    if (state._view) return;
    const Engine::GameObject* prefab = Engine::Resources::Load<Engine::GameObject>(VIEW_PATH);
    if (!prefab) {
        Engine::Debug::LogError("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
        return;
    }
    SimpleLoadingView* view = ObjectUtil::Instantiate<SimpleLoadingView>(prefab);
    if (!view) {
        Engine::Debug::LogError("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
        return;
    }
    state._view = view;
    Engine::Object::DontDestroyOnLoad(&view->gameObject());
    view->Init(state._settings ? state._settings.get() : state._placeholder.get());
}

}  // namespace Quillfern::Util
