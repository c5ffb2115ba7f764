/*
 * Turns the ability rows into immutable steps, reachable by row id or by kind and position. OnInit
 * does all the work: it groups the rows by kind, sorts each group, then chains the steps so that
 * each builds on the final value of the one before. The static lookups only read the two maps and
 * share the objects in them.
 */
#include "game/data/StaticsAbility.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "studio/statics/AbilityData.h"
#include "studio/statics/DataBase.h"

namespace Slime::Common::Statics {

using Quillfern::Statics::AbilityData;
using Quillfern::Statics::DataBase;

std::shared_ptr<const AbilityDef> StaticsAbility::Get(std::int32_t id) {
    const StaticsAbility& self = Instance_();
    const auto found = self._dict.find(id);
    return found == self._dict.end() ? nullptr : found->second;
}

std::shared_ptr<const AbilityGroup> StaticsAbility::GetGroup(AbilityType abilityType) {
    const StaticsAbility& self = Instance_();
    const auto found = self._dictGroup.find(abilityType);
    return found == self._dictGroup.end() ? nullptr : found->second;
}

std::shared_ptr<const AbilityDef> StaticsAbility::Get(AbilityType abilityType, std::int32_t index) {
    const std::shared_ptr<const AbilityGroup> group = GetGroup(abilityType);
    return group ? group->Item(index) : nullptr;
}

float StaticsAbility::GetNearestFinalValue(AbilityType abilityType, std::int32_t index) {
    const std::shared_ptr<const AbilityGroup> group = GetGroup(abilityType);
    return group ? group->GetNearestFinalValue(index) : 0.f;
}

bool StaticsAbility::OnInit() {
    _dict.clear();
    _dictGroup.clear();

    // Kinds in the order they first appear, each with its rows in the order read.
    std::vector<std::pair<AbilityType, std::vector<std::shared_ptr<const AbilityData>>>> byType;
    for (const std::shared_ptr<AbilityData>& row : DataBase::GetValuesToList<AbilityData>(DataBase::TYPE_BY::ID)) {
        if (!row) continue;
        const auto type = static_cast<AbilityType>(row->ability_type);
        auto group =
            std::find_if(byType.begin(), byType.end(), [type](const auto& entry) { return entry.first == type; });
        // Inserting may move the vector's storage, so the iterator is taken from insert's result
        // and the old one dropped.
        if (group == byType.end()) group = byType.insert(byType.end(), {type, {}});
        group->second.push_back(row);
    }

    for (auto& [type, rows] : byType) {
        // The order decides the running total below as well as each step's position, so it must be
        // settled before any step is built. Rows with equal index go by id.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a->index != b->index ? a->index < b->index : a->id < b->id;
        });
        std::vector<std::shared_ptr<const AbilityDef>> steps;
        steps.reserve(rows.size());
        // Starts at 0 for each kind. Every step receives the final value of the step before it, so
        // changing one early row shifts all later steps of that kind.
        float total = 0;
        for (const std::shared_ptr<const AbilityData>& row : rows) {
            auto step = std::make_shared<const AbilityDef>(row, total);
            total = step->FinalAbilityValue();
            // The map and the group share one step object; the copy here must come before the move
            // below. If two rows had the same id, the later one built would answer lookups by id,
            // while both stayed in their groups.
            _dict[step->ID()] = step;
            steps.push_back(std::move(step));
        }
        _dictGroup[type] = std::make_shared<const AbilityGroup>(type, std::move(steps));
    }
    return true;
}

void StaticsAbility::OnRelease() {
    _dict.clear();
    _dictGroup.clear();
}

}  // namespace Slime::Common::Statics
