/*
 * Reads a step's values from its shared row and fixes the running sum once, at construction.
 */
#include "game/data/AbilityDef.h"

#include <utility>

namespace Slime::Common::Statics {

AbilityDef::AbilityDef(std::shared_ptr<const Quillfern::Statics::AbilityData> rawData, float previousFinalValue)
    : _rawData(std::move(rawData)) {
    // Without a row, previousFinalValue is dropped too and the final value stays 0.
    if (!_rawData) return;
    _abilityType = static_cast<Statics::AbilityType>(_rawData->ability_type);
    // For example, 10 before this step plus a row value of 2.5 gives 12.5.
    _finalAbilityValue = previousFinalValue + _rawData->ability_value;
}

std::int32_t AbilityDef::ID() const { return _rawData ? _rawData->id : -1; }

float AbilityDef::AbilityValue() const { return _rawData ? _rawData->ability_value : 0.f; }

std::int32_t AbilityDef::UpgradePrice() const { return _rawData ? _rawData->upgrade_price : 0; }

}  // namespace Slime::Common::Statics
