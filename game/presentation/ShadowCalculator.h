// ShadowCalculator: widens the engine's shadow distance as the slime grows, so that a big slime's
// surroundings keep their shadows when the camera has moved farther out. The distance of a level
// is the slime's scale at that level times SHADOW_DISTANCE_PER_SCALE, capped at
// SHADOW_DISTANCE_MAX; level-ups blend to the new distance over `_blendingTime`.
//
//   shadow->SetTarget(unit);
//   shadow->UpdateShadow(true);                  // at the start of a play: set at once
#pragma once

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/serialize/AnimationCurve.h"
#include "studio/util/BehaviourBase.h"

namespace Slime::Ingame {

class Unit;

class ShadowCalculator : public Quillfern::Util::BehaviourBase {
public:
    static constexpr float SHADOW_DISTANCE_PER_SCALE = 150;
    static constexpr float SHADOW_DISTANCE_MAX = 75;

    // Follows the unit's level-ups from now on (and no longer the previous target's).
    void SetTarget(Unit* target);
    // Nothing without a target or when its level's distance is already applied.
    void UpdateShadow(bool immediate);

    void OnDestroy() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("_curve", _curve);
        a.Field("_blendingTime", _blendingTime);
    }

private:
    float DistanceOfLevel(const Unit& unit, int level) const;
    Engine::Routine Co_UpdateShadow(float from, float to);
    void Unsubscribe();

    Engine::AnimationCurve _curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _blendingTime = 0.25f;
    Engine::Ref<Unit> _target;
    int _cachedLevel = 0;
    Engine::RoutineHandle _coUpdateShadow;
    Engine::Connection _levelUpConnection;
};

}  // namespace Slime::Ingame
