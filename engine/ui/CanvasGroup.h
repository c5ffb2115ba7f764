// CanvasGroup: alpha, interactivity and raycast blocking for a whole branch of UI. Groups nest:
// the effective alpha multiplies the groups above an element, and interactable / blocksRaycasts
// hold only when every group above says so, up to a group that ignores its parents.
#pragma once

#include <string_view>

#include "engine/animation/AnimatedPropertyTarget.h"
#include "engine/core/Component.h"

namespace Engine {

class Transform;

class CanvasGroup : public Component, public AnimatedPropertyTarget {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

    // What the enabled groups on `t` and above make of an element there.
    static float EffectiveAlpha(const Transform& t);
    static bool EffectiveInteractable(const Transform& t);
    static bool EffectiveBlocksRaycasts(const Transform& t);

    bool SetAnimatedFloat(std::string_view property, float value) override;

    template <class A>
    void Serialize(A& a) {
        a.Field("alpha", _alpha);
        a.Field("interactable", _interactable);
        a.Field("blocksRaycasts", _blocksRaycasts);
        a.Field("ignoreParentGroups", _ignoreParentGroups);
    }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
