// JoyPad: the floating on-screen joystick. Wherever a finger goes down on the pad's area, the
// frame appears under it; the knob follows the finger within the frame's radius, and the unit
// moves in the knob's direction at full speed while the finger is held. A guide hand invites a
// touch before the first one and whenever the pad has been idle for GUIDE_HAND_CONDITION seconds.
//
// The component sits on the pad's touch area (a raycast-target graphic of an overlay canvas), so
// pointer positions and the frame's world position are both screen pixels. The frame's radius is
// half its width in its own units; the knob's offset is converted to those units, so the pad
// keeps its look under any canvas scale factor.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/RectTransform.h"
#include "studio/util/BehaviourBase.h"

namespace Slime::Ingame {

class Unit;

class JoyPad : public Quillfern::Util::BehaviourBase, public Engine::IPointerDownHandler {
public:
    static constexpr float TOUCH_SQR_THRESHOLD = 0.1f;
    static constexpr float GUIDE_HAND_CONDITION = 3.5f;

    // Takes the radius from the frame and re-arms the first guide (the hand shows from the next
    // idle frame until the first touch); keeps the first unit it is given.
    void Init(Unit* targetUnit);
    // Interactable or not, with the knob back in the centre.
    void UsedJoyStickEvent(bool isUsed);
    bool IsInteractable() const { return _isInteractable; }
    // Turning it on re-arms the guide hand's idle timer.
    void SetIsInteractable(bool interactable);

    Unit* TargetUnit() const;
    bool IsDragging() const { return _isDragging; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void Update() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("_frameRect", _frameRect);
        a.Field("_stickRect", _stickRect);
        a.Field("_guideHand", _guideHand);
    }

private:
    void OnTouch_(Engine::Vector2 screenPosition);
    void EndDrag();
    void SetFrameVisible(bool visible);
    void SetGuideHandVisible(bool visible);
    void CenterStick();

    bool _isInteractable = true;
    Engine::Ref<Engine::RectTransform> _frameRect;
    Engine::Ref<Engine::RectTransform> _stickRect;
    Engine::Ref<Engine::GameObject> _guideHand;
    Engine::Ref<Unit> _targetUnit;
    float _joyStickRadius = 0;
    bool _isDragging = false;
    bool _isFirstGuide = false;
    float _nextGuideAt = 0;
};

}  // namespace Slime::Ingame
