// SimpleLoadingView: the loading screen's view, made once from the "SimpleLoadingView" template.
// The full-screen cover fades its group in and out and reports the end of each fade; the partial
// overlay shows at once with a turning icon. The cover wins: showing it drops the overlay, and
// the overlay neither shows nor hides while the cover is up.
//
// Visibility flags change when an operation is called, not when its fade ends. At most one cover
// fade runs: a new one interrupts it, and the interrupted fade's callback runs at that moment.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "studio/util/BehaviourBase.h"
#include "studio/util/SimpleLoadingSettings.h"

namespace Quillfern::Util {

class SimpleLoadingView : public BehaviourBase {
public:
    using Callback = std::function<void()>;

    // The objects of one presentation, set in the template.
    struct ScreenInfo {
        Engine::Ref<Engine::GameObject> Self;
        Engine::Ref<Engine::CanvasGroup> Group;
        Engine::Ref<Engine::Image> Dimd;
        Engine::Ref<Engine::Image> Thumbnail;
        Engine::Ref<Engine::RectTransform> ThumbnailRtf;

        template <class A>
        void Serialize(A& a) {
            a.Field("Self", Self);
            a.Field("Group", Group);
            a.Field("Dimd", Dimd);
            a.Field("Thumbnail", Thumbnail);
            a.Field("ThumbnailRtf", ThumbnailRtf);
        }
    };

    bool IsVisibleFullOfScreen() const { return _isVisibleFullOfScreen; }
    bool IsVisiblePartsOfScreen() const { return _isVisiblePartsOfScreen; }

    // Applies the settings' look (none: the template's look stays) and switches both off.
    void Init(SimpleLoadingSettings* settings);
    void ShowFullOfScreen(Callback doneCallback);
    void HideFullOfScreen(Callback doneCallback);
    void ShowPartsOfScreen();
    void HidePartsOfScreen();

    Engine::Routine Co_ChangeFullScreenAlpha(bool isShow, float duration);
    Engine::Routine Co_PartsOfScreenIconDirecting_Rotation();
    Engine::Routine Co_PartsOfScreenIconDirecting_HeartBeat();

    template <class A>
    void Serialize(A& a) {
        a.Field("_fullOfScreen", _fullOfScreen);
        a.Field("_partsOfScreen", _partsOfScreen);
    }

private:
    static constexpr float DEFAULT_DURATION = 0.25f;

    const SimpleLoadingSettings::FullOfScreen* FullInfo() const;
    const SimpleLoadingSettings::PartsOfScreen* PartsInfo() const;
    // Stops a running cover fade and runs the callback it was keeping.
    void InterruptFullOfScreenFade();
    void StartFullOfScreenFade(bool isShow, float duration);
    static void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active);

    ScreenInfo _fullOfScreen;
    ScreenInfo _partsOfScreen;
    Engine::Ref<SimpleLoadingSettings> _settings;
    Callback _doneCallback_fullOfScreen;
    Engine::RoutineHandle _coFullOfScreen;
    bool _fullOfScreenFading = false;
    Engine::RoutineHandle _coPartsOfScreen;
    float _rotZ_partsOfScreenIcon = 0;
    bool _isVisibleFullOfScreen = false;
    bool _isVisiblePartsOfScreen = false;
};

}  // namespace Quillfern::Util
