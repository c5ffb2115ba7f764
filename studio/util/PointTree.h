// PointTree<T>: a fixed-depth quadtree filing objects under 2-D positions, for "the closest
// object near this point" queries that stay inside one cell.
//
//   PointTree<Engine::Ref<Prey>> preys(Engine::Vector2::zero(), {100, 100}, 3);   // 16 cells
//   preys.Add(prey, position);
//   Engine::Ref<Prey> nearest;
//   if (preys.TryGetNearby(slimePosition, nearest)) ...
//
// Objects are told apart by std::hash<T>: adding an object with the hash of one already in its
// cell replaces it. With a depth limit of 1 the tree is a single cell that takes any position;
// deeper trees reject (and log) positions outside the area. Clear dismantles the tree.
#pragma once

#include "engine/math/Vector2.h"
#include "studio/util/PointNode.h"

namespace Quillfern::Util::Quadtree {

template <class T>
class PointTree {
public:
    PointTree(Engine::Vector2 center, Engine::Vector2 size, int depthLimit) : _rootNode(center, size, 1, depthLimit) {}

    void Add(const T& t, Engine::Vector2 pos) { _rootNode.Add(t, pos); }
    void Remove(const T& t) { _rootNode.Remove(t); }
    void Clear() { _rootNode.Clear(); }
    // `value` is T{} when the cell of pos holds nothing or pos is outside the area.
    bool TryGetNearby(Engine::Vector2 pos, T& value) const { return _rootNode.TryGetNearby(pos, value); }

private:
    PointNode<T> _rootNode;
};

}  // namespace Quillfern::Util::Quadtree
