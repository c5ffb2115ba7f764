// PairTable: the pairs of colliders that touch, keyed by their two slots, with constant-time
// lookup, insertion and removal. Storage is kept between steps, so a world whose pairs come and go
// at a steady rate allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

class PairTable {
public:
    struct Contact {
        Vector3 point;
        Vector3 normal;  // from collider b toward collider a
        Vector3 impulse;
        float separation = 0;
    };
    struct Pair {
        int a = -1, b = -1;  // collider slots, a < b
        uint32_t id = 0;     // distinct for every insertion
        uint32_t seen = 0;   // the last step that saw the two touch
        bool trigger = false;
        bool fresh = true;    // no enter built for it yet
        uint8_t entered = 0;  // the sides (1: a, 2: b) its enter has been sent to
        uint8_t contactCount = 0;
        std::array<Contact, 4> contacts;
    };

    Pair* Find(int a, int b);
    // Adds the pair (a < b), which must not be in the table.
    Pair& Insert(int a, int b);
    // Removes the pair at `index`; the last pair takes its place.
    void RemoveAt(size_t index);

    size_t size() const { return _pairs.size(); }
    Pair& at(size_t index) { return _pairs[index]; }

private:
    static uint64_t Key(int a, int b) { return (uint64_t(uint32_t(a)) << 32) | uint32_t(b); }
    static uint64_t Hash(uint64_t key);
    // The index slot holding `key`, or the empty slot where it would go.
    size_t Probe(uint64_t key) const;
    void Rehash(size_t capacity);

    std::vector<Pair> _pairs;
    std::vector<int32_t> _index;  // open addressing over _pairs; -1 is empty
    uint32_t _nextId = 1;
};

}  // namespace Engine
