// ScrollRect: a scroll view: dragging moves its content inside the viewport along the enabled
// axes. Released, the content keeps its velocity (inertia, slowed by decelerationRate per second)
// and, with Elastic movement, is pulled back inside the viewport (over about `elasticity`
// seconds) when dragged past an edge; Clamped stops at the edges. normalizedPosition is 0 at the
// left / bottom and 1 at the right / top.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/MovementType.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Event<Vector2> onValueChanged;

    RectTransform* content() const { return _content.get(); }
    void SetContent(RectTransform* c) { _content = Ref<RectTransform>(c); }
    // The object's own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v) { _viewport = Ref<RectTransform>(v); }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool v) { _horizontal = v; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool v) { _vertical = v; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType m) { _movementType = m; }
    float elasticity() const { return _elasticity; }
    void SetElasticity(float e) { _elasticity = e; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool v) { _inertia = v; }
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float r) { _decelerationRate = r; }
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    bool dragging() const { return _dragging; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 n);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() { _velocity = {}; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("content", _content);
        a.Field("viewport", _viewport);
        a.Field("horizontal", _horizontal);
        a.Field("vertical", _vertical);
        a.Field("movementType", _movementType);
        a.Field("elasticity", _elasticity);
        a.Field("inertia", _inertia);
        a.Field("decelerationRate", _decelerationRate);
    }

private:
    // The content's rectangle in the viewport's space, grown to the viewport's size when smaller.
    Rect ContentBounds(Vector2 shift) const;
    Rect ViewBounds() const;
    // How far the content must move to be back inside the viewport after moving by `shift`.
    Vector2 Offset(Vector2 shift) const;
    Vector2 LocalCursor(const PointerEventData& eventData) const;
    void SetContentPosition(Vector2 position);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _cursorStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
    bool _hasPrevious = false;
};

}  // namespace Engine
