// StageDef: one stage of the "StageData" table, with the load path of its stage settings asset.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/data/IDef.h"
#include "studio/statics/StageData.h"

namespace Slime::Common::Statics {

class StageDef final : public IDef {
public:
    static constexpr const char* DIR = "Settings/Stage";

    // A stage without a row: id and index -1, inactive, no path.
    StageDef() = default;
    // The row stays shared with the statics registry.
    explicit StageDef(std::shared_ptr<const Quillfern::Statics::StageData> rawData);

    std::int32_t ID() const override;
    // Play order among the active stages.
    std::int32_t Index() const;
    bool Active() const;
    bool IsBonus() const;
    // "Settings/Stage/" followed by the row's path: the resource path of the stage settings.
    const std::string& Path() const { return _path; }

private:
    std::shared_ptr<const Quillfern::Statics::StageData> _rawData;
    std::string _path;
};

}  // namespace Slime::Common::Statics
