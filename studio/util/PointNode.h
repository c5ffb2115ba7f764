// PointNode<T>: one cell of a PointTree<T>, split into 4 quarters down to the tree's depth limit.
//
// Only last-depth cells hold objects, one per hash code (std::hash<T>), in the order they were
// first stored. Bounds are inclusive on every edge; a point on an edge shared by several
// quarters belongs to the first of them (lower-left, lower-right, upper-left, upper-right).
#pragma once

#include <cstddef>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Quillfern::Util::Quadtree {

template <class T>
class PointNode {
public:
    static constexpr int CHILD_NODE_SIZE = 4;

    struct Data {
        T Target;
        Engine::Vector2 Pos;
    };

    // Builds the whole subtree at once: 4^(depthLimit - depthSelf) last-depth cells.
    PointNode(Engine::Vector2 center, Engine::Vector2 size, int depthSelf, int depthLimit)
        : _depthSelf(depthSelf),
          _depthLimit(depthLimit),
          _center(center),
          _size(size),
          _boundLeftBottom(center - size / 2),
          _boundRightTop(center + size / 2) {
        if (depthSelf < depthLimit) {
            const Engine::Vector2 quarter = size / 4;
            const Engine::Vector2 offsets[CHILD_NODE_SIZE] = {
                {-quarter.x, -quarter.y}, {quarter.x, -quarter.y}, {-quarter.x, quarter.y}, {quarter.x, quarter.y}};
            _childNodes.reserve(CHILD_NODE_SIZE);
            for (const Engine::Vector2& offset : offsets)
                _childNodes.emplace_back(center + offset, size / 2, depthSelf + 1, depthLimit);
        }
    }

    Engine::Vector2 Center() const { return _center; }
    Engine::Vector3 Size() const { return Engine::Vector3(_size.x, _size.y, 0); }
    bool IsLastDepth() const { return _depthSelf == _depthLimit; }

    bool InBound(Engine::Vector2 pos) const {
        return pos.x >= _boundLeftBottom.x && pos.x <= _boundRightTop.x && pos.y >= _boundLeftBottom.y &&
               pos.y <= _boundRightTop.y;
    }

    // A last-depth cell takes any position; the cells above route by bounds.
    void Add(const T& t, Engine::Vector2 pos) {
        if (IsLastDepth()) {
            const size_t hash = std::hash<T>{}(t);
            for (auto& [key, data] : _dataSet)
                if (key == hash) {
                    data = Data{t, pos};
                    return;
                }
            _dataSet.emplace_back(hash, Data{t, pos});
            return;
        }
        if (PointNode* child = ChildContaining(*this, pos)) {
            child->Add(t, pos);
            return;
        }
        std::ostringstream message;
        message << "[Quillfern.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: " << pos;
        Engine::Debug::LogError(message.str());
    }

    void Remove(const T& t) {
        if (IsLastDepth()) {
            const size_t hash = std::hash<T>{}(t);
            std::erase_if(_dataSet, [hash](const auto& entry) { return entry.first == hash; });
            return;
        }
        for (PointNode& child : _childNodes) child.Remove(t);
    }

    // Dismantles the subtree: the cell keeps no quarters and no objects afterwards.
    void Clear() {
        for (PointNode& child : _childNodes) child.Clear();
        _childNodes.clear();
        _dataSet.clear();
    }

    // The closest object of the one cell that contains pos; neighbouring cells are not searched.
    bool TryGetNearby(Engine::Vector2 pos, T& value) const {
        if (!IsLastDepth()) {
            if (const PointNode* child = ChildContaining(*this, pos)) return child->TryGetNearby(pos, value);
            value = T{};
            return false;
        }
        const Data* nearest = nullptr;
        float nearestSqrDistance = 0;
        for (const auto& [key, data] : _dataSet) {
            const float sqrDistance = (data.Pos - pos).sqrMagnitude();
            if (!nearest || sqrDistance < nearestSqrDistance) {
                nearest = &data;
                nearestSqrDistance = sqrDistance;
            }
        }
        value = nearest ? nearest->Target : T{};
        return nearest != nullptr;
    }

private:
    // Shared by the const and the mutable walk.
    template <class Self>
    static auto ChildContaining(Self& self, Engine::Vector2 pos) -> decltype(&self._childNodes.front()) {
        for (auto& child : self._childNodes)
            if (child.InBound(pos)) return &child;
        return nullptr;
    }

    int _depthSelf;
    int _depthLimit;
    Engine::Vector2 _center;
    Engine::Vector2 _size;
    Engine::Vector2 _boundLeftBottom;
    Engine::Vector2 _boundRightTop;
    // Cells hold few objects: a scan in insertion order beats hashing, and it settles ties.
    std::vector<std::pair<size_t, Data>> _dataSet;
    std::vector<PointNode> _childNodes;
};

}  // namespace Quillfern::Util::Quadtree
