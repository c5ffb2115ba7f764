// TestContent: a content folder of a test's own: the project settings of the real content (layers,
// physics) plus the files the test writes, so assets the test relies on have known values.
//
//   UseContent(TestContent::Make(dataDir() / "content", {{"Settings/StageGlobalSettings", json}}));
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace TestContent {

inline std::filesystem::path Make(const std::filesystem::path& dir,
                                  const std::map<std::string, nlohmann::json>& files) {
    std::filesystem::create_directories(dir);
    std::filesystem::copy(std::filesystem::path(SLIME_SOURCE_DIR) / "content" / "ProjectSettings",
                          dir / "ProjectSettings",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    for (const auto& [path, json] : files) {
        const auto file = dir / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json.dump(2);
    }
    return dir;
}

}  // namespace TestContent
