/*
 * Turns a held touch into unit movement. OnPointerDown starts the drag, Update then polls the
 * pointer each frame and feeds OnTouch_, and the first frame without a press goes to EndDrag,
 * which stops the unit. Init must come first: it supplies the unit and the knob's radius, without
 * which the knob cannot leave the centre.
 */
#include "game/unit/JoyPad.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "game/unit/Unit.h"

namespace Slime::Ingame {

void JoyPad::Init(Unit* targetUnit) {
    if (Engine::RectTransform* frame = _frameRect.get()) _joyStickRadius = frame->rect().width * 0.5f;
    SetGuideHandVisible(false);
    _isFirstGuide = true;
    if (!_targetUnit) _targetUnit = targetUnit;
}

Unit* JoyPad::TargetUnit() const { return _targetUnit.get(); }

void JoyPad::UsedJoyStickEvent(bool isUsed) {
    // Unlike SetIsInteractable, this leaves the guide hand's idle timer as it was.
    _isInteractable = isUsed;
    CenterStick();
}

void JoyPad::SetIsInteractable(bool interactable) {
    _isInteractable = interactable;
    if (interactable) _nextGuideAt = Engine::Time::time() + GUIDE_HAND_CONDITION;
}

void JoyPad::OnPointerDown(Engine::PointerEventData& eventData) {
    // A switched-off pad would otherwise start a drag its frame tick never ends, and the unit
    // would keep the velocity of that one touch.
    if (!_isInteractable) return;
    Engine::RectTransform* frame = _frameRect.get();
    if (!frame) return;
    _isDragging = true;
    const Engine::Vector2 p = eventData.position();
    // Moving the frame first makes the touch point the origin from which OnTouch_ measures.
    frame->SetPosition(Engine::Vector3(p.x, p.y, frame->position().z));
    OnTouch_(p);
}

void JoyPad::OnTouch_(Engine::Vector2 screenPosition) {
    Engine::RectTransform* frame = _frameRect.get();
    if (!frame) return;
    SetFrameVisible(true);
    SetGuideHandVisible(false);
    _isFirstGuide = false;
    _nextGuideAt = Engine::Time::time() + GUIDE_HAND_CONDITION;

    const Engine::Vector3 origin = frame->position();
    const Engine::Vector2 v = screenPosition - Engine::Vector2(origin.x, origin.y);
    const float sqr = v.sqrMagnitude();
    // The first touch has zero offset and ends here, so it shows the pad without moving the unit.
    // Later in a drag, a tiny offset leaves the knob and the velocity as they were.
    if (sqr < TOUCH_SQR_THRESHOLD) return;

    if (Engine::RectTransform* stick = _stickRect.get()) {
        const float scale = frame->lossyScale().x;
        // At scale 2 with radius 100, a 300-pixel offset becomes 150 units and is then cut to 100.
        // A scale of zero skips the division.
        Engine::Vector2 local = scale > 0 ? v / scale : v;
        if (local.sqrMagnitude() > _joyStickRadius * _joyStickRadius) local = local.normalized() * _joyStickRadius;
        stick->SetLocalPosition(Engine::Vector3(local.x, local.y, 0));
    }

    Unit* unit = _targetUnit.get();
    if (!unit) return;
    if (!_isDragging) {
        unit->StopMove();
        return;
    }
    const float length = Engine::Mathf::Sqrt(sqr);
    // The direction uses the uncut offset and has length 1, so distance does not affect speed:
    // (30, 40) becomes (0.6, 0.8).
    unit->Move(length <= 0.00001f ? Engine::Vector2::zero() : v / length);
}

void JoyPad::Update() {
    if (!_frameRect || !_targetUnit) return;
    if (!_isInteractable) {
        SetFrameVisible(false);
        SetGuideHandVisible(false);
        return;
    }
    if (_isDragging) {
        // Release is found by polling, so a drag ends even when the finger has left the pad's
        // area.
        if (Engine::Input::GetMouseButton(0)) {
            const Engine::Vector3 pointer = Engine::Input::mousePosition();
            OnTouch_(Engine::Vector2(pointer.x, pointer.y));
        } else {
            EndDrag();
        }
        return;
    }
    SetGuideHandVisible(_isFirstGuide || Engine::Time::time() >= _nextGuideAt);
}

void JoyPad::EndDrag() {
    _isDragging = false;
    if (Unit* unit = _targetUnit.get()) unit->StopMove();
    SetFrameVisible(false);
    CenterStick();
}

void JoyPad::SetFrameVisible(bool visible) {
    if (Engine::RectTransform* frame = _frameRect.get(); frame && frame->gameObject().activeSelf() != visible)
        frame->gameObject().SetActive(visible);
}

void JoyPad::SetGuideHandVisible(bool visible) {
    if (Engine::GameObject* hand = _guideHand.get(); hand && hand->activeSelf() != visible) hand->SetActive(visible);
}

void JoyPad::CenterStick() {
    if (Engine::RectTransform* stick = _stickRect.get()) stick->SetLocalPosition(Engine::Vector3::zero());
}

}  // namespace Slime::Ingame
