// StageData: one row of the "StageData" table, a stage of the stage sequence.
#pragma once

#include <cstdint>
#include <string>

#include "studio/statics/Data.h"

namespace Quillfern::Statics {

class StageData : public Data {
public:
    template <class A>
    void Serialize(A& a) {
        Data::Serialize(a);
        a.Field("active", active);
        a.Field("index", index);
        a.Field("is_bonus", is_bonus);
        a.Field("path", path);
    }

    bool active = false;
    // Play order, ascending; ties go by id.
    std::int32_t index = 0;
    bool is_bonus = false;
    // The stage settings asset, relative to "Settings/Stage/".
    std::string path;
};

}  // namespace Quillfern::Statics
