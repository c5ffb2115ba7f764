// PhysicsSettings: the project's physics settings, read from content/ProjectSettings/Physics.json:
//   {"gravity": [0, -9.81, 0],
//    "queriesHitTriggers": false,
//    "ignoreLayerCollisions": [["Prey", "Prey"], ["UI", "Default"]]}
// Every pair of layers collides unless the file lists it; layers are named as in the layer table
// (or given by index). A missing file keeps the defaults; a malformed one is logged and keeps them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "engine/math/Vector3.h"

namespace Engine {

class LayerTable;

class PhysicsSettings {
public:
    PhysicsSettings();

    void Load(const std::filesystem::path& file, const LayerTable& layers);

    bool Collides(int layerA, int layerB) const {
        return layerA >= 0 && layerA < 32 && layerB >= 0 && layerB < 32 && ((_masks[layerA] >> layerB) & 1u);
    }
    void SetCollides(int layerA, int layerB, bool collides);
    // The layers that layer `layer` collides with, as a mask.
    uint32_t CollisionMask(int layer) const { return layer >= 0 && layer < 32 ? _masks[layer] : 0u; }

    Vector3 gravity = Vector3(0.0f, -9.81f, 0.0f);
    bool queriesHitTriggers = false;

private:
    std::array<uint32_t, 32> _masks;
};

}  // namespace Engine
