// SimpleToastMessage: the studio's general toast: one short message at a time in a small box
// that rises and fades in, stays 2 s, and rises on while it fades out.
//
//   SimpleToastMessage::Show("Saved", [] { ... });   // the callback runs once it has faded out
//
// The first Show or SetFont loads the settings ("Quillfern/SimpleToastMessageSettings") and makes
// the view (template "SimpleToastMessageView"), which survives scene loads. A missing settings
// asset is tried again on every call; once the settings are loaded, a view that could not be
// made is not tried again. The state belongs to the engine instance.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "studio/util/stm/SimpleToastMessageSettings.h"
#include "studio/util/stm/SimpleToastMessageView.h"

namespace Quillfern::Util::STM {

class SimpleToastMessage {
public:
    using Callback = std::function<void()>;

    static constexpr const char* VIEW_PATH = "SimpleToastMessageView";

    // Only the service registry makes one; everything else goes through the static calls.
    SimpleToastMessage() = default;

    // An empty message does nothing and never calls back.
    static void Show(const std::string& message, Callback doneCallback = nullptr);
    static void SetFont(const Engine::Ref<Engine::Object>& fontAsset, const Engine::Ref<Engine::Object>& fontMaterial);
    static void Init();

    // The view, or none (never creates it).
    static SimpleToastMessageView* View();

private:
    static SimpleToastMessage& State();

    Engine::Ref<SimpleToastMessageSettings> _settings;
    Engine::Ref<SimpleToastMessageView> _view;
};

}  // namespace Quillfern::Util::STM
