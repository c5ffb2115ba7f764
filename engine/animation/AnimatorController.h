// AnimatorController: a settings asset describing a state machine of one layer
// (content/Animators/<name>.json): parameters with defaults, states (see AnimatorState) with
// their outgoing transitions, transitions from any state (checked first), and the default state
// (the first state when unset).
//   {"parameters": [{"name": "visible", "type": "Bool"}],
//    "defaultState": "Hidden",
//    "states": [{"name": "Hidden", "tag": "hide", "clip": "@Animations/Hide",
//                "transitions": [{"to": "Shown", "conditions": [{"mode": "If", "parameter": "visible"}]}]},
//               {"name": "Shown", "tag": "idle", "clip": "@Animations/Show",
//                "transitions": [{"to": "Hidden", "conditions": [{"mode": "IfNot", "parameter": "visible"}]}]}],
//    "anyStateTransitions": []}
// Animators read the compiled form (names resolved to indices), built on first use; mistakes in
// the file (unknown states or parameters, transitions that could never be decided) are logged
// once then and the faulty parts left out. Code that edits the fields afterwards calls Recompile()
// and rebinds the animators that play it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorStateTransition.h"
#include "engine/assets/ScriptableObject.h"

namespace Engine {

class AnimatorController : public ScriptableObject {
public:
    struct Condition {
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        int parameter = -1;  // -1: unknown parameter, the condition never holds
        float threshold = 0;
    };
    struct Transition {
        int to = -1;
        std::vector<Condition> conditions;
        std::vector<int> triggers;  // trigger parameters the transition consumes when taken
        bool hasExitTime = false;
        float exitTime = 1;
        float duration = 0;
        float offset = 0;
        bool canTransitionToSelf = true;
    };
    struct State {
        int shortNameHash = 0;
        int fullPathHash = 0;
        int tagHash = 0;
        int speedParameter = -1;
        std::vector<Transition> transitions;
    };
    struct Compiled {
        std::vector<State> states;  // parallel to the authored states
        std::vector<Transition> anyState;
        int defaultState = -1;      // -1: the controller has no states
        std::unordered_map<int, int> parameterByHash;
        std::unordered_map<int, int> stateByHash;  // short and full names
    };

    const Compiled& compiled() const;
    void Recompile() { _compiled.reset(); }

    template <class A>
    void Serialize(A& a) {
        a.Field("parameters", parameters);
        a.Field("defaultState", defaultState);
        a.Field("states", states);
        a.Field("anyStateTransitions", anyStateTransitions);
    }

    std::vector<AnimatorControllerParameter> parameters;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

private:
    void Compile(Compiled& out) const;
    bool CompileTransition(const AnimatorStateTransition& source, std::string_view from, const Compiled& c,
                           Transition& out) const;

    mutable std::unique_ptr<Compiled> _compiled;
};

}  // namespace Engine
