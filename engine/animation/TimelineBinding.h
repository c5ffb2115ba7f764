// A player's binding of a timeline track (by name) to an object of its scene or prefab:
//   {"track": "Camera", "target": "IntroCam"}
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {

struct TimelineBinding {
    std::string track;
    Ref<GameObject> target;

    template <class A>
    void Serialize(A& a) {
        a.Field("track", track);
        a.Field("target", target);
    }
};

}  // namespace Engine
