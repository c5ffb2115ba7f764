// AnimationModule: the engine module that advances animators, legacy animations and timeline
// players in the frame's animation phase (after Update and the frame's routines, before
// LateUpdate). Each component registers while it is enabled on an active object; an animator in
// AnimatePhysics mode advances in every physics step instead. Game-time components get the
// frame's scaled delta (0 while the time scale is 0), unscaled ones the unscaled delta.
#pragma once

#include <cstddef>

#include "engine/core/RegisteredList.h"
#include "engine/core/EngineModule.h"

namespace Engine {

class Animator;
class Animation;
class PlayableDirector;

class AnimationModule : public EngineModule {
public:
    // The module of the current engine instance (nullptr only when none was installed).
    static AnimationModule* Find();

    void Register(Animator& animator);
    void Unregister(Animator& animator);
    void Register(Animation& animation);
    void Unregister(Animation& animation);
    void Register(PlayableDirector& director);
    void Unregister(PlayableDirector& director);

    void PhysicsStep(float dt) override;
    void Advance(float dt) override;

    size_t animatorCount() const { return _animators.size(); }

private:
    RegisteredList<Animator> _animators;
    RegisteredList<Animation> _animations;
    RegisteredList<PlayableDirector> _directors;
};

}  // namespace Engine
