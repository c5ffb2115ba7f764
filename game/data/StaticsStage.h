// StaticsStage: the stages of the "StageData" table, and the mapping of the player's stage
// number (1, 2, 3, ... without end) onto the active stages in play order.
//
// The first active stage is played once, as stage 1; after the last one the sequence starts
// again from the second. With active stages A, B, C, D the stage numbers 1 to 8 play
// A, B, C, D, B, C, D, B. Fewer than two active stages give no stage to play at all.
//
// Built from the statics registry when first initialised and read-only afterwards; a release
// followed by a new initialisation rebuilds it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/common/ManagerBase.h"
#include "game/data/StageDef.h"

namespace Slime::Common::Statics {

class StaticsStage final : public ManagerBase<StaticsStage> {
public:
    StaticsStage() = default;

    // The stage of that row id, active or not.
    static std::shared_ptr<const StageDef> Get(std::int32_t id);
    // The stage to play for a 1-based stage number; nullptr for a number below 1 or with fewer
    // than two active stages.
    static std::shared_ptr<const StageDef> GetFromStage(std::int32_t stage);

protected:
    bool OnInit() override;
    void OnRelease() override;

private:
    std::unordered_map<std::int32_t, std::shared_ptr<const StageDef>> _dict;
    // The active stages by index, ties by id.
    std::vector<std::shared_ptr<const StageDef>> _sortedList;
};

}  // namespace Slime::Common::Statics
