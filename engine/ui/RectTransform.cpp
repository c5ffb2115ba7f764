/*
 * Keeps the stored anchored position and the Transform's local position in step. Sync brings the
 * ancestors up to date first, absorbs any move made through Transform into the anchored position,
 * and lets Place write the local position back. Setters sync before they change a field, so that a
 * pending move is not mixed with the new value, and place afterwards. Sizes need no sync, since
 * rect works them out from the fields and the parent's rectangle.
 */
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
const RectTransform* ParentRectTransform(const Transform& t) {
    return dynamic_cast<const RectTransform*>(t.parent());
}
}  // namespace

Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = ParentRectTransform(*this)) return p->rect();
    return {};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // The pivot picks a point between the anchors: with anchors 0 and 1, pivot 0.5 and a parent
    // 200 wide starting at -100, the reference is -100 + 200 * 0.5 = 0.
    const Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return Vector2{parent.x, parent.y} + Vector2::Scale(parent.size(), anchor);
}

void RectTransform::Sync() const {
    if (const RectTransform* p = ParentRectTransform(*this)) p->Sync();
    // Const getters come through here, so a mere read can change the stored position and move the
    // object.
    auto& self = const_cast<RectTransform&>(*this);
    // An object placed at 10 and then moved to 15 adds 5 to its anchored position. A parent resize
    // leaves local equal to _placed, so no move is seen and Place shifts the object to the new
    // reference.
    const Vector2 local{localPosition().x, localPosition().y};
    // A new element sits at its parent's origin until placed; one moved before that keeps the move.
    if (!_hasPlaced && (local.x != 0 || local.y != 0))
        self._anchoredPosition = local - AnchorReference();
    else if (_hasPlaced && (local.x != _placed.x || local.y != _placed.y))
        self._anchoredPosition += local - _placed;
    self.Place();
}

void RectTransform::Place() {
    const Vector2 target = AnchorReference() + _anchoredPosition;
    const Vector3 local = localPosition();
    // Remembered so that the next Sync can tell an outside move from this placement.
    _placed = target;
    _hasPlaced = true;
    if (local.x != target.x || local.y != target.y) SetLocalPosition({target.x, target.y, local.z});
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    _anchoredPosition = v;
    Place();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Sync();
    _anchorMin = v;
    Place();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    _anchorMax = v;
    Place();
}

void RectTransform::SetPivot(Vector2 v) {
    Sync();
    _pivot = v;
    Place();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    _sizeDelta = v;
    Place();
}

Rect RectTransform::rect() const {
    // In a parent 200 wide, anchors 0.25 to 0.75 and a sizeDelta of 20 give a width of 120; with
    // pivot 0.5 the left edge is at -60.
    const Vector2 size = Vector2::Scale(ParentRect().size(), _anchorMax - _anchorMin) + _sizeDelta;
    return {-Vector2::Scale(_pivot, size), size};
}

Vector2 RectTransform::offsetMin() const {
    Sync();
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::offsetMax() const {
    Sync();
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2{1, 1} - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // offsetMin has already synced, so the fields can be changed directly.
    const Vector2 offset = v - offsetMin();
    _sizeDelta -= offset;
    // Moving the lower-left corner by 10 at pivot 0.5 takes 10 off the size and moves the pivot by
    // 5, which leaves offsetMax where it was.
    _anchoredPosition += Vector2::Scale(offset, Vector2{1, 1} - _pivot);
    Place();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    Place();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const Vector2 parentSize = ParentRect().size();
    // Solves the size formula in rect for sizeDelta: a width of 150 in a parent 200 wide with
    // anchors 0 and 1 stores -50.
    _sizeDelta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
    Place();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Sync();
    const Rect r = rect();
    const Matrix4x4& m = localToWorldMatrix();
    return {m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0}), m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0}),
            m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}), m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0})};
}

Vector3 RectTransform::worldPosition() const {
    Sync();
    return position();
}

bool RectTransform::ContainsWorldPoint(Vector2 worldPoint) const {
    Sync();
    // The caller gives no depth, so the pivot's world z stands in for it.
    const Vector3 local = InverseTransformPoint({worldPoint.x, worldPoint.y, position().z});
    return rect().Contains({local.x, local.y});
}

bool RectTransform::ContainsWorldPosition(const Vector3& worldPosition) const {
    Sync();
    const Vector3 local = InverseTransformPoint(worldPosition);
    return rect().Contains({local.x, local.y});
}

void RectTransform::CopyLayoutFrom(const RectTransform& other) {
    _anchorMin = other._anchorMin;
    _anchorMax = other._anchorMax;
    _pivot = other._pivot;
    _anchoredPosition = other._anchoredPosition;
    _sizeDelta = other._sizeDelta;
    ApplyLayout();
}

void RectTransform::ApplyLayout() {
    _hasPlaced = false;
    // Sync must not run first: it would take the old local position for a move and overwrite the
    // anchored position just written.
    Place();
}

}  // namespace Engine
