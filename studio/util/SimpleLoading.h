// SimpleLoading: the app's one loading screen. Every call but the two visibility reads loads the
// settings ("Quillfern/SimpleLoadingSettings") and makes the view (template "SimpleLoadingView")
// on first use; the view survives scene loads.
//
//   SimpleLoading::ShowFullOfScreen([] { Next::Load("Main"); });   // once the screen is covered
//   SimpleLoading::ShowPartsOfScreen();                            // while a short wait runs
//
// Without a view the cover's calls still answer their callbacks at once, and the overlay's calls
// do nothing. A missing settings asset or template is tried again (and logged again) on the next
// call. The state belongs to the engine instance.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "studio/util/SimpleLoadingSettings.h"
#include "studio/util/SimpleLoadingView.h"

namespace Quillfern::Util {

class SimpleLoading {
public:
    using Callback = std::function<void()>;

    static constexpr const char* VIEW_PATH = "SimpleLoadingView";

    // Only the service registry makes one; everything else goes through the static calls.
    SimpleLoading() = default;

    // False while no view exists; never creates one.
    static bool IsVisibleFullOfScreen();
    static bool IsVisiblePartsOfScreen();

    // doneCallback runs once the fade has ended, or at once when there is nothing to do.
    static void ShowFullOfScreen(Callback doneCallback);
    static void HideFullOfScreen(Callback doneCallback);
    static void ShowPartsOfScreen();
    static void HidePartsOfScreen();
    static void Init();

private:
    static SimpleLoading& State();
    static void InitSettings();
    static void InitView();
    // The view, after InitSettings and InitView.
    static SimpleLoadingView* Prepare();

    Engine::Ref<SimpleLoadingSettings> _settings;
    // Serves while the asset is missing; it does not count as loaded.
    std::unique_ptr<SimpleLoadingSettings> _placeholder;
    Engine::Ref<SimpleLoadingView> _view;
};

}  // namespace Quillfern::Util
