/*
 * Combines the enabled canvas groups from an element upwards into one alpha and two flags. The
 * three static queries share one upward walk and differ only in how they fold a group in; where no
 * enabled group is met they return 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {
// Visits the enabled groups from `t` upwards until one ignores its parents.
template <class Fn>
void ForEachGroup(const Transform& t, Fn&& fn) {
    std::vector<CanvasGroup*> groups;
    for (const Transform* at = &t; at; at = at->parent()) {
        groups.clear();
        at->gameObject().GetComponents<CanvasGroup>(groups);
        bool stop = false;
        for (CanvasGroup* g : groups) {
            if (!g->enabled()) continue;
            fn(*g);
            // Checked after fn has run, so a group that ignores its parents still counts itself:
            // alpha 0.5 below a parent of 0.5 gives 0.5, not 0.25. Other groups on the same object
            // are still visited.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

float CanvasGroup::EffectiveAlpha(const Transform& t) {
    float alpha = 1;
    ForEachGroup(t, [&](const CanvasGroup& g) { alpha *= g._alpha; });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const Transform& t) {
    bool result = true;
    ForEachGroup(t, [&](const CanvasGroup& g) { result = result && g._interactable; });
    return result;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Transform& t) {
    bool result = true;
    ForEachGroup(t, [&](const CanvasGroup& g) { result = result && g._blocksRaycasts; });
    return result;
}

bool CanvasGroup::SetAnimatedFloat(std::string_view property, float value) {
    // Other property names return false and change nothing.
    if (property != "alpha") return false;
    SetAlpha(value);
    return true;
}

}  // namespace Engine
