// The animation classes content can name: the Animator, Animation and PlayableDirector
// components and the AnimatorController, AnimationClip and TimelineAsset settings assets.
// Every engine instance registers them for itself.
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace Engine
