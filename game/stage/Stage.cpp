/*
 * Sums the listed prey's totals in Init, then adds to the eaten sums through each prey's OnEaten
 * event.
 */
#include "game/stage/Stage.h"

#include <algorithm>

namespace Slime::ForStage {

using Ingame::Prey::PreyBase;

void Stage::Init() {
    for (const auto& prey : _objectList) {
        if (!prey) continue;
        prey->Init();
        // The map owns its prey, but a prey's event may outlive a map torn down in the same frame.
        prey->OnEaten.Add([self = Engine::Ref<Stage>(this)](PreyBase& eaten) {
            if (self) self->EatenPrey(eaten);
        });
        _totalExp += prey->Exp();
        _totalCount += 1;
    }
}

void Stage::Release() {
    for (const auto& prey : _objectList)
        if (prey) prey->Release();
}

void Stage::EatenPrey(PreyBase& prey) {
    _eatenExp += prey.Exp();
    _eatenCount += 1;
    // Relies on PreyBase raising OnEaten once per prey.
    if (_eatenCount >= _totalCount) OnEatenAll.Invoke();
}

// Eating 50 of 200 experience and 5 of 10 prey gives 0.25 * 0.6 + 0.5 * 0.4 = 0.35. With no
// experience on the map, the ratio stops at 0.4.
float Stage::DestroyRatio() const {
    if (_totalCount <= 0) return 0;
    const double expPart = _totalExp > 0 ? static_cast<double>(_eatenExp) / _totalExp : 0.0;
    const double countPart = static_cast<double>(_eatenCount) / _totalCount;
    const double ratio = expPart * EATEN_SCORE_RATIO_EXP + countPart * EATEN_SCORE_RATIO_COUNT;
    return static_cast<float>(std::clamp(ratio, 0.0, 1.0));
}

}  // namespace Slime::ForStage
