/*
 * Holds the layer names by index, starting from built-in ones that Load can replace as a whole.
 * Lookups scan the 32 slots by name or index them directly.
 */
#include "engine/core/LayerTable.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace Engine {

LayerTable::LayerTable() {
    _names[0] = "Default";
    _names[1] = "TransparentFX";
    _names[2] = "Ignore Raycast";
    _names[4] = "Water";
    _names[5] = "UI";
}

void LayerTable::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Debug::LogError("[LayerTable - Load] cannot read " + file.string() + "; the built-in layers stay.");
        return;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // catches.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("layers") || !doc["layers"].is_object()) {
        Debug::LogError("[LayerTable - Load] " + file.string() + ": expected {\"layers\": {\"<index>\": \"<name>\"}}.");
        return;
    }
    // Starts empty, so a built-in name the file leaves out is dropped, not merged.
    std::array<std::string, 32> names;
    for (auto& [key, value] : doc["layers"].items()) {
        int index = -1;
        try {
            // A key that is not a number throws and leaves index at -1, so the range check below
            // reports it.
            index = std::stoi(key);
        } catch (...) {
        }
        if (index < 0 || index >= 32 || !value.is_string()) {
            Debug::LogError("[LayerTable - Load] " + file.string() + ": layers." + key + " is not a layer index 0-31 with a name.");
            continue;
        }
        names[index] = value.get<std::string>();
    }
    _names = std::move(names);
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unnamed slots hold empty strings; without this check an empty name would match the first of
    // them, slot 3 in the built-in table.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (_names[i] == name) return i;
    return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
    static const std::string empty;
    return layer >= 0 && layer < 32 ? _names[layer] : empty;
}

}  // namespace Engine
