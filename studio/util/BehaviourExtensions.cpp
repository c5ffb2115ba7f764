/*
 * Show and Hide differ only in the alpha they pass to Apply, 1 or 0; the caller's flags go through
 * unchanged, so a hidden group can still block touches.
 */
#include "studio/util/BehaviourExtensions.h"

namespace Quillfern::Util {

void BehaviourExtensions::Show(Engine::CanvasGroup* cg, bool blocksRaycasts, bool interactable) {
    Apply(cg, 1, blocksRaycasts, interactable);
}

void BehaviourExtensions::Hide(Engine::CanvasGroup* cg, bool blocksRaycasts, bool interactable) {
    Apply(cg, 0, blocksRaycasts, interactable);
}

void BehaviourExtensions::Apply(Engine::CanvasGroup* cg, float alpha, bool blocksRaycasts, bool interactable) {
    if (!cg) return;
    cg->SetAlpha(alpha);
    cg->SetBlocksRaycasts(blocksRaycasts);
    cg->SetInteractable(interactable);
}

}  // namespace Quillfern::Util
