// StaticsAbility: the upgrade steps of the "AbilityData" table, grouped by ability kind, ordered
// and summed up once, so that a kind's value at a level is one lookup.
//
//   float seconds = StaticsAbility::GetNearestFinalValue(AbilityType::Game_Time, level);
//   if (!StaticsAbility::Get(AbilityType::Game_Time, level + 1)) { /* at the maximum level */ }
//
// Built from the statics registry when first initialised (the tables must have loaded by then)
// and read-only afterwards; a release followed by a new initialisation rebuilds it. Lookups of
// absent steps or kinds are nullptr or 0, never logged.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "game/common/ManagerBase.h"
#include "game/data/AbilityDef.h"
#include "game/data/AbilityGroup.h"
#include "game/data/AbilityType.h"

namespace Slime::Common::Statics {

class StaticsAbility final : public ManagerBase<StaticsAbility> {
public:
    StaticsAbility() = default;

    // The step of that row id.
    static std::shared_ptr<const AbilityDef> Get(std::int32_t id);
    static std::shared_ptr<const AbilityGroup> GetGroup(AbilityType abilityType);
    // The kind's step at that position (level); nullptr when the kind has no group or no step
    // there.
    static std::shared_ptr<const AbilityDef> Get(AbilityType abilityType, std::int32_t index);
    // The kind's value at that level, clamped into its steps; 0 for a kind without steps.
    static float GetNearestFinalValue(AbilityType abilityType, std::int32_t index);

protected:
    // Succeeds also for an empty table.
    bool OnInit() override;
    void OnRelease() override;

private:
    std::unordered_map<std::int32_t, std::shared_ptr<const AbilityDef>> _dict;
    std::map<AbilityType, std::shared_ptr<const AbilityGroup>> _dictGroup;
};

}  // namespace Slime::Common::Statics
