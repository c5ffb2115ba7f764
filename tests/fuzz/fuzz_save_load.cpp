// Save files as the device may hold them: any bytes. The first byte picks what the rest is: the
// stored content of a file (decoded as FileSaveUtil decodes it) or, to reach the readers without
// having to find Base64 of UTF-16 first, the decoded text itself. The text is parsed as the
// records parse it and handed to each record's reader.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "game/data/SaveData_Account.h"
#include "game/data/SaveData_Stage.h"
#include "studio/core/FileSaveUtil.h"
#include "studio/core/JsonRecordReader.h"
#include "studio/core/JsonTextWriter.h"
#include "studio/core/User.h"

namespace {

Engine::Runtime& Engine_() {
    static Engine::Runtime runtime([] {
        Engine::Runtime::Options options;
        options.contentDir = std::filesystem::temp_directory_path();
        // Nothing is written there: the readers work on bytes in memory.
        options.dataDir = std::filesystem::temp_directory_path() / "slime-fuzz-saves";
        options.consoleLog = false;
        return options;
    }());
    return runtime;
}

void ReadRecords(const nlohmann::ordered_json* node) {
    Slime::Common::SaveData::SaveData_Account account;
    account.OnLoad(node);
    Slime::Common::SaveData::SaveData_Stage stage;
    stage.OnLoad(node);
    nlohmann::ordered_json written = nlohmann::ordered_json::object();
    stage.OnSave(written);
    (void)Quillfern::Core::JsonTextWriter::Write(written);
    if (node && node->is_object()) {
        Quillfern::Core::User::UserData user;
        Quillfern::Core::JsonRecordReader reader(*node);
        user.Serialize(reader);
        (void)reader.DescribeProblems();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine_();
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string text;
    if (data[0] % 2 == 0) {
        std::string error;
        if (!Quillfern::Core::FileSaveUtil::DecodeData(rest, text, error)) return 0;
    } else {
        text = std::string(rest);
    }
    if (text.empty()) {
        ReadRecords(nullptr);
        return 0;
    }
    const nlohmann::ordered_json node = nlohmann::ordered_json::parse(text, nullptr, false);
    ReadRecords(node.is_discarded() ? nullptr : &node);
    return 0;
}
