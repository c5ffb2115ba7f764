/*
 * Sorts a frame's entries and cuts the result into runs of equal keys, each a slice of the
 * instance list. Call Clear, Add for each instance, then Build; runs and order show nothing added
 * since the last Build.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace Engine {

namespace {

// Opaque groups in a fixed order (queue, then material, mesh and submesh) so that state changes
// between neighbouring calls stay few.
bool GroupOrder(const DrawQueue::Key& a, const DrawQueue::Key& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.blended != b.blended) return b.blended;
    // std::less orders unrelated pointers consistently, which a plain < does not guarantee.
    if (a.material != b.material) return std::less<const Material*>{}(a.material, b.material);
    return std::tie(a.meshId, a.submesh, a.mirrored) < std::tie(b.meshId, b.submesh, b.mirrored);
}

}  // namespace

void DrawQueue::Clear() {
    _entries.clear();
    _order.clear();
    _runs.clear();
}

void DrawQueue::Add(const Key& key, float depth, uint32_t instance) { _entries.push_back({key, depth, instance}); }

void DrawQueue::Build() {
    // Stable, so blended entries at equal depth keep the order they were added in.
    std::stable_sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        if (a.key.queue != b.key.queue) return a.key.queue < b.key.queue;
        if (a.key.blended != b.key.blended) return b.key.blended;
        if (a.key.blended) return a.depth > b.depth;
        return GroupOrder(a.key, b.key);
    });
    _order.clear();
    _runs.clear();
    _order.reserve(_entries.size());
    for (const Entry& e : _entries) {
        // Sorted keys A, A, B give runs {A, 0, 2} and {B, 2, 1}.
        if (_runs.empty() || !(_runs.back().key == e.key)) _runs.push_back({e.key, _order.size(), 0});
        ++_runs.back().count;
        _order.push_back(e.instance);
    }
}

}  // namespace Engine
