/*
 * Registers the animation assets and components under the names that content uses for them. The
 * strings are therefore part of the content format: changing one leaves existing content naming a
 * type that is no longer registered.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Register<AnimatorController>("AnimatorController");
    types.Register<AnimationClip>("AnimationClip");
    types.Register<TimelineAsset>("TimelineAsset");
    types.Register<Animator>("Animator");
    types.Register<Animation>("Animation");
    types.Register<PlayableDirector>("PlayableDirector");
}

}  // namespace Engine
