/*
 * Drives a pair table next to a std::map that remembers the id handed out for each key, then
 * checks what a reinserted pair looks like. The tests work through Find, Insert and RemoveAt, and
 * RemoveAt takes an index, not a key.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/physics/PairTable.h"

using namespace Engine;

TEST(PairTableTest, AgreesWithAMapThroughManyInsertionsAndRemovals) {
    PairTable table;
    std::map<std::pair<int, int>, uint32_t> reference;
    std::mt19937 rng(7);
    // 61 slots give 1830 ordered pairs, so 20000 steps visit each about ten times.
    std::uniform_int_distribution<int> slot(0, 60);
    for (int step = 0; step < 20000; ++step) {
        int a = slot(rng), b = slot(rng);
        if (a == b) continue;
        // Find does not swap its arguments: with (1, 2) stored, Find(2, 1) returns null.
        if (a > b) std::swap(a, b);
        PairTable::Pair* found = table.Find(a, b);
        auto it = reference.find({a, b});
        ASSERT_EQ(found != nullptr, it != reference.end());
        if (!found) {
            reference[{a, b}] = table.Insert(a, b).id;
            continue;
        }
        EXPECT_EQ(found->id, it->second);
        if (rng() % 2) {
            // Subtracting the first element's address gives the index, which needs contiguous
            // storage.
            table.RemoveAt(static_cast<size_t>(found - &table.at(0)));
            reference.erase(it);
        }
    }
    EXPECT_EQ(table.size(), reference.size());
    for (const auto& [key, id] : reference) {
        const PairTable::Pair* p = table.Find(key.first, key.second);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->id, id);
    }
}

TEST(PairTableTest, InsertedPairsStartFreshAndIdsAreNeverReused) {
    PairTable table;
    const uint32_t first = table.Insert(1, 2).id;
    table.at(0).fresh = false;
    table.at(0).entered = 3;
    table.RemoveAt(0);
    const PairTable::Pair& again = table.Insert(1, 2);
    EXPECT_NE(again.id, first);
    EXPECT_TRUE(again.fresh);
    EXPECT_EQ(again.entered, 0);
    EXPECT_EQ(table.Find(2, 1), nullptr);
}
