/*
 * Plays the toast's message box as a routine. Show sets the text, stops a show that is still
 * running and starts Co_Show, which awaits two Co_Move legs around a hold and then calls back.
 * Both write to the box through Place.
 */
#include "studio/util/stm/SimpleToastMessageItemView.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/routine/RoutineWait.h"

namespace Quillfern::Util::STM {

void SimpleToastMessageItemView::Init(const Engine::Ref<Engine::Sprite>& bgSprite, const Engine::Color& bgColor,
                                      const Engine::Ref<Engine::Object>& fontAsset,
                                      const Engine::Ref<Engine::Object>& fontMaterial) {
    if (_imageBg) {
        // With no sprite the box keeps the picture it has, while the colour is applied either way.
        if (bgSprite) _imageBg->SetSprite(bgSprite);
        _imageBg->SetColor(bgColor);
    }
    SetFont(fontAsset, fontMaterial);
}

void SimpleToastMessageItemView::SetFont(const Engine::Ref<Engine::Object>& fontAsset,
                                         const Engine::Ref<Engine::Object>& fontMaterial) {
    _fontAsset = fontAsset;
    _fontMaterial = fontMaterial;
}

void SimpleToastMessageItemView::Show(const std::string& message, Callback doneCallback) {
    if (_tmpMessage) _tmpMessage->SetText(message);
    if (_showing) {
        StopRoutine(_coShow);
        _coShow = {};
        _showing = false;
    }
    _showing = true;
    _coShow = StartRoutine(Co_Show(std::move(doneCallback)));
}

Engine::Routine SimpleToastMessageItemView::Co_Show(Callback doneCallback) {
    co_await Co_Move({0, 0}, {0, 50}, true);
    // Co_Move ends without placing the end point, so it is set exactly here.
    Place({0, 50}, 1);
    co_await Engine::RoutineWait::Seconds(HOLD_SECONDS);
    co_await Co_Move({0, 50}, {0, 120}, false);
    Place({0, 120}, 0);
    // Cleared before the callback, so that a callback calling Show starts afresh and its new
    // handle is not wiped.
    _showing = false;
    _coShow = {};
    if (doneCallback) doneCallback();
}

Engine::Routine SimpleToastMessageItemView::Co_Move(Engine::Vector2 begin, Engine::Vector2 end, bool fadeIn) {
    float timer = 0;
    while (timer < FADE_SECONDS) {
        // Only the position follows the curve. With the default curve, 0.125 s into the first leg
        // gives (0, 25) at alpha 0.5.
        const float c = Engine::Mathf::Clamp01(_curve.Evaluate(timer / FADE_SECONDS));
        const float t = timer / FADE_SECONDS;
        Place(begin + (end - begin) * c, fadeIn ? t : 1 - t);
        co_await Engine::RoutineWait::NextFrame();
        timer += Engine::Time::deltaTime();
    }
}

void SimpleToastMessageItemView::Place(Engine::Vector2 position, float alpha) {
    if (_rtfSelf) _rtfSelf->SetAnchoredPosition(position);
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

}  // namespace Quillfern::Util::STM
