/*
 * Serves stage-wide settings through static accessors that all go through Instance_, which loads
 * the asset on demand and keeps it in the current runtime's services. Each accessor copies one
 * field out of the asset; without an asset it returns a fallback constant or a default-constructed
 * value, so callers need no asset check of their own.
 */
#include "game/stage/StageGlobalSettings.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Slime::Settings {

StageGlobalSettings* StageGlobalSettings::Instance_() {
    // The cache belongs to the running engine instance rather than to a static variable, so
    // another runtime loads and reports for itself.
    auto& cache = Engine::Runtime::Current().Services().Get<InstanceCache>();
    if (!cache.instance) {
        cache.instance = Engine::Resources::Load<StageGlobalSettings>(PATH);
        // A failed load is not remembered as final: the next call tries again, and only the log is
        // held back by reportedMissing.
        if (!cache.instance && !cache.reportedMissing) {
            cache.reportedMissing = true;
            Engine::Debug::LogError("[StageGlobalSettings - _Instance] " + std::string(PATH) +
                                    " is missing from the content.");
        }
    }
    // The cache's Ref keeps ownership; callers get a borrowed pointer.
    return cache.instance.get();
}

Engine::Ref<Ingame::Unit> StageGlobalSettings::PlayableUnitOrigin() {
    auto* s = Instance_();
    return s ? s->_playableUnitOrigin : Engine::Ref<Ingame::Unit>();
}

// The fallback constant also initialises the asset's field, so both start from the same number.
int StageGlobalSettings::BonusUpgradeConditionStage() {
    auto* s = Instance_();
    return s ? s->_bonusUpgradeConditionStage : DEFAULT_BONUS_UPGRADE_CONDITION_STAGE;
}

int StageGlobalSettings::BonusExpConditionLevel() {
    auto* s = Instance_();
    return s ? s->_bonusExpConditionLevel : DEFAULT_BONUS_EXP_CONDITION_LEVEL;
}

float StageGlobalSettings::BonusExpFactor() {
    auto* s = Instance_();
    return s ? s->_bonusExpFactor : DEFAULT_BONUS_EXP_FACTOR;
}

float StageGlobalSettings::BonusExpFactor_Max() {
    auto* s = Instance_();
    return s ? s->_bonusExpFactor_Max : DEFAULT_BONUS_EXP_FACTOR_MAX;
}

int StageGlobalSettings::ThrowExcludeConditionLevel() {
    auto* s = Instance_();
    return s ? s->_throwExcludeConditionLevel : DEFAULT_THROW_EXCLUDE_CONDITION_LEVEL;
}

Engine::AnimationCurve StageGlobalSettings::RewardCurve() {
    auto* s = Instance_();
    return s ? s->_rewardCurve : Engine::AnimationCurve();
}

Engine::AnimationCurve StageGlobalSettings::CamRadiusCurve() {
    auto* s = Instance_();
    return s ? s->_camRadiusCurve : Engine::AnimationCurve();
}

Engine::AnimationCurve StageGlobalSettings::CamRadiusCalcCurve() {
    auto* s = Instance_();
    return s ? s->_camRadiusCalcCurve : Engine::AnimationCurve();
}

Engine::Ref<Engine::Material> StageGlobalSettings::TransparentMat() {
    auto* s = Instance_();
    return s ? s->_transparentMat : Engine::Ref<Engine::Material>();
}

}  // namespace Slime::Settings
