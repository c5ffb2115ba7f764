// AbilityGroup: the steps of one ability kind in step order. Position 0 is the base step; the
// kind's level (the number of upgrades bought) indexes the group directly.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/AbilityDef.h"
#include "game/data/AbilityType.h"

namespace Slime::Common::Statics {

class AbilityGroup final {
public:
    AbilityGroup() = default;
    AbilityGroup(Statics::AbilityType abilityType, std::vector<std::shared_ptr<const AbilityDef>> list);

    Statics::AbilityType AbilityType() const { return _abilityType; }
    std::int32_t Count() const { return static_cast<std::int32_t>(_list.size()); }
    // The step at that position; nullptr outside the group.
    std::shared_ptr<const AbilityDef> Item(std::int32_t index) const;
    std::shared_ptr<const AbilityDef> operator[](std::int32_t index) const { return Item(index); }
    // The final value of the step at `index` clamped into the group, so that a level past the
    // last step keeps the last step's value; 0 for an empty group.
    float GetNearestFinalValue(std::int32_t index) const;

private:
    Statics::AbilityType _abilityType = Statics::AbilityType::Unknown;
    std::vector<std::shared_ptr<const AbilityDef>> _list;
};

}  // namespace Slime::Common::Statics
