#include "studio/util/SimpleLoadingSettings.h"

namespace Quillfern::Util {

std::unique_ptr<SimpleLoadingSettings> SimpleLoadingSettings::Placeholder() {
    auto settings = std::make_unique<SimpleLoadingSettings>();
    settings->_hasGroups = false;
    return settings;
}

std::string_view ToString(SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle style) {
    switch (style) {
        case SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle::Rotation: return "Rotation";
        case SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle::HeartBeat: return "HeartBeat";
    }
    return "";
}

// Searches through ToString, so both directions share one set of names. Matching is exact:
// "HeartBeat" is found, while "heartbeat" returns false and leaves out unchanged. EnumValues takes
// out only to select the overload.
bool Parse(std::string_view text, SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle& out) {
    for (auto style : EnumValues(out)) {
        if (ToString(style) == text) {
            out = style;
            return true;
        }
    }
    return false;
}

}  // namespace Quillfern::Util
