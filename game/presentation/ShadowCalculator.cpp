/*
 * Sets the global shadow distance from the target's level. Each level-up event calls UpdateShadow,
 * which either applies the new distance at once or starts a routine that blends to it, replacing
 * any blend still running.
 */
#include "game/presentation/ShadowCalculator.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/QualitySettings.h"
#include "engine/routine/RoutineWait.h"
#include "game/unit/Unit.h"

namespace Slime::Ingame {

void ShadowCalculator::SetTarget(Unit* target) {
    // The old connection is removed while _target still names the unit it belongs to.
    Unsubscribe();
    _target = target;
    if (target) _levelUpConnection = target->LevelUpEvent.Add([this] { UpdateShadow(false); });
}

void ShadowCalculator::Unsubscribe() {
    if (Unit* previous = _target.get()) previous->LevelUpEvent.Remove(_levelUpConnection);
    _levelUpConnection = {};
}

void ShadowCalculator::OnDestroy() { Unsubscribe(); }

float ShadowCalculator::DistanceOfLevel(const Unit& unit, int level) const {
    // A scale of 0.2 gives 30; from 0.5 upwards the cap of 75 holds.
    return Engine::Mathf::Min(SHADOW_DISTANCE_MAX, unit.GetScaleFromLevel(level) * SHADOW_DISTANCE_PER_SCALE);
}

void ShadowCalculator::UpdateShadow(bool immediate) {
    Unit* target = _target.get();
    if (!target || target->Level() == _cachedLevel) return;
    _cachedLevel = target->Level();
    const float to = DistanceOfLevel(*target, _cachedLevel);
    if (immediate) {
        StopRoutine(_coUpdateShadow);
        _coUpdateShadow = {};
        Engine::QualitySettings::SetShadowDistance(to);
        return;
    }
    StopRoutine(_coUpdateShadow);
    // The blend starts from the distance in force now, so one cut short by another level-up
    // continues smoothly.
    _coUpdateShadow = StartRoutine(Co_UpdateShadow(Engine::QualitySettings::shadowDistance(), to));
}

Engine::Routine ShadowCalculator::Co_UpdateShadow(float from, float to) {
    const float startAt = Engine::Time::time();
    for (;;) {
        const float elapsed = Engine::Time::time() - startAt;
        if (elapsed >= _blendingTime) break;
        const float t = Engine::Mathf::Clamp01(_curve.Evaluate(elapsed / _blendingTime));
        Engine::QualitySettings::SetShadowDistance(from + (to - from) * t);
        co_await Engine::RoutineWait::NextFrame();
    }
    // Sets the exact end value, and the only one when _blendingTime is 0 or less.
    Engine::QualitySettings::SetShadowDistance(to);
    _coUpdateShadow = {};
}

}  // namespace Slime::Ingame
