// RectTransform: the Transform of a UI element: a rectangle placed against its parent's rectangle
// by anchors (fractions of the parent), a pivot (fraction of its own rectangle) and an anchored
// position (pivot offset from the anchor reference point).
//
// The anchored position is what is kept: when the parent's rectangle changes size, children move
// with their anchors. Moving the object through the Transform setters is taken into account the
// next time the rectangle is read.
#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);

    // The rectangle in local space: its origin is the pivot.
    Rect rect() const;
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    // Keeps the anchors and sets the size along one axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The pivot in world space.
    Vector3 worldPosition() const;
    // Whether a world-space point falls inside the rectangle (projected on its plane).
    bool ContainsWorldPoint(Vector2 worldPoint) const;
    // Whether a point in space, brought onto the rectangle's plane along its normal, falls inside.
    bool ContainsWorldPosition(const Vector3& worldPosition) const;

    template <class A>
    void Serialize(A& a) {
        a.Field("anchorMin", _anchorMin);
        a.Field("anchorMax", _anchorMax);
        a.Field("pivot", _pivot);
        a.Field("anchoredPosition", _anchoredPosition);
        a.Field("sizeDelta", _sizeDelta);
    }

    // Copies the rectangle fields (prefab clones).
    void CopyLayoutFrom(const RectTransform& other);
    // Places the object from fields written directly (prefab reading).
    void ApplyLayout();

private:
    // Size and origin of the parent's rectangle in the parent's local space (zero for a root).
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    // Brings the anchored position in line with any move made through Transform, then places the
    // object from its anchored position; ancestors first.
    void Sync() const;
    void Place();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
    Vector2 _placed{0, 0};
    bool _hasPlaced = false;
};

}  // namespace Engine
