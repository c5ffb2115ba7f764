// RemoteConfig: one row of the "RemoteConfig" table, a tuning value addressed by its key.
// `value` may be replaced after loading by the A/B-testing service at start-up.
#pragma once

#include <string>
#include <string_view>

#include "studio/statics/Data.h"

namespace Quillfern::Statics {

class RemoteConfig : public Data {
public:
    // The advertising keys the system reads.
    static constexpr std::string_view IS_ON = "IS_ON";
    static constexpr std::string_view IS_N_SECSHOW = "IS_N_SECSHOW";
    static constexpr std::string_view IS_START_LV = "IS_START_LV";
    static constexpr std::string_view IS_INTERVAL = "IS_INTERVAL";
    static constexpr std::string_view IS_EG_INTER = "IS_EG_INTER";
    static constexpr std::string_view IS_LOBBY_WAIT = "IS_LOBBY_WAIT";

    template <class A>
    void Serialize(A& a) {
        Data::Serialize(a);
        a.Field("value", value);
    }

    std::string value;
};

}  // namespace Quillfern::Statics
