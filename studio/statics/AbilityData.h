// AbilityData: one row of the "AbilityData" table, one upgrade step of an ability kind.
#pragma once

#include <cstdint>

#include "studio/statics/Data.h"

namespace Quillfern::Statics {

class AbilityData : public Data {
public:
    template <class A>
    void Serialize(A& a) {
        Data::Serialize(a);
        a.Field("ability_type", ability_type);
        a.Field("ability_value", ability_value);
        a.Field("index", index);
        a.Field("upgrade_price", upgrade_price);
    }

    // The game's ability kind: 10 start level, 11 play time, 12 experience multiplier.
    std::int32_t ability_type = 0;
    // What this step adds to the ability.
    float ability_value = 0;
    // Step order within the kind, ascending; ties go by id.
    std::int32_t index = 0;
    std::int32_t upgrade_price = 0;
};

}  // namespace Quillfern::Statics
