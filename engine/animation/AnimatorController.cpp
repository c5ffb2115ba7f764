/*
 * Turns the authored parameters, states and transitions into a form that refers to them by index,
 * so an animator need not look up names while it runs. The first call of compiled() builds the
 * form and later calls return the same one until Recompile() drops it. Compile() fills the hash
 * tables for parameters and states before it resolves transitions, because CompileTransition()
 * looks up its names in them. Mistakes are logged during this build.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationHash.h"
#include "engine/core/Debug.h"

namespace Engine {

namespace {
constexpr std::string_view kLayerPrefix = "Base Layer.";
}

const AnimatorController::Compiled& AnimatorController::compiled() const {
    // The returned reference points into this cache, so it dangles after Recompile(); fetch it
    // again then.
    if (!_compiled) {
        _compiled = std::make_unique<Compiled>();
        Compile(*_compiled);
    }
    return *_compiled;
}

bool AnimatorController::CompileTransition(const AnimatorStateTransition& source, std::string_view from,
                                           const Compiled& c, Transition& out) const {
    const std::string where = "[AnimatorController] '" + name() + "': the transition from '" + std::string(from) +
                              "' to '" + source.to + "'";
    // The table holds short and full names, so "Shown" and "Base Layer.Shown" both lead to the
    // same state.
    auto to = c.stateByHash.find(AnimationHash(source.to));
    if (source.to.empty() || to == c.stateByHash.end()) {
        Debug::LogError(where + " names no state of the controller; it is left out.");
        return false;
    }
    // An exit time alone is enough to decide when to leave, so conditions may then be empty.
    if (!source.hasExitTime && source.conditions.empty()) {
        Debug::LogWarning(where + " has neither an exit time nor conditions; it is left out.");
        return false;
    }
    out.to = to->second;
    out.hasExitTime = source.hasExitTime;
    out.exitTime = source.exitTime;
    out.duration = source.duration;
    out.offset = source.offset;
    out.canTransitionToSelf = source.canTransitionToSelf;
    for (const AnimatorCondition& condition : source.conditions) {
        // An unknown parameter keeps its condition with index -1. Dropping the condition instead
        // would let the transition be taken on the remaining ones.
        Condition compiled{condition.mode, -1, condition.threshold};
        if (auto p = c.parameterByHash.find(AnimationHash(condition.parameter)); p != c.parameterByHash.end()) {
            compiled.parameter = p->second;
            // Only If needs a set trigger, so only it consumes one; IfNot holds while the trigger
            // is unset.
            if (parameters[p->second].type == AnimatorControllerParameterType::Trigger &&
                condition.mode == AnimatorConditionMode::If)
                out.triggers.push_back(p->second);
        } else {
            Debug::LogError(where + " tests the unknown parameter '" + condition.parameter + "'; it never holds.");
        }
        out.conditions.push_back(compiled);
    }
    return true;
}

void AnimatorController::Compile(Compiled& c) const {
    // emplace keeps the first entry: with visible, step, visible the name maps to 0, and slot 2
    // stays so that indices still match the authored list.
    for (size_t i = 0; i < parameters.size(); ++i)
        if (!c.parameterByHash.emplace(AnimationHash(parameters[i].name), static_cast<int>(i)).second)
            Debug::LogError("[AnimatorController] '" + name() + "': the parameter '" + parameters[i].name +
                            "' is declared twice; the first one is used.");

    // Sized up front so that index i means the same state here and in the authored list,
    // duplicates included.
    c.states.resize(states.size());
    for (size_t i = 0; i < states.size(); ++i) {
        const AnimatorState& s = states[i];
        State& out = c.states[i];
        out.shortNameHash = AnimationHash(s.name);
        out.fullPathHash = AnimationHash(std::string(kLayerPrefix) + s.name);
        out.tagHash = AnimationHash(s.tag);
        if (!c.stateByHash.emplace(out.shortNameHash, static_cast<int>(i)).second) {
            Debug::LogError("[AnimatorController] '" + name() + "': the state '" + s.name +
                            "' is declared twice; the first one is used.");
            continue;
        }
        c.stateByHash.emplace(out.fullPathHash, static_cast<int>(i));
    }
    // A second pass, since a transition may name a state further down: Hidden at 0 can lead to
    // Shown at 1 only once both are in the table.
    for (size_t i = 0; i < states.size(); ++i) {
        const AnimatorState& s = states[i];
        State& out = c.states[i];
        if (!s.speedParameter.empty()) {
            auto p = c.parameterByHash.find(AnimationHash(s.speedParameter));
            if (p != c.parameterByHash.end() && parameters[p->second].type == AnimatorControllerParameterType::Float)
                out.speedParameter = p->second;
            else
                Debug::LogError("[AnimatorController] '" + name() + "': the state '" + s.name +
                                "' takes its speed from '" + s.speedParameter + "', which is not a float parameter.");
        }
        for (const AnimatorStateTransition& t : s.transitions) {
            Transition compiled;
            if (CompileTransition(t, s.name, c, compiled)) out.transitions.push_back(std::move(compiled));
        }
    }
    for (const AnimatorStateTransition& t : anyStateTransitions) {
        Transition compiled;
        if (CompileTransition(t, "Any State", c, compiled)) c.anyState.push_back(std::move(compiled));
    }

    // Without states the index stays at its initial -1.
    if (states.empty()) return;
    c.defaultState = 0;
    if (defaultState.empty()) return;
    if (auto d = c.stateByHash.find(AnimationHash(defaultState)); d != c.stateByHash.end())
        c.defaultState = d->second;
    else
        Debug::LogError("[AnimatorController] '" + name() + "': the default state '" + defaultState +
                        "' does not exist; the first state is used.");
}

}  // namespace Engine
