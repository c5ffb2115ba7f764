// SimpleClickAnimation: a little bounce of the object when its button is clicked: the scale
// follows a curve over a quarter second and comes back to where it was. A button on the same
// object plays it by itself; other callers call OnClickButton.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/serialize/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "studio/util/BehaviourBase.h"

namespace Quillfern::UI::Util {

class SimpleClickAnimation : public Quillfern::Util::BehaviourBase {
public:
    enum class EAnimationStyle { Bounce = 0 };

    // The bounce every instance starts with: up to 1.2 and back, with a soft landing.
    static Engine::AnimationCurve BasicCurve();

    void OnClickButton(Engine::Button* button);
    bool IsPlaying() const { return _playing; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("_style", _style);
        a.Field("_duration", _duration);
        a.Field("_curve", _curve);
    }

private:
    Engine::Routine Co_Play();

    EAnimationStyle _style = EAnimationStyle::Bounce;
    float _duration = 0.25f;
    Engine::AnimationCurve _curve = BasicCurve();
    Engine::RoutineHandle _coPlay;
    bool _playing = false;
    Engine::Vector3 _orgScale = Engine::Vector3::one();
    Engine::Ref<Engine::Button> _button;
    Engine::Connection _clickConnection;
};

constexpr std::array<SimpleClickAnimation::EAnimationStyle, 1> EnumValues(SimpleClickAnimation::EAnimationStyle) {
    return {SimpleClickAnimation::EAnimationStyle::Bounce};
}
std::string_view ToString(SimpleClickAnimation::EAnimationStyle style);
bool Parse(std::string_view text, SimpleClickAnimation::EAnimationStyle& out);

}  // namespace Quillfern::UI::Util
