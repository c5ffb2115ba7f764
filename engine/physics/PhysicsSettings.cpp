/*
 * Reads a JSON settings file into gravity, a trigger-query flag and a symmetric layer matrix held
 * as one 32-bit mask per layer. Load fills a temporary object, with small helpers checking layers
 * and vectors, and copies it over the live one once each key present has passed its check. The
 * temporary starts from the constructor's defaults, so absent keys end up at those defaults and a
 * successful load replaces earlier runtime changes too.
 */
#include "engine/physics/PhysicsSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/LayerTable.h"

namespace Engine {

namespace {

// Gives -1 for an index outside 0 to 31 and for values that are neither integer nor string: 31
// passes, 32 does not.
int LayerOf(const nlohmann::json& j, const LayerTable& layers) {
    if (j.is_number_integer()) {
        const int index = j.get<int>();
        return index >= 0 && index < 32 ? index : -1;
    }
    return j.is_string() ? layers.NameToLayer(j.get<std::string>()) : -1;
}

// Checks all three elements before writing, so a failed read leaves out untouched.
bool ReadVector(const nlohmann::json& j, Vector3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (const auto& c : j)
        if (!c.is_number()) return false;
    out = Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    return true;
}

}  // namespace

PhysicsSettings::PhysicsSettings() { _masks.fill(~0u); }

// Both masks change together to keep the matrix symmetric: clearing (2, 5) drops bit 5 of mask 2
// and bit 2 of mask 5.
void PhysicsSettings::SetCollides(int a, int b, bool collides) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    if (collides) {
        _masks[a] |= 1u << b;
        _masks[b] |= 1u << a;
    } else {
        _masks[a] &= ~(1u << b);
        _masks[b] &= ~(1u << a);
    }
}

void PhysicsSettings::Load(const std::filesystem::path& file, const LayerTable& layers) {
    std::ifstream in(file);
    if (!in) return;
    // The false argument turns parse exceptions off; a syntax error comes back as a discarded
    // value instead.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    const std::string where = "[PhysicsSettings - Load] " + file.string() + ": ";
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogError(where + "not a JSON object; every layer collides and gravity stays (0, -9.81, 0).");
        return;
    }
    // Read everything first so a bad file leaves the defaults whole.
    PhysicsSettings read;
    if (auto it = doc.find("gravity"); it != doc.end() && !ReadVector(*it, read.gravity)) {
        Debug::LogError(where + "gravity is not [x, y, z]; the defaults stay.");
        return;
    }
    if (auto it = doc.find("queriesHitTriggers"); it != doc.end()) {
        if (!it->is_boolean()) {
            Debug::LogError(where + "queriesHitTriggers is not a boolean; the defaults stay.");
            return;
        }
        read.queriesHitTriggers = it->get<bool>();
    }
    if (auto it = doc.find("ignoreLayerCollisions"); it != doc.end()) {
        if (!it->is_array()) {
            Debug::LogError(where + "ignoreLayerCollisions is not a list of [layer, layer] pairs; the defaults stay.");
            return;
        }
        for (const auto& pair : *it) {
            const int a = pair.is_array() && pair.size() == 2 ? LayerOf(pair[0], layers) : -1;
            const int b = pair.is_array() && pair.size() == 2 ? LayerOf(pair[1], layers) : -1;
            if (a < 0 || b < 0) {
                Debug::LogError(where + "ignoreLayerCollisions entry " + pair.dump() +
                                " does not name two layers of the layer table; the defaults stay.");
                return;
            }
            read.SetCollides(a, b, false);
        }
    }
    *this = read;
}

}  // namespace Engine
