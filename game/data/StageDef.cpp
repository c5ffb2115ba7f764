/*
 * Reads through to the shared row on each call, except for the path, which is joined once on
 * construction; every access tests the row first, so a null row behaves like default construction.
 */
#include "game/data/StageDef.h"

#include <utility>

namespace Slime::Common::Statics {

StageDef::StageDef(std::shared_ptr<const Quillfern::Statics::StageData> rawData) : _rawData(std::move(rawData)) {
    if (_rawData) _path = std::string(DIR) + "/" + _rawData->path;
}

std::int32_t StageDef::ID() const { return _rawData ? _rawData->id : -1; }

std::int32_t StageDef::Index() const { return _rawData ? _rawData->index : -1; }

bool StageDef::Active() const { return _rawData && _rawData->active; }

bool StageDef::IsBonus() const { return _rawData && _rawData->is_bonus; }

}  // namespace Slime::Common::Statics
