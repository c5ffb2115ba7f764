/*
 * Offers two lookups over the same steps: Item rejects a position outside the group,
 * GetNearestFinalValue clamps it.
 */
#include "game/data/AbilityGroup.h"

#include <algorithm>
#include <utility>

namespace Slime::Common::Statics {

AbilityGroup::AbilityGroup(Statics::AbilityType abilityType, std::vector<std::shared_ptr<const AbilityDef>> list)
    : _abilityType(abilityType), _list(std::move(list)) {}

std::shared_ptr<const AbilityDef> AbilityGroup::Item(std::int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _list[static_cast<size_t>(index)];
}

float AbilityGroup::GetNearestFinalValue(std::int32_t index) const {
    if (_list.empty()) return 0.f;
    // With 3 steps, -1 reads step 0 and 5 reads step 2. The empty check must come first, or the
    // upper bound would be -1, below the lower.
    const std::shared_ptr<const AbilityDef>& step = _list[static_cast<size_t>(std::clamp(index, 0, Count() - 1))];
    return step ? step->FinalAbilityValue() : 0.f;
}

}  // namespace Slime::Common::Statics
