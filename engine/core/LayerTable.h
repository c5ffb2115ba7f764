// LayerTable: the project's 32 layer names, read from content/ProjectSettings/Layers.json
// ({"layers": {"0": "Default", "8": "Ground", ...}}).
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class LayerTable {
public:
    LayerTable();
    // Replaces the built-in names with the file's; a missing or malformed file is logged and the
    // built-in table stays.
    void Load(const std::filesystem::path& file);

    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;

private:
    std::array<std::string, 32> _names;
};

}  // namespace Engine
