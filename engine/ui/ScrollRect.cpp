/*
 * Scrolls a content rectangle by changing its anchored position, with its edges compared in the
 * viewport's local space. A drag derives the position from where it began; once it ends,
 * LateUpdate carries the motion on by inertia or pulls the content back to the edge. Both measure
 * overshoot with Offset and finish in SetContentPosition, which notifies listeners. During a drag
 * LateUpdate also samples the content's movement, which becomes the velocity at release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {
// Drag past an edge moves the content less and less, as a rubber band.
float RubberDelta(float overStretching, float viewSize) {
    // Keeps the sign of the stretch and approaches viewSize as it grows: 100 in a view of 100
    // gives (1 - 1 / 1.55) * 100, about 35.5.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (_viewport) return _viewport.get();
    return dynamic_cast<RectTransform*>(&transform());
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = viewport();
    return view ? view->rect() : Rect{};
}

Rect ScrollRect::ContentBounds(Vector2 shift) const {
    const RectTransform* content = _content.get();
    const RectTransform* view = viewport();
    if (!content || !view) return {};
    const auto corners = content->GetWorldCorners();
    // Corners 0 and 2 are opposite each other; the min and max below sort them in case the content
    // is flipped.
    const Vector3 a = view->InverseTransformPoint(corners[0]), b = view->InverseTransformPoint(corners[2]);
    Vector2 min{std::min(a.x, b.x) + shift.x, std::min(a.y, b.y) + shift.y};
    Vector2 max{std::max(a.x, b.x) + shift.x, std::max(a.y, b.y) + shift.y};
    const Rect viewRect = view->rect();
    const Vector2 pivot = content->pivot();
    for (int i = 0; i < 2; ++i) {
        // Content smaller than the view is treated as filling it, grown around its pivot: 60 in a
        // view of 100 with pivot 1 gains all 40 at the minimum end, so it rests against the
        // maximum edge.
        const float grow = viewRect.size()[i] - (max[i] - min[i]);
        if (grow > 0) {
            min[i] -= grow * pivot[i];
            max[i] += grow * (1 - pivot[i]);
        }
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

Vector2 ScrollRect::Offset(Vector2 shift) const {
    if (_movementType == MovementType::Unrestricted) return {};
    const Rect content = ContentBounds(shift), view = ViewBounds();
    Vector2 offset;
    const bool axes[2] = {_horizontal, _vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i]) continue;
        const float cMin = i == 0 ? content.xMin() : content.yMin(), cMax = i == 0 ? content.xMax() : content.yMax();
        const float vMin = i == 0 ? view.xMin() : view.yMin(), vMax = i == 0 ? view.xMax() : view.yMax();
        // The offset is the move that closes the gap: content starting at 10 in a view starting at
        // 0 gives -10. Content bounds are at least as large as the view, so a gap opens on one
        // side at a time.
        if (cMin > vMin) offset[i] = vMin - cMin;
        else if (cMax < vMax) offset[i] = vMax - cMax;
    }
    return offset;
}

Vector2 ScrollRect::LocalCursor(const PointerEventData& eventData) const {
    const RectTransform* view = viewport();
    const Vector2 p = eventData.position();
    const Vector3 local = view ? view->InverseTransformPoint({p.x, p.y, view->position().z}) : Vector3{p.x, p.y, 0};
    return {local.x, local.y};
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = _content.get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    // A locked axis keeps its current value, whatever the caller asked for.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    // Returning here keeps listeners from being called when nothing moved.
    if (position.x == current.x && position.y == current.y) return;
    content->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !_content) return;
    // Grabbing the content stops its glide. The two start points recorded next let OnDrag work
    // from the total cursor movement, so errors don't add up over events.
    _velocity = {};
    _cursorStart = LocalCursor(eventData);
    _contentStart = _content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || !_content) return;
    Vector2 position = _contentStart + (LocalCursor(eventData) - _cursorStart);
    // Offset expects a shift from the current position, so the overshoot is known before the
    // content moves.
    const Vector2 offset = Offset(position - _content->anchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().size();
        // The full offset has already put the content at the edge; this gives back a damped part
        // of the overshoot, so 100 too far in a view of 100 shows as about 35.5.
        for (int i = 0; i < 2; ++i)
            if (offset[i] != 0) position[i] -= RubberDelta(offset[i], viewSize[i]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    _dragging = false;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
    // Without this, a move made while disabled could count as velocity in the first frame of a
    // later drag.
    _hasPrevious = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.get();
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = Offset({});
    if (!_dragging && dt > 0 && (offset.x != 0 || offset.y != 0 || _velocity.x != 0 || _velocity.y != 0)) {
        Vector2 position = content->anchoredPosition();
        for (int i = 0; i < 2; ++i) {
            if (_movementType == MovementType::Elastic && offset[i] != 0) {
                float speed = _velocity[i];
                // The target is the edge itself, since offset is the remaining distance to it. The
                // speed is carried over to the next frame so that the pull-back stays smooth.
                position[i] = Mathf::SmoothDamp(position[i], position[i] + offset[i], speed, _elasticity,
                                                std::numeric_limits<float>::infinity(), dt);
                if (std::abs(speed) < 1) speed = 0;
                _velocity[i] = speed;
            } else if (_inertia) {
                // The rate is the share of speed left after one second, which makes the decay
                // independent of frame rate: 0.25 over half a second leaves half the speed.
                _velocity[i] *= std::pow(_decelerationRate, dt);
                if (std::abs(_velocity[i]) < 1) _velocity[i] = 0;
                position[i] += _velocity[i] * dt;
            } else {
                _velocity[i] = 0;
            }
        }
        if (_movementType == MovementType::Clamped) {
            // Inertia can cross an edge within this step, so the new position is checked again
            // before it is applied.
            const Vector2 clamp = Offset(position - content->anchoredPosition());
            position += clamp;
        }
        SetContentPosition(position);
    }
    if (_dragging && _inertia && dt > 0 && _hasPrevious) {
        const Vector2 fresh = (content->anchoredPosition() - _previousPosition) / dt;
        // With a dt of 0.02 the new sample weighs 0.2, so one jerky frame changes the release
        // speed only in part.
        _velocity = Vector2::Lerp(_velocity, fresh, dt * 10);
    }
    // Taken after this frame's movement, so the next difference covers exactly one frame.
    _previousPosition = content->anchoredPosition();
    _hasPrevious = true;
}

Vector2 ScrollRect::normalizedPosition() const {
    const Rect content = ContentBounds({}), view = ViewBounds();
    Vector2 n;
    const float dx = content.width - view.width, dy = content.height - view.height;
    // 0 shows the content's minimum edge and 1 its maximum: content 300 wide starting at -50, in a
    // view 100 wide starting at 0, gives 50 / 200 = 0.25. Content that fits has no range to divide
    // by and yields 0 or 1.
    n.x = dx > 0 ? (view.xMin() - content.xMin()) / dx : (view.xMin() > content.xMin() ? 1.0f : 0.0f);
    n.y = dy > 0 ? (view.yMin() - content.yMin()) / dy : (view.yMin() > content.yMin() ? 1.0f : 0.0f);
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 n) {
    SetHorizontalNormalizedPosition(n.x);
    SetVerticalNormalizedPosition(n.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    if (!_content) return;
    const Rect content = ContentBounds({}), view = ViewBounds();
    // Reverses normalizedPosition: v 0.25 with content 300 wide and a view 100 wide starting at 0
    // puts the content's left edge at -50.
    const float target = view.xMin() - v * (content.width - view.width);
    Vector2 position = _content->anchoredPosition();
    position.x += target - content.xMin();
    const bool was = _horizontal;
    // SetContentPosition would drop the change on a locked axis, so the axis is opened for this
    // call; listeners run before the old setting returns.
    _horizontal = true;
    SetContentPosition(position);
    _horizontal = was;
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    if (!_content) return;
    const Rect content = ContentBounds({}), view = ViewBounds();
    // The minimum is the bottom edge, so 0 shows the bottom of the content and 1 the top.
    const float target = view.yMin() - v * (content.height - view.height);
    Vector2 position = _content->anchoredPosition();
    position.y += target - content.yMin();
    const bool was = _vertical;
    // Opened for the call as in the horizontal case, so code can scroll an axis that dragging
    // cannot.
    _vertical = true;
    SetContentPosition(position);
    _vertical = was;
}

}  // namespace Engine
