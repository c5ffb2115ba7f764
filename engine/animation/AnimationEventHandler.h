// AnimationEventHandler: implemented by components that receive the animation events of the
// animator on their object. Every component of that object implementing it gets each event,
// enabled or not; a handler returns true when it knows the event's function name. An event
// nobody knows is logged once per animator and name.
//
//   class AnimationEventReceiver : public BehaviourBase, public Engine::AnimationEventHandler {
//       bool OnAnimationEvent(const Engine::AnimationEvent& e) override {
//           if (e.functionName != "ReceiveEvent") return false;
//           ReceiveEvent(e.intParameter);
//           return true;
//       }
//   };
#pragma once

#include "engine/animation/AnimationEvent.h"

namespace Engine {

class AnimationEventHandler {
public:
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventHandler() = default;
};

}  // namespace Engine
