/*
 * Drives a fading cover and a partial overlay with an animated icon. Init stores the settings that
 * later calls read through FullInfo and PartsInfo. Cover calls flip the visibility flag, interrupt
 * a running fade, store the new callback and start a routine that moves the alpha and reports at
 * its end. Overlay calls switch their object directly and start or stop an icon routine.
 * References left unset are skipped, so a fade without a group still takes its time and runs its
 * callback.
 */
#include "studio/util/SimpleLoadingView.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/RoutineWait.h"

namespace Quillfern::Util {

void SimpleLoadingView::Init(SimpleLoadingSettings* settings) {
    _settings = settings;

    // A fade starts from the group's current alpha, so the first show needs 0 here to fade in from
    // nothing.
    if (_fullOfScreen.Group) _fullOfScreen.Group->SetAlpha(0);
    const SimpleLoadingSettings::FullOfScreen* full = FullInfo();
    if (_fullOfScreen.Thumbnail) {
        if (full && full->Thumbnail) {
            _fullOfScreen.Thumbnail->SetSprite(full->Thumbnail);
            _fullOfScreen.Thumbnail->gameObject().SetActive(true);
        } else {
            // Taken for missing settings as well as a missing sprite: the cover's thumbnail is
            // shown only when the settings supply one.
            _fullOfScreen.Thumbnail->gameObject().SetActive(false);
        }
    }
    if (full && _fullOfScreen.Dimd) _fullOfScreen.Dimd->SetColor(full->DimdColor);
    SetActive(_fullOfScreen.Self, false);

    if (const SimpleLoadingSettings::PartsOfScreen* parts = PartsInfo()) {
        if (_partsOfScreen.Dimd) _partsOfScreen.Dimd->SetColor(parts->DimdColor);
        if (parts->LoadingIcon && _partsOfScreen.Thumbnail) _partsOfScreen.Thumbnail->SetSprite(parts->LoadingIcon);
    }
    SetActive(_partsOfScreen.Self, false);
}

void SimpleLoadingView::ShowFullOfScreen(Callback doneCallback) {
    // Must come before the cover's flag is set, since HidePartsOfScreen returns early while the
    // cover counts as visible.
    if (_isVisiblePartsOfScreen) HidePartsOfScreen();
    if (_isVisibleFullOfScreen) {
        if (doneCallback) doneCallback();
        return;
    }
    _isVisibleFullOfScreen = true;
    // Must run before the new callback is stored; it empties the same field and would otherwise
    // call the new callback right away.
    InterruptFullOfScreenFade();
    SetActive(_fullOfScreen.Self, true);
    _doneCallback_fullOfScreen = std::move(doneCallback);
    const SimpleLoadingSettings::FullOfScreen* full = FullInfo();
    StartFullOfScreenFade(true, full ? full->Duration_show : DEFAULT_DURATION);
}

void SimpleLoadingView::HideFullOfScreen(Callback doneCallback) {
    if (!_isVisibleFullOfScreen) {
        if (doneCallback) doneCallback();
        return;
    }
    _isVisibleFullOfScreen = false;
    InterruptFullOfScreenFade();
    _doneCallback_fullOfScreen = std::move(doneCallback);
    const SimpleLoadingSettings::FullOfScreen* full = FullInfo();
    StartFullOfScreenFade(false, full ? full->Duration_hide : DEFAULT_DURATION);
}

void SimpleLoadingView::ShowPartsOfScreen() {
    if (_isVisibleFullOfScreen || _isVisiblePartsOfScreen) return;
    _isVisiblePartsOfScreen = true;
    SetActive(_partsOfScreen.Self, true);
    _rotZ_partsOfScreenIcon = 0;
    if (_partsOfScreen.ThumbnailRtf) {
        _partsOfScreen.ThumbnailRtf->SetLocalScale(Engine::Vector3::one());
        _partsOfScreen.ThumbnailRtf->SetLocalRotation(Engine::Quaternion::identity());
    }
    const SimpleLoadingSettings::PartsOfScreen* parts = PartsInfo();
    // The overlay is already active at this point; without settings its icon stays still and no
    // routine handle is kept.
    if (!parts) return;
    switch (parts->DirectingStyle) {
        case SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle::Rotation:
            _coPartsOfScreen = StartRoutine(Co_PartsOfScreenIconDirecting_Rotation());
            break;
        case SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle::HeartBeat:
            _coPartsOfScreen = StartRoutine(Co_PartsOfScreenIconDirecting_HeartBeat());
            break;
    }
}

void SimpleLoadingView::HidePartsOfScreen() {
    if (_isVisibleFullOfScreen || !_isVisiblePartsOfScreen) return;
    _isVisiblePartsOfScreen = false;
    StopRoutine(_coPartsOfScreen);
    _coPartsOfScreen = {};
    SetActive(_partsOfScreen.Self, false);
}

Engine::Routine SimpleLoadingView::Co_ChangeFullScreenAlpha(bool isShow, float duration) {
    if (isShow) SetActive(_fullOfScreen.Self, true);
    float timer = 0;
    const float begin = _fullOfScreen.Group ? _fullOfScreen.Group->alpha() : 0.0f;
    const float end = isShow ? 1.0f : 0.0f;
    // Scaling the remaining distance lets an interrupted fade turn round without a jump. Showing
    // from alpha 0.4 gives a dist of 0.6, so halfway through the duration the alpha is 0.4 + 0.5 *
    // 0.6 = 0.7.
    const float dist = end - begin;
    // A duration of 0 or less skips the loop, and with it the division, and goes straight to the
    // end value.
    while (timer < duration) {
        if (_fullOfScreen.Group) _fullOfScreen.Group->SetAlpha(begin + (timer / duration) * dist);
        co_await Engine::RoutineWait::NextFrame();
        timer += Engine::Time::deltaTime();
    }
    // The loop ends once timer reaches duration, without writing that last step, so the exact end
    // value is set here.
    if (_fullOfScreen.Group) _fullOfScreen.Group->SetAlpha(end);
    // Handle and flag are cleared before the callback runs, because it may start the next fade and
    // must not find this one still marked as running.
    _coFullOfScreen = {};
    _fullOfScreenFading = false;
    if (!isShow) SetActive(_fullOfScreen.Self, false);
    // Emptying the field first keeps the callback from running twice and leaves room for one
    // stored by a nested call.
    Callback done = std::exchange(_doneCallback_fullOfScreen, nullptr);
    if (done) done();
}

Engine::Routine SimpleLoadingView::Co_PartsOfScreenIconDirecting_Rotation() {
    const SimpleLoadingSettings::PartsOfScreen* parts = PartsInfo();
    // Read once per showing; a changed speed takes effect when the overlay is next shown.
    const float speed = parts ? parts->DirectingSpeed : 1.0f;
    Engine::Ref<Engine::RectTransform> rtf = _partsOfScreen.ThumbnailRtf;
    if (!rtf) co_return;
    while (true) {
        // At speed 1, a frame of 0.02 s takes off 0.02 * 360 = 7.2 degrees, a full turn each
        // second. A negative speed turns the icon the other way.
        _rotZ_partsOfScreenIcon -= Engine::Time::deltaTime() * speed * 360.0f;
        if (_rotZ_partsOfScreenIcon > 360.0f) _rotZ_partsOfScreenIcon -= 360.0f;
        // Tested again on each pass because the object may have gone during the wait.
        if (!rtf) co_return;
        rtf->SetLocalRotation(Engine::Quaternion::Euler(0, 0, _rotZ_partsOfScreenIcon));
        co_await Engine::RoutineWait::NextFrame();
    }
}

Engine::Routine SimpleLoadingView::Co_PartsOfScreenIconDirecting_HeartBeat() {
    co_await Engine::RoutineWait::NextFrame();
}

const SimpleLoadingSettings::FullOfScreen* SimpleLoadingView::FullInfo() const {
    return _settings ? _settings->FullOfScreenInfo() : nullptr;
}

const SimpleLoadingSettings::PartsOfScreen* SimpleLoadingView::PartsInfo() const {
    return _settings ? _settings->PartsOfScreenInfo() : nullptr;
}

void SimpleLoadingView::InterruptFullOfScreenFade() {
    if (!_fullOfScreenFading) return;
    StopRoutine(_coFullOfScreen);
    _coFullOfScreen = {};
    _fullOfScreenFading = false;
    // The fade's own ending will no longer run, so its callback is answered here; otherwise its
    // caller would never hear back.
    Callback pending = std::exchange(_doneCallback_fullOfScreen, nullptr);
    if (pending) pending();
}

void SimpleLoadingView::StartFullOfScreenFade(bool isShow, float duration) {
    // The fade may end inside StartRoutine (a duration of 0); it then has cleared its own handle.
    _fullOfScreenFading = true;
    Engine::RoutineHandle handle = StartRoutine(Co_ChangeFullScreenAlpha(isShow, duration));
    if (_fullOfScreenFading) _coFullOfScreen = handle;
}

void SimpleLoadingView::SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace Quillfern::Util
