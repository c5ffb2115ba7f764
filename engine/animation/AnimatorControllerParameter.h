// One parameter of an animator controller, with the value a fresh animator starts from.
//   {"name": "visible", "type": "Bool", "defaultBool": false}
//   {"name": "Walk_Multiplier", "type": "Float", "defaultFloat": 1}
//   {"name": "step", "type": "Int", "defaultInt": 0}
//   {"name": "Attack", "type": "Trigger"}
#pragma once

#include <string>

#include "engine/animation/AnimatorControllerParameterType.h"

namespace Engine {

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    template <class A>
    void Serialize(A& a) {
        a.Field("name", name);
        a.Field("type", type);
        a.Field("defaultFloat", defaultFloat);
        a.Field("defaultInt", defaultInt);
        a.Field("defaultBool", defaultBool);
    }
};

}  // namespace Engine
