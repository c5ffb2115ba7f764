// EngineModule: a service of the engine (physics, input, animation, rendering, audio) that takes
// part in the frame. Runtime owns its modules and calls each hook at its place in the frame:
//   PollInput          start of the frame
//   PhysicsStep(dt)    every fixed step, after FixedUpdate; trigger callbacks are sent from here
//   Advance(dt)        after Update and the frame's routines (animators, particles, timelines)
//   Render()           after LateUpdate, before end-of-frame routines
//   EndFrame()         after deferred destroys and scene loads
#pragma once

namespace Engine {

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void PollInput() {}
    virtual void PhysicsStep(float /*dt*/) {}
    virtual void Advance(float /*dt*/) {}
    virtual void Render() {}
    virtual void EndFrame() {}
};

}  // namespace Engine
