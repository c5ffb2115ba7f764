/*
 * Keeps the lists of registered animators, animations and directors and hands each one the time
 * its update mode asks for. PhysicsStep serves the AnimatePhysics components and Advance the
 * scaled and unscaled ones, so a component gets its time from one of the two passes and not from
 * both.
 */
#include "engine/animation/AnimationModule.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Runtime.h"

namespace Engine {

AnimationModule* AnimationModule::Find() {
    // Without a current runtime the result is null, so callers test it before they register or
    // unregister.
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindModule<AnimationModule>() : nullptr;
}

void AnimationModule::Register(Animator& animator) { _animators.Add(animator); }
void AnimationModule::Unregister(Animator& animator) { _animators.Remove(animator); }
void AnimationModule::Register(Animation& animation) { _animations.Add(animation); }
void AnimationModule::Unregister(Animation& animation) { _animations.Remove(animation); }
void AnimationModule::Register(PlayableDirector& director) { _directors.Add(director); }
void AnimationModule::Unregister(PlayableDirector& director) { _directors.Remove(director); }

void AnimationModule::PhysicsStep(float dt) {
    _animators.ForEach([dt](Animator& a) {
        if (a.updateMode() == AnimatorUpdateMode::AnimatePhysics) a.Advance(dt);
    });
    _animations.ForEach([dt](Animation& a) {
        if (a.updateMode() == AnimatorUpdateMode::AnimatePhysics) a.Advance(dt);
    });
}

void AnimationModule::Advance(float dt) {
    // Read once, so the three lists below share the same unscaled delta.
    const auto unscaled = static_cast<float>(Runtime::Current().Clocks().unscaledDeltaTime);
    _animators.ForEach([dt, unscaled](Animator& a) {
        switch (a.updateMode()) {
            case AnimatorUpdateMode::Normal: a.Advance(dt); break;
            case AnimatorUpdateMode::UnscaledTime: a.Advance(unscaled); break;
            // PhysicsStep has already moved these; advancing them here too would count the time
            // twice.
            case AnimatorUpdateMode::AnimatePhysics: break;
        }
    });
    _animations.ForEach([dt, unscaled](Animation& a) {
        switch (a.updateMode()) {
            case AnimatorUpdateMode::Normal: a.Advance(dt); break;
            case AnimatorUpdateMode::UnscaledTime: a.Advance(unscaled); break;
            case AnimatorUpdateMode::AnimatePhysics: break;
        }
    });
    _directors.ForEach([dt, unscaled](PlayableDirector& d) {
        switch (d.timeUpdateMode()) {
            case DirectorUpdateMode::GameTime: d.Advance(dt); break;
            case DirectorUpdateMode::UnscaledGameTime: d.Advance(unscaled); break;
            // A manual director gets no time from the module.
            case DirectorUpdateMode::Manual: break;
        }
    });
}

}  // namespace Engine
