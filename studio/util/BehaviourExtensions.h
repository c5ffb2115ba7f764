// BehaviourExtensions: one-call show and hide of a canvas group: alpha first, then whether the
// group takes touches and whether its controls answer.
//
//   BehaviourExtensions::Hide(panelGroup, false, false);   // invisible and out of the way
#pragma once

#include "engine/ui/CanvasGroup.h"

namespace Quillfern::Util {

class BehaviourExtensions final {
public:
    BehaviourExtensions() = delete;

    // Nothing without a group.
    static void Show(Engine::CanvasGroup* cg, bool blocksRaycasts, bool interactable);
    static void Hide(Engine::CanvasGroup* cg, bool blocksRaycasts, bool interactable);

private:
    static void Apply(Engine::CanvasGroup* cg, float alpha, bool blocksRaycasts, bool interactable);
};

}  // namespace Quillfern::Util
