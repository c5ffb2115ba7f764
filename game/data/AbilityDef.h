// AbilityDef: one upgrade step of an ability kind, with the value the kind has once this step
// and every step before it in its group are bought.
#pragma once

#include <cstdint>
#include <memory>

#include "game/data/AbilityType.h"
#include "game/data/IDef.h"
#include "studio/statics/AbilityData.h"

namespace Slime::Common::Statics {

class AbilityDef final : public IDef {
public:
    // A step without a row: id -1, kind Unknown, every value 0.
    AbilityDef() = default;
    // `previousFinalValue` is the final value of the step before this one in its group (0 for
    // the first). The row stays shared with the statics registry.
    AbilityDef(std::shared_ptr<const Quillfern::Statics::AbilityData> rawData, float previousFinalValue);

    std::int32_t ID() const override;
    Statics::AbilityType AbilityType() const { return _abilityType; }
    // What this step adds (the gain of buying it).
    float AbilityValue() const;
    // The kind's value with this step bought: the running sum of the group up to this step.
    float FinalAbilityValue() const { return _finalAbilityValue; }
    std::int32_t UpgradePrice() const;

private:
    std::shared_ptr<const Quillfern::Statics::AbilityData> _rawData;
    Statics::AbilityType _abilityType = Statics::AbilityType::Unknown;
    float _finalAbilityValue = 0;
};

}  // namespace Slime::Common::Statics
