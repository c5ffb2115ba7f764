// StageGlobalSettings: the one settings asset all stages share: the playable slime's template,
// the comeback-help factors, the reward curve, the camera curves and the see-through material.
// It loads itself on first use; the static accessors read the loaded asset (defaults without it).
#pragma once

#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/serialize/AnimationCurve.h"
#include "game/unit/Unit.h"

namespace Slime::Settings {

class StageGlobalSettings : public Engine::ScriptableObject {
public:
    static constexpr std::string_view PATH = "Settings/StageGlobalSettings";

    // The loaded asset, cached with the engine instance; nullptr (logged once per instance) when
    // the content has none.
    static StageGlobalSettings* Instance_();

    static Engine::Ref<Ingame::Unit> PlayableUnitOrigin();
    static int BonusUpgradeConditionStage();
    static int BonusExpConditionLevel();
    static float BonusExpFactor();
    static float BonusExpFactor_Max();
    static int ThrowExcludeConditionLevel();
    static Engine::AnimationCurve RewardCurve();
    static Engine::AnimationCurve CamRadiusCurve();
    static Engine::AnimationCurve CamRadiusCalcCurve();
    static Engine::Ref<Engine::Material> TransparentMat();

    template <class A>
    void Serialize(A& a) {
        a.Field("_playableUnitOrigin", _playableUnitOrigin);
        a.Field("_bonusUpgradeConditionStage", _bonusUpgradeConditionStage);
        a.Field("_bonusExpConditionLevel", _bonusExpConditionLevel);
        a.Field("_bonusExpFactor", _bonusExpFactor);
        a.Field("_bonusExpFactor_Max", _bonusExpFactor_Max);
        a.Field("_throwExcludeConditionLevel", _throwExcludeConditionLevel);
        a.Field("_rewardCurve", _rewardCurve);
        a.Field("_camRadiusCurve", _camRadiusCurve);
        a.Field("_camRadiusCalcCurve", _camRadiusCalcCurve);
        a.Field("_transparentMat", _transparentMat);
    }

    // Where the engine instance keeps the loaded asset.
    struct InstanceCache {
        Engine::Ref<StageGlobalSettings> instance;
        bool reportedMissing = false;
    };

private:
    static constexpr int DEFAULT_BONUS_UPGRADE_CONDITION_STAGE = 4;
    static constexpr int DEFAULT_BONUS_EXP_CONDITION_LEVEL = 4;
    static constexpr float DEFAULT_BONUS_EXP_FACTOR = 0.08f;
    static constexpr float DEFAULT_BONUS_EXP_FACTOR_MAX = 1;
    static constexpr int DEFAULT_THROW_EXCLUDE_CONDITION_LEVEL = 2;

    Engine::Ref<Ingame::Unit> _playableUnitOrigin;
    int _bonusUpgradeConditionStage = DEFAULT_BONUS_UPGRADE_CONDITION_STAGE;
    int _bonusExpConditionLevel = DEFAULT_BONUS_EXP_CONDITION_LEVEL;
    float _bonusExpFactor = DEFAULT_BONUS_EXP_FACTOR;
    float _bonusExpFactor_Max = DEFAULT_BONUS_EXP_FACTOR_MAX;
    int _throwExcludeConditionLevel = DEFAULT_THROW_EXCLUDE_CONDITION_LEVEL;
    Engine::AnimationCurve _rewardCurve;
    Engine::AnimationCurve _camRadiusCurve;
    Engine::AnimationCurve _camRadiusCalcCurve;
    Engine::Ref<Engine::Material> _transparentMat;
};

}  // namespace Slime::Settings
