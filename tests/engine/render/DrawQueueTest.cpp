/*
 * Checks how DrawQueue sorts instances and groups them into runs that can be drawn together. Add
 * takes a key, a distance and an instance number, and Build then fills order() with the sorted
 * numbers and runs() with ranges over it. The Runs helper copies those ranges into plain values
 * that compare with ==.
 */
#include "engine/render/DrawQueue.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Material.h"

using namespace Engine;

namespace {

struct Flat {
    uint32_t mesh;
    const Material* material;
    std::vector<uint32_t> instances;
    bool operator==(const Flat&) const = default;
};

std::vector<Flat> Runs(const DrawQueue& q) {
    std::vector<Flat> out;
    // A run holds no instances itself, only a start and a count within order().
    for (const DrawQueue::Run& r : q.runs())
        out.push_back({r.key.meshId, r.key.material,
                       std::vector<uint32_t>(q.order().begin() + static_cast<long>(r.first), q.order().begin() + static_cast<long>(r.first + r.count))});
    return out;
}

// Google Test finds this by argument lookup and uses it in failure messages.
void PrintTo(const Flat& f, std::ostream* os) { *os << "mesh " << f.mesh << " x" << f.instances.size(); }

// Made-up addresses that serve as distinct identities; they must never be dereferenced.
const Material* const kA = reinterpret_cast<const Material*>(0x1000);
const Material* const kB = reinterpret_cast<const Material*>(0x2000);

TEST(DrawQueueTest, OpaqueInstancesOfOneMeshAndMaterialShareOneRunWhateverTheirOrder) {
    DrawQueue q;
    q.Add({2000, false, 1, 0, kA}, 5, 0);
    q.Add({2000, false, 2, 0, kA}, 1, 1);
    q.Add({2000, false, 1, 0, kA}, 9, 2);
    q.Add({2000, false, 1, 0, kB}, 2, 3);
    q.Add({2000, false, 2, 0, kA}, 3, 4);
    q.Add({2000, false, 1, 1, kA}, 3, 5);  // another submesh of mesh 1
    q.Build();
    EXPECT_EQ(q.runs().size(), 4u);
    size_t instances = 0;
    for (const DrawQueue::Run& r : q.runs()) instances += r.count;
    // The counts add up to the six added, so no instance is lost or drawn twice.
    EXPECT_EQ(instances, 6u);
    const std::vector<Flat> runs = Runs(q);
    // Searched for rather than compared in place, since the order among opaque runs is left open.
    EXPECT_NE(std::find(runs.begin(), runs.end(), Flat{1, kA, {0, 2}}), runs.end());
    EXPECT_NE(std::find(runs.begin(), runs.end(), Flat{2, kA, {1, 4}}), runs.end());
}

TEST(DrawQueueTest, BlendedInstancesDrawFarthestFirstAndMergeOnlyNeighbours) {
    DrawQueue q;
    q.Add({3000, true, 1, 0, kA}, 10, 0);
    q.Add({3000, true, 1, 0, kA}, 30, 1);
    q.Add({3000, true, 2, 0, kA}, 20, 2);
    q.Add({3000, true, 1, 0, kA}, 25, 3);
    q.Add({2000, false, 7, 0, kB}, 50, 4);
    q.Build();
    // Opaque (queue 2000) first; then 30, 25 (same key: one run), 20, 10.
    EXPECT_EQ(Runs(q), (std::vector<Flat>{{7, kB, {4}}, {1, kA, {1, 3}}, {2, kA, {2}}, {1, kA, {0}}}));
}

TEST(DrawQueueTest, LowerRenderQueuesDrawFirst) {
    DrawQueue q;
    q.Add({3000, true, 1, 0, kA}, 1, 0);
    q.Add({2450, false, 2, 0, kA}, 1, 1);
    q.Add({2000, false, 3, 0, kA}, 1, 2);
    // The farthest instance still comes last, because the queue number outranks distance.
    q.Add({3100, true, 4, 0, kA}, 100, 3);
    q.Build();
    std::vector<uint32_t> meshes;
    for (const DrawQueue::Run& r : q.runs()) meshes.push_back(r.key.meshId);
    EXPECT_EQ(meshes, (std::vector<uint32_t>{3, 2, 1, 4}));
}

TEST(DrawQueueTest, ClearStartsAnEmptyFrame) {
    DrawQueue q;
    q.Add({2000, false, 1, 0, kA}, 0, 0);
    q.Build();
    q.Clear();
    q.Build();
    EXPECT_TRUE(q.empty());
    EXPECT_TRUE(q.runs().empty());
    EXPECT_TRUE(q.order().empty());
}

}  // namespace
