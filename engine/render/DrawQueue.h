// DrawQueue: turns a frame's visible instances into instanced draw calls. Each instance carries
// its key (render queue, mesh and submesh, material) and its distance from the camera. Opaque
// instances are grouped by key, whatever their order, so each mesh+material draws in one call.
// Blended instances are drawn farthest first within their queue; runs of neighbours with the same
// key still share one call, so blending stays right and batching is kept where it cannot show.
//
//   queue.Clear();
//   queue.Add({2000, false, mesh.id, 0, material}, depth, instance);
//   queue.Build();
//   for (const DrawQueue::Run& run : queue.runs()) draw run.count instances order()[run.first...]
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Material;

class DrawQueue {
public:
    struct Key {
        int queue = 0;
        bool blended = false;
        uint32_t meshId = 0;
        int submesh = 0;  // -1: the whole mesh (depth-only passes)
        const Material* material = nullptr;
        bool mirrored = false;  // a mirroring model matrix turns the winding round

        bool operator==(const Key&) const = default;
    };
    struct Run {
        Key key;
        size_t first = 0;  // into order()
        size_t count = 0;
    };

    void Clear();
    void Add(const Key& key, float depth, uint32_t instance);
    void Build();

    const std::vector<Run>& runs() const { return _runs; }
    // Instance numbers as given to Add, in drawing order.
    const std::vector<uint32_t>& order() const { return _order; }
    bool empty() const { return _entries.empty(); }

private:
    struct Entry {
        Key key;
        float depth;
        uint32_t instance;
    };

    std::vector<Entry> _entries;
    std::vector<uint32_t> _order;
    std::vector<Run> _runs;
};

}  // namespace Engine
