/*
 * Turns a stage's stored ladders and reward bounds into values for play. Recalculate derives the
 * speed ladder from the scale ladder and must run after the scales change, because GetSpeedValue
 * reads only the stored result. Rewards also depend on the curve in StageGlobalSettings.
 */
#include "game/stage/StageSettings.h"

#include <algorithm>

#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "game/stage/StageGlobalSettings.h"

namespace Slime::Settings {

namespace {

// Levels count from 1: with five entries, level 0 or 1 reads index 0 and level 9 reads index 4.
template <class T>
T LevelEntry(const std::vector<T>& list, int level) {
    if (list.empty()) return T{};
    const int last = static_cast<int>(list.size()) - 1;
    return list[static_cast<size_t>(std::clamp(level - 1, 0, last))];
}

}  // namespace

void StageSettings::Recalculate() {
    if (_scaleUpList.empty()) return;
    _speedValueList.clear();
    _speedValueList.reserve(_scaleUpList.size());
    for (float scale : _scaleUpList) {
        const float units = scale / UNIT_SCALE;
        // The base speed fades in up to one unit of scale: 0.0025 gives 0.025 + 0.03 = 0.055,
        // while 0.01 gives 0.05 + 0.12 = 0.17.
        _speedValueList.push_back(DEFAULT_SPEED * Engine::Mathf::Clamp01(units) + UNIT_SPEED * units);
    }
}

float StageSettings::GetScaleValue(int level) const { return LevelEntry(_scaleUpList, level); }

float StageSettings::GetSpeedValue(int level) const { return LevelEntry(_speedValueList, level); }

int StageSettings::GetNeedExpValue(int level) const { return LevelEntry(_levelUpNeedExpList, level); }

int StageSettings::CalcBonusTime() const {
    if (_bonusTime_Max <= _bonusTime_Min) return _bonusTime_Min;
    return Engine::Random::Range(_bonusTime_Min, _bonusTime_Max);
}

int StageSettings::CalcReward(float destroyRatio, bool isClear) const {
    const float position = Engine::Mathf::Clamp01(StageGlobalSettings::RewardCurve().Evaluate(destroyRatio));
    const double raw = _rewardMin + (_rewardMax - _rewardMin) * position;
    // Bounds 300 and 5000 at position 0.25 give 1475; 147.5 rounds to the even 148, so 1480 coins.
    const int reward = 10 * static_cast<int>(Engine::NumberFormat::RoundHalfEven(raw * 0.1, 0));
    return isClear ? reward + _clearBonusReward : reward;
}

}  // namespace Slime::Settings
