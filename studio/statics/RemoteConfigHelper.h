// RemoteConfigHelper: the remote-configuration values by key, for callers with their own
// defaults.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillfern::Statics {

class RemoteConfigHelper final {
public:
    RemoteConfigHelper() = delete;

    // The value of the RemoteConfig row with that key; none when there is no such row (an
    // empty value is a value).
    static std::optional<std::string> ConvertToRemoteConfigValue(std::string_view key);
};

}  // namespace Quillfern::Statics
