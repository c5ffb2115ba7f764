/*
 * Looks the row up in DataBase and returns a copy of its value, so the result does not depend on
 * the row's lifetime.
 */
#include "studio/statics/RemoteConfigHelper.h"

#include <memory>

#include "studio/statics/DataBase.h"
#include "studio/statics/RemoteConfig.h"

namespace Quillfern::Statics {

std::optional<std::string> RemoteConfigHelper::ConvertToRemoteConfigValue(std::string_view key) {
    const std::shared_ptr<RemoteConfig> row = DataBase::Get<RemoteConfig>(key);
    if (!row) return std::nullopt;
    return row->value;
}

}  // namespace Quillfern::Statics
