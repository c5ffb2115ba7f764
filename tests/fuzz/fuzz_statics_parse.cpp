// Feeds arbitrary bytes as a table document of each statics row type, then reads the tables back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "studio/statics/AbilityData.h"
#include "studio/statics/DataBase.h"
#include "studio/statics/RemoteConfig.h"
#include "studio/statics/RemoteConfigHelper.h"
#include "studio/statics/StageData.h"

namespace {

// One engine serves the whole run: the local static is built on the first call and kept, which is
// why tables have to be removed between inputs.
Engine::Runtime& FuzzRuntime() {
    static Engine::Runtime runtime([] {
        Engine::Runtime::Options options;
        options.contentDir = std::filesystem::temp_directory_path() / "slime-fuzz-statics-content";
        options.dataDir = std::filesystem::temp_directory_path() / "slime-fuzz-statics-data";
        options.consoleLog = false;
        return options;
    }());
    return runtime;
}

// Looks up again whatever ids and keys the parsed table hands back, so the readers meet rows made
// from the input, or none at all. Results are dropped, as nothing is asserted.
template <class T>
void ParseAndRead(std::string_view document) {
    using Quillfern::Statics::DataBase;
    DataBase::Parse<T>(document);
    for (const auto& row : DataBase::GetValues<T>(DataBase::TYPE_BY::ID)) (void)DataBase::Get<T>(row->id);
    for (const auto& key : DataBase::GetKeys<T>()) (void)DataBase::ContainsKey<T>(key);
    (void)DataBase::GetValuesToList<T>(DataBase::TYPE_BY::KEY);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each input starts from an empty registry, so a crash replays from its input alone.
    FuzzRuntime().Services().Remove<Quillfern::Statics::DataBase>();
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    // The same bytes go to all three row types, so a document that suits one is also tried against
    // the columns of the others.
    ParseAndRead<Quillfern::Statics::StageData>(document);
    ParseAndRead<Quillfern::Statics::AbilityData>(document);
    // Parsed before the helper call, which then runs with this input's table in place.
    ParseAndRead<Quillfern::Statics::RemoteConfig>(document);
    (void)Quillfern::Statics::RemoteConfigHelper::ConvertToRemoteConfigValue(Quillfern::Statics::RemoteConfig::IS_ON);
    return 0;
}
