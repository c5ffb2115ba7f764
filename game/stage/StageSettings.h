// StageSettings: the numbers that shape one stage: the map to play, the slime's level ladder
// (scale and experience per level), the timer, the rewards and the thresholds of the comeback
// helps. One settings asset per stage, loaded from the stage definition's resource path.
#pragma once

#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Slime::Settings {

class StageSettings : public Engine::ScriptableObject {
public:
    static constexpr float DEFAULT_SPEED = 0.05f;
    static constexpr float UNIT_SPEED = 0.06f;
    static constexpr float UNIT_SCALE = 0.005f;

    int StartLevel() const { return _startLevel; }
    // The length of the experience ladder; 0 without one.
    int MaxLevel() const { return static_cast<int>(_levelUpNeedExpList.size()); }
    // The root of the stage map template.
    Engine::Ref<Engine::GameObject> TargetMap() const { return _targetMap; }
    bool UseUnlimitedTime() const { return _useUnlimitedTime; }
    float DefaultTime() const { return _defaultTime; }
    int BonusUpgradeCondition() const { return _bonusUpgradeCondition; }
    int BonusExpCondition() const { return _bonusExpCondition; }
    int BossFightMinLevel() const { return _bossFightMinLevel; }
    int SizeUpgradeMaxLv() const { return _sizeUpgradeMaxLv; }
    const std::vector<float>& ScaleUpValueList() const { return _scaleUpList; }
    const std::vector<int>& LevelUpNeedExpList() const { return _levelUpNeedExpList; }

    // Rebuilds the per-level speeds from the scale ladder; keeps the old speeds without a ladder.
    void Recalculate();
    // Per-level lookups: 0 without entries; levels outside the ladder read its nearest end.
    float GetScaleValue(int level) const;
    float GetSpeedValue(int level) const;
    int GetNeedExpValue(int level) const;
    // Whole seconds in [_bonusTime_Min, _bonusTime_Max); the minimum when the bounds meet.
    int CalcBonusTime() const;
    // Coins for a play: a multiple of 10 along the reward curve, plus the clear bonus.
    int CalcReward(float destroyRatio, bool isClear) const;

    template <class A>
    void Serialize(A& a) {
        a.Field("_targetMap", _targetMap);
        a.Field("_startLevel", _startLevel);
        a.Field("_scaleUpList", _scaleUpList);
        a.Field("_levelUpNeedExpList", _levelUpNeedExpList);
        a.Field("_useUnlimitedTime", _useUnlimitedTime);
        a.Field("_defaultTime", _defaultTime);
        a.Field("_bonusUpgradeCondition", _bonusUpgradeCondition);
        a.Field("_bonusExpCondition", _bonusExpCondition);
        a.Field("_bossFightMinLevel", _bossFightMinLevel);
        a.Field("_bonusTime_Min", _bonusTime_Min);
        a.Field("_bonusTime_Max", _bonusTime_Max);
        a.Field("_sizeUpgradeMaxLv", _sizeUpgradeMaxLv);
        a.Field("_rewardMin", _rewardMin);
        a.Field("_rewardMax", _rewardMax);
        a.Field("_clearBonusReward", _clearBonusReward);
        a.Field("_speedValueList", _speedValueList);
    }

private:
    Engine::Ref<Engine::GameObject> _targetMap;
    int _startLevel = 1;
    std::vector<float> _scaleUpList;
    std::vector<int> _levelUpNeedExpList;
    bool _useUnlimitedTime = false;
    float _defaultTime = 30;
    int _bonusUpgradeCondition = 4;
    int _bonusExpCondition = 4;
    int _bossFightMinLevel = 5;
    int _bonusTime_Min = 12;
    int _bonusTime_Max = 12;
    int _sizeUpgradeMaxLv = 6;
    float _rewardMin = 300;
    float _rewardMax = 5000;
    int _clearBonusReward = 2000;
    std::vector<float> _speedValueList;
};

}  // namespace Slime::Settings
