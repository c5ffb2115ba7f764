// Animator: plays an AnimatorController on its object: keeps the parameter values, runs the state
// machine, delivers the states' animation events and writes the states' clips to the object and
// its children. The animation module advances it once per frame while it is enabled on an active
// object (see AnimationModule); Advance(dt) steps it by hand.
//
//   {"type": "Animator", "controller": "@Animators/QuestView", "updateMode": "UnscaledTime"}
//
// Semantics:
// - Parameters start at their defaults. A trigger stays set until a transition that tests it is
//   taken (which consumes it) or ResetTrigger clears it. Names (or their StringToHash ids) that
//   the controller does not declare, or calls of the wrong type, are ignored with one warning per
//   name.
// - Each step checks the transitions from any state first, then those of the current state, in
//   their order. A transition without exit time is taken as soon as its conditions hold; one with
//   exit time when the state's normalised time reaches the exit time (on a looping state with an
//   exit time below 1, at that point of every loop; on a clamped state, at any time after it)
//   and its conditions hold then. The rest of the step's time goes to the new state. A crossfade
//   (duration > 0) plays both states for its duration and is not interrupted; during it the
//   current state is the source and the next state the destination. One step may take several
//   transitions in a row (at most 8).
// - Events fire once for every crossing of their time, in time order, also when one step passes
//   several of them or several loops (at most the last 64 loops of a step); an event at the time
//   a state starts at fires when the state is entered. During a crossfade both states deliver
//   theirs. Receivers: see AnimationEventHandler.
// - Clips write their bindings below this object (see AnimationClipBinding); the objects are looked
//   up when a clip first plays after starting over, so Rebind() after renaming or adding children.
// - Disabling the animator (or deactivating its object) stops it; unless
//   keepAnimatorStateOnDisable is set, it then also forgets its state: parameters back to their
//   defaults and the default state from its start, so a re-enabled animator starts over while
//   values set after the disable (also in the OnEnable of a component before it) are kept.
//   Assigning another controller starts the same way on the new controller.
// - speed scales every step (values below 0 count as 0); the state's speed, times its speed
//   parameter, scales its own time. Speed 0 freezes time but transitions on conditions still run.
// - One layer: layer index 0 (Play also takes -1).
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationHash.h"
#include "engine/animation/AnimationPose.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorUpdateMode.h"
#include "engine/core/RegisteredList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class Animator : public Component {
public:
    static int StringToHash(std::string_view name) { return AnimationHash(name); }

    AnimatorController* runtimeAnimatorController() const { return _controller.get(); }
    void SetRuntimeAnimatorController(AnimatorController* controller);

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    bool keepAnimatorStateOnDisable() const { return _keepAnimatorStateOnDisable; }
    void SetKeepAnimatorStateOnDisable(bool keep) { _keepAnimatorStateOnDisable = keep; }

    // ---- Parameters ------------------------------------------------------------------------------
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int id) { SetTrigger(id, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(int id) { ResetTrigger(id, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    bool GetBool(std::string_view name) { return GetBool(StringToHash(name), name); }
    bool GetBool(int id) { return GetBool(id, {}); }
    float GetFloat(std::string_view name) { return GetFloat(StringToHash(name), name); }
    float GetFloat(int id) { return GetFloat(id, {}); }
    int GetInteger(std::string_view name) { return GetInteger(StringToHash(name), name); }
    int GetInteger(int id) { return GetInteger(id, {}); }
    int parameterCount();

    // ---- States ----------------------------------------------------------------------------------
    // An empty info without a controller or for another layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex);
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex);
    bool IsInTransition(int layerIndex);
    bool HasState(int layerIndex, int stateId);
    int layerCount() const { return 1; }
    // Switches to the state at once (no crossfade), at the given normalised time.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0) {
        Play(StringToHash(stateName), layer, normalizedTime, stateName);
    }
    void Play(int stateId, int layer = -1, float normalizedTime = 0) { Play(stateId, layer, normalizedTime, {}); }

    // Starts over: parameters at their defaults, the default state from its start.
    void Rebind();
    // Steps the state machine by deltaTime seconds (times speed), delivers the events passed and
    // writes the clips' values. Does nothing while the animator is not enabled on an active object.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("controller", _controller);
        a.Field("speed", _speed);
        a.Field("updateMode", _updateMode);
        a.Field("keepAnimatorStateOnDisable", _keepAnimatorStateOnDisable);
    }

private:
    friend class RegisteredList<Animator>;
    using Compiled = AnimatorController::Compiled;
    using Transition = AnimatorController::Transition;

    struct Playback {
        int state = -1;
        float time = 0;        // normalised
        bool atEntry = false;  // events at `time` itself are still owed
    };
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    void SetTrigger(int id, std::string_view name);
    void ResetTrigger(int id, std::string_view name);
    void SetBool(int id, bool value, std::string_view name);
    void SetFloat(int id, float value, std::string_view name);
    void SetInteger(int id, int value, std::string_view name);
    bool GetBool(int id, std::string_view name);
    float GetFloat(int id, std::string_view name);
    int GetInteger(int id, std::string_view name);
    void Play(int stateId, int layer, float normalizedTime, std::string_view name);

    // The compiled controller, after starting over when the controller changed or the state was
    // forgotten; nullptr without a controller.
    const Compiled* Bound();
    void StartOver(AnimatorController* controller);
    // The parameter `id` when it is of one of the two types; warns once otherwise.
    Value* Parameter(int id, std::string_view name, AnimatorControllerParameterType type,
                     AnimatorControllerParameterType alternative);
    void WarnOnce(int id, const std::string& message);
    bool ValidLayer(int layerIndex, const char* method);

    const AnimatorState& StateOf(const Playback& p) const;
    bool Loops(const Playback& p) const;
    float LengthOf(const Playback& p) const;
    float RateOf(const Playback& p) const;  // normalised time per second
    AnimatorStateInfo InfoOf(const Playback& p) const;

    bool ConditionsHold(const Transition& t) const;
    const Transition* ImmediateTransition(const Compiled& c) const;
    const Transition* ExitTransition(const Compiled& c, float from, float to, float& at) const;
    void Begin(const Transition& t);
    // Each returns false when the step must stop: the animator was destroyed, disabled or
    // started over by an event receiver.
    bool Step(float seconds);
    bool AdvancePlayback(Playback& p, float seconds);
    bool FireEvents(Playback& p, float from, float to);
    bool Deliver(const AnimationEvent& event);
    bool Interrupted(const Ref<Animator>& self, unsigned generation) const;

    void WritePose();
    void SamplePlayback(const Playback& p, float weight);
    const std::vector<Ref<GameObject>>& BindingsOf(const AnimationClip& clip);

    Ref<AnimatorController> _controller;
    float _speed = 1;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    bool _keepAnimatorStateOnDisable = false;

    Ref<AnimatorController> _boundTo;
    bool _bound = false;
    unsigned _generation = 0;
    std::vector<Value> _values;
    Playback _current, _next;
    bool _inTransition = false;
    float _transitionElapsed = 0, _transitionDuration = 0;
    std::vector<std::pair<Ref<AnimationClip>, std::vector<Ref<GameObject>>>> _bindings;
    std::vector<int> _warned;
    AnimationPose _pose;
    int _moduleSlot = -1;
};

}  // namespace Engine
