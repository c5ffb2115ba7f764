/*
 * Makes an object bounce in scale when the button on it is clicked. Awake stores the resting scale
 * and subscribes to the button; each click restarts one routine that multiplies that scale by a
 * curve over _duration. Every scale written here derives from _orgScale, so repeated clicks cannot
 * add up.
 */
#include "studio/ui/util/SimpleClickAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineWait.h"

namespace Quillfern::UI::Util {

Engine::AnimationCurve SimpleClickAnimation::BasicCurve() {
    // Each key holds time, value and the two tangents: the factor starts at 1, reaches about 1.2
    // at 30% of the time and returns to 1.
    return Engine::AnimationCurve({{0, 1, 1.485121f, 1.485121f},
                                   {0.2984212f, 1.200003f, 0.01557483f, 0.01557483f},
                                   {1, 1, -0.5665656f, -0.5665656f}});
}

void SimpleClickAnimation::Awake() {
    _orgScale = transform().localScale();
    _button = gameObject().GetComponent<Engine::Button>();
    if (_button) _clickConnection = _button->onClick.Add([this] { OnClickButton(_button.get()); });
}

// Disabling in mid-bounce stops the routine but leaves the scale where it was, so it is restored
// here.
void SimpleClickAnimation::OnEnable() { transform().SetLocalScale(_orgScale); }

void SimpleClickAnimation::OnDisable() {
    StopRoutine(_coPlay);
    _coPlay = {};
    _playing = false;
}

void SimpleClickAnimation::OnDestroy() {
    if (_button) _button->onClick.Remove(_clickConnection);
}

void SimpleClickAnimation::OnClickButton(Engine::Button*) {
    if (!gameObject().activeInHierarchy() || _style != EAnimationStyle::Bounce) return;
    // Without this, two routines would write the scale in the same frames.
    StopRoutine(_coPlay);
    _playing = true;
    _coPlay = StartRoutine(Co_Play());
}

Engine::Routine SimpleClickAnimation::Co_Play() {
    float elapsed = 0;
    while (elapsed < _duration) {
        // A resting scale of 2 swells to about 2.4 at the peak of BasicCurve. A duration of zero
        // skips the loop and so the division.
        transform().SetLocalScale(_orgScale * _curve.Evaluate(elapsed / _duration));
        co_await Engine::RoutineWait::NextFrame();
        elapsed += Engine::Time::deltaTime();
    }
    // The loop stops before the curve's end, so the resting scale is set exactly, whatever the
    // last key says.
    transform().SetLocalScale(_orgScale);
    _playing = false;
    _coPlay = {};
}

std::string_view ToString(SimpleClickAnimation::EAnimationStyle style) {
    return style == SimpleClickAnimation::EAnimationStyle::Bounce ? "Bounce" : "";
}

bool Parse(std::string_view text, SimpleClickAnimation::EAnimationStyle& out) {
    // The match is exact and case-sensitive, and out keeps its value on failure.
    if (text != "Bounce") return false;
    out = SimpleClickAnimation::EAnimationStyle::Bounce;
    return true;
}

}  // namespace Quillfern::UI::Util
