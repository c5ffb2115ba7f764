/*
 * Keeps the pairs packed in _pairs and finds them through _index, a table of positions probed
 * linearly from the key's hash. The two must change together: Insert appends and then indexes,
 * while RemoveAt unhooks an entry and fills its gap with the last pair. Probe terminates because
 * Insert keeps at least half of _index empty.
 */
#include "engine/physics/PairTable.h"

namespace Engine {

uint64_t PairTable::Hash(uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return key;
}

size_t PairTable::Probe(uint64_t key) const {
    const size_t mask = _index.size() - 1;
    size_t i = Hash(key) & mask;
    while (_index[i] >= 0) {
        const Pair& p = _pairs[size_t(_index[i])];
        if (Key(p.a, p.b) == key) return i;
        i = (i + 1) & mask;
    }
    return i;
}

PairTable::Pair* PairTable::Find(int a, int b) {
    // Before the first insertion _index has no slots, so Probe would have nothing to read.
    if (_pairs.empty()) return nullptr;
    const int32_t at = _index[Probe(Key(a, b))];
    return at >= 0 ? &_pairs[size_t(at)] : nullptr;
}

void PairTable::Rehash(size_t capacity) {
    _index.assign(capacity, -1);
    const size_t mask = capacity - 1;
    for (size_t p = 0; p < _pairs.size(); ++p) {
        size_t i = Hash(Key(_pairs[p].a, _pairs[p].b)) & mask;
        while (_index[i] >= 0) i = (i + 1) & mask;
        _index[i] = int32_t(p);
    }
}

PairTable::Pair& PairTable::Insert(int a, int b) {
    // Grows before the append, so Rehash indexes only the old pairs: with 64 slots the 33rd gives
    // 66 > 64 and doubles them to 128. Sizes stay powers of two, as the masks require.
    if ((_pairs.size() + 1) * 2 > _index.size()) Rehash(_index.empty() ? 64 : _index.size() * 2);
    Pair& p = _pairs.emplace_back();
    p.a = a;
    p.b = b;
    p.id = _nextId++;
    p.seen = 0;
    p.trigger = false;
    p.fresh = true;
    p.entered = 0;
    p.contactCount = 0;
    _index[Probe(Key(a, b))] = int32_t(_pairs.size() - 1);
    return p;
}

void PairTable::RemoveAt(size_t index) {
    const size_t mask = _index.size() - 1;
    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    size_t hole = Probe(Key(_pairs[index].a, _pairs[index].b));
    _index[hole] = -1;
    for (size_t j = (hole + 1) & mask; _index[j] >= 0; j = (j + 1) & mask) {
        const Pair& moved = _pairs[size_t(_index[j])];
        const size_t home = Hash(Key(moved.a, moved.b)) & mask;
        // Move the entry into the hole unless its home lies cyclically in (hole, j].
        const bool homeBetween = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (!homeBetween) {
            _index[hole] = _index[j];
            _index[j] = -1;
            hole = j;
        }
    }
    const size_t last = _pairs.size() - 1;
    if (index != last) {
        _pairs[index] = _pairs[last];
        // Probe still reaches the moved pair through its old position, so this must run before
        // pop_back.
        _index[Probe(Key(_pairs[index].a, _pairs[index].b))] = int32_t(index);
    }
    _pairs.pop_back();
}

}  // namespace Engine
