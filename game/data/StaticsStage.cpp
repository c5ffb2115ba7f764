/*
 * Builds two views of the stage rows: a map by id holding all of them, and a sorted list holding
 * the active ones. GetFromStage turns a stage number into a position in that list by arithmetic
 * alone, so it depends on OnInit having sorted it.
 */
#include "game/data/StaticsStage.h"

#include <algorithm>
#include <utility>

#include "studio/statics/DataBase.h"
#include "studio/statics/StageData.h"

namespace Slime::Common::Statics {

using Quillfern::Statics::DataBase;
using Quillfern::Statics::StageData;

std::shared_ptr<const StageDef> StaticsStage::Get(std::int32_t id) {
    const StaticsStage& self = Instance_();
    const auto found = self._dict.find(id);
    return found == self._dict.end() ? nullptr : found->second;
}

std::shared_ptr<const StageDef> StaticsStage::GetFromStage(std::int32_t stage) {
    const StaticsStage& self = Instance_();
    const auto count = static_cast<std::int64_t>(self._sortedList.size());
    // This also keeps the divisor count - 1 below from being zero.
    if (count < 2) return nullptr;
    // 64 bits: stage - 1 must not overflow for the lowest stage number.
    const std::int64_t played = static_cast<std::int64_t>(stage) - 1;
    if (played < 0) return nullptr;
    // With four active stages, stage 4 is position 3; stage 5 gives 1 + 0 % 3 = 1, stage 7 gives 1
    // + 2 % 3 = 3, and stage 8 wraps to 1 again.
    const std::int64_t position = played < count ? played : 1 + (played - count) % (count - 1);
    return self._sortedList[static_cast<size_t>(position)];
}

bool StaticsStage::OnInit() {
    _dict.clear();
    _sortedList.clear();
    for (const std::shared_ptr<StageData>& row : DataBase::GetValues<StageData>(DataBase::TYPE_BY::ID)) {
        if (!row) continue;
        auto stage = std::make_shared<const StageDef>(row);
        // Copied into the map before the move below empties the pointer. Inactive stages end up
        // only here.
        _dict[stage->ID()] = stage;
        if (stage->Active()) _sortedList.push_back(std::move(stage));
    }
    std::stable_sort(_sortedList.begin(), _sortedList.end(), [](const auto& a, const auto& b) {
        return a->Index() != b->Index() ? a->Index() < b->Index() : a->ID() < b->ID();
    });
    return true;
}

void StaticsStage::OnRelease() {
    _dict.clear();
    _sortedList.clear();
}

}  // namespace Slime::Common::Statics
