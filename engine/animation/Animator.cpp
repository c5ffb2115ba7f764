/*
 * Runs an AnimatorController as a state machine for one object. Advance gives the frame's time to
 * Step, which spends it on states and transitions and fires their events, and WritePose then
 * samples the one or two playing clips into a pose and applies it. Public calls go through
 * Bound(), which starts over when the controller has changed. Event receivers may call back into
 * the animator or destroy it, so _generation is raised at each reset, Play or disable, and running
 * steps compare it after each delivery and give up when it differs.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/AnimationEventHandler.h"
#include "engine/animation/AnimationModule.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Engine {

namespace {

using ParamType = AnimatorControllerParameterType;

// A frame that passes more loops of a state than this delivers the events of the last ones only.
constexpr float kMaxEventLoopsPerStep = 64;
// Transitions one step may take; a controller whose transitions keep firing stops here.
constexpr int kMaxTransitionsPerStep = 8;

// A caller that passes only an id leaves the name empty, so the message shows the number instead,
// as in 'Hash 42'.
std::string Quoted(std::string_view name, int id) {
    return name.empty() ? "'Hash " + std::to_string(id) + "'" : "'" + std::string(name) + "'";
}

}  // namespace

// ---- Lifecycle ---------------------------------------------------------------------------------------

void Animator::OnEnable() {
    if (AnimationModule* module = AnimationModule::Find())
        module->Register(*this);
    else
        Debug::LogError("[Animator] '" + name() + "': this engine instance has no animation module.");
}

void Animator::OnDisable() {
    if (AnimationModule* module = AnimationModule::Find()) module->Unregister(*this);
    // Ends a step that is still running when an event receiver disables the animator.
    ++_generation;
    // The next Bound() then starts over with default parameters and the default state.
    if (!_keepAnimatorStateOnDisable) _bound = false;
}

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    _controller = Ref<AnimatorController>(controller);
    // Assigning the controller that is already bound resets nothing, since Bound() compares it
    // with _boundTo; Rebind() forces the reset.
    Bound();
}

void Animator::Rebind() {
    _bound = false;
    Bound();
}

// Must run before _values, _current or _next are read, because it is what fills them for the
// present controller. Null means there is no controller; the state is cleared in that case too.
const Animator::Compiled* Animator::Bound() {
    AnimatorController* controller = _controller.get();
    if (!_bound || !(_boundTo == _controller)) StartOver(controller);
    return controller ? &controller->compiled() : nullptr;
}

void Animator::StartOver(AnimatorController* controller) {
    ++_generation;
    _bound = true;
    _boundTo = Ref<AnimatorController>(controller);
    _values.clear();
    // Drops the cached objects of each clip, so binding paths are looked up again in the present
    // hierarchy.
    _bindings.clear();
    _pose.Clear();
    _inTransition = false;
    _transitionElapsed = _transitionDuration = 0;
    _current = _next = Playback{};
    if (!controller) return;
    for (const AnimatorControllerParameter& p : controller->parameters) {
        Value v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        // A trigger starts unset, whatever default the controller gives it.
        if (p.type == ParamType::Trigger) v.b = false;
        // Values stand in the order of controller->parameters, so one index serves both lists.
        _values.push_back(v);
    }
    // atEntry is true so that an event at time 0 can fire in the first step. The default state may
    // be negative, which Advance checks.
    _current = Playback{controller->compiled().defaultState, 0, true};
}

// ---- Parameters --------------------------------------------------------------------------------------

void Animator::WarnOnce(int id, const std::string& message) {
    // StartOver leaves this list alone, so a rebind does not bring the same warnings back.
    if (std::find(_warned.begin(), _warned.end(), id) != _warned.end()) return;
    _warned.push_back(id);
    Debug::LogWarning("[Animator] '" + name() + "': " + message);
}

// Finds a parameter's value by id, or warns once and returns null when it is absent or of another
// type. `alternative` admits a second type, which lets GetBool read triggers. The pointer leads
// into _values and is good only until the next StartOver.
Animator::Value* Animator::Parameter(int id, std::string_view name, ParamType type, ParamType alternative) {
    const Compiled* c = Bound();
    if (!c) return nullptr;
    auto it = c->parameterByHash.find(id);
    // The size test covers a controller whose parameter list has grown since this animator bound
    // to it.
    if (it == c->parameterByHash.end() || it->second >= static_cast<int>(_values.size())) {
        WarnOnce(id, "Parameter " + Quoted(name, id) + " does not exist.");
        return nullptr;
    }
    const ParamType actual = _controller->parameters[it->second].type;
    if (actual != type && actual != alternative) {
        WarnOnce(id, "Parameter " + Quoted(name, id) + " is a " + std::string(ToString(actual)) + ", not a " +
                         std::string(ToString(type)) + ".");
        return nullptr;
    }
    return &_values[it->second];
}

void Animator::SetTrigger(int id, std::string_view name) {
    // Stays set until ResetTrigger, a transition that consumes it in Begin, or a reset.
    if (Value* v = Parameter(id, name, ParamType::Trigger, ParamType::Trigger)) v->b = true;
}

void Animator::ResetTrigger(int id, std::string_view name) {
    if (Value* v = Parameter(id, name, ParamType::Trigger, ParamType::Trigger)) v->b = false;
}

void Animator::SetBool(int id, bool value, std::string_view name) {
    if (Value* v = Parameter(id, name, ParamType::Bool, ParamType::Bool)) v->b = value;
}

void Animator::SetFloat(int id, float value, std::string_view name) {
    if (Value* v = Parameter(id, name, ParamType::Float, ParamType::Float)) v->f = value;
}

void Animator::SetInteger(int id, int value, std::string_view name) {
    if (Value* v = Parameter(id, name, ParamType::Int, ParamType::Int)) v->i = value;
}

bool Animator::GetBool(int id, std::string_view name) {
    const Value* v = Parameter(id, name, ParamType::Bool, ParamType::Trigger);
    return v && v->b;
}

float Animator::GetFloat(int id, std::string_view name) {
    const Value* v = Parameter(id, name, ParamType::Float, ParamType::Float);
    return v ? v->f : 0.f;
}

int Animator::GetInteger(int id, std::string_view name) {
    const Value* v = Parameter(id, name, ParamType::Int, ParamType::Int);
    return v ? v->i : 0;
}

int Animator::parameterCount() {
    // Binding fills _values, so the count is right even before the first step.
    Bound();
    return static_cast<int>(_values.size());
}

// ---- States ------------------------------------------------------------------------------------------

bool Animator::ValidLayer(int layerIndex, const char* method) {
    if (layerIndex == 0) return true;
    WarnOnce(StringToHash(method), std::string(method) + ": layer " + std::to_string(layerIndex) +
                                      " does not exist (an animator has one layer, index 0).");
    return false;
}

// Does not check the index; callers make sure that a controller is set and p.state is in range.
const AnimatorState& Animator::StateOf(const Playback& p) const { return _controller->states[p.state]; }

bool Animator::Loops(const Playback& p) const { return StateOf(p).loop; }

// Length in seconds: the state's own, else the clip's, else 1. It is above 0 in each case, which
// RateOf relies on when it divides.
float Animator::LengthOf(const Playback& p) const {
    const AnimatorState& s = StateOf(p);
    if (s.length > 0) return s.length;
    if (const AnimationClip* clip = s.clip.get(); clip && clip->length() > 0) return clip->length();
    return 1.f;
}

// Normalised time per second. Speed 2 on a state of 0.5 seconds gives 2 / 0.5 = 4, or four loops a
// second. A negative product becomes 0, so a state holds rather than runs backwards.
float Animator::RateOf(const Playback& p) const {
    const AnimatorState& s = StateOf(p);
    float speed = s.speed;
    const int parameter = _controller->compiled().states[p.state].speedParameter;
    if (parameter >= 0 && parameter < static_cast<int>(_values.size())) speed *= _values[parameter].f;
    return std::max(0.f, speed) / LengthOf(p);
}

AnimatorStateInfo Animator::InfoOf(const Playback& p) const {
    AnimatorStateInfo info;
    AnimatorController* controller = _controller.get();
    // Checked before StateOf, which would index out of range; an unset state yields a default
    // info.
    if (!controller || p.state < 0 || p.state >= static_cast<int>(controller->states.size())) return info;
    const AnimatorState& s = StateOf(p);
    const AnimatorController::State& compiled = controller->compiled().states[p.state];
    info.fullPathHash = compiled.fullPathHash;
    info.shortNameHash = compiled.shortNameHash;
    info.tagHash = compiled.tagHash;
    info.name = s.name;
    info.tag = s.tag;
    // Not wrapped: a looping state in its third pass reports, say, 2.25.
    info.normalizedTime = p.time;
    info.length = LengthOf(p);
    info.speed = s.speed;
    if (compiled.speedParameter >= 0 && compiled.speedParameter < static_cast<int>(_values.size()))
        info.speedMultiplier = _values[compiled.speedParameter].f;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) {
    if (!ValidLayer(layerIndex, "GetCurrentAnimatorStateInfo") || !Bound()) return {};
    return InfoOf(_current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) {
    if (!ValidLayer(layerIndex, "GetNextAnimatorStateInfo") || !Bound() || !_inTransition) return {};
    return InfoOf(_next);
}

bool Animator::IsInTransition(int layerIndex) {
    return ValidLayer(layerIndex, "IsInTransition") && Bound() && _inTransition;
}

bool Animator::HasState(int layerIndex, int stateId) {
    // Another layer simply gives false here, without the warning that ValidLayer logs.
    const Compiled* c = layerIndex == 0 ? Bound() : nullptr;
    return c && c->stateByHash.count(stateId) > 0;
}

void Animator::Play(int stateId, int layer, float normalizedTime, std::string_view name) {
    // Layer -1 is accepted as well as 0.
    if (layer != -1 && !ValidLayer(layer, "Play")) return;
    const Compiled* c = Bound();
    if (!c) return;
    auto it = c->stateByHash.find(stateId);
    if (it == c->stateByHash.end()) {
        WarnOnce(stateId, "Play: the state " + Quoted(name, stateId) + " does not exist.");
        return;
    }
    // If an event receiver made this call, the step in progress must stop, or it would write its
    // own time over the new state.
    ++_generation;
    _inTransition = false;
    // Negative start times become 0. atEntry lets an event exactly at the start time fire.
    _current = Playback{it->second, std::max(0.f, normalizedTime), true};
}

// ---- Stepping ----------------------------------------------------------------------------------------

bool Animator::ConditionsHold(const Transition& t) const {
    // All conditions must hold, so a transition without conditions passes.
    for (const AnimatorController::Condition& condition : t.conditions) {
        // A condition whose parameter cannot be found fails, and its transition with it.
        if (condition.parameter < 0 || condition.parameter >= static_cast<int>(_values.size())) return false;
        const Value& v = _values[condition.parameter];
        const ParamType type = _controller->parameters[condition.parameter].type;
        const bool isInt = type == ParamType::Int;
        // Bools and triggers count as 1 or 0, so the numeric modes work on them too.
        const float number = isInt ? static_cast<float>(v.i) : type == ParamType::Float ? v.f : (v.b ? 1.f : 0.f);
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If: holds = number != 0; break;
            case AnimatorConditionMode::IfNot: holds = number == 0; break;
            case AnimatorConditionMode::Greater: holds = number > condition.threshold; break;
            case AnimatorConditionMode::Less: holds = number < condition.threshold; break;
            case AnimatorConditionMode::Equals:
                // Integers compare as integers with the rounded threshold: 2.6 matches the value
                // 3.
                holds = isInt ? v.i == static_cast<int>(std::lround(condition.threshold)) : number == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = isInt ? v.i != static_cast<int>(std::lround(condition.threshold)) : number != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Finds a transition that can start at the present time, before any of the step is spent.
// Any-state transitions go first, then the state's own, each in list order.
const Animator::Transition* Animator::ImmediateTransition(const Compiled& c) const {
    const bool loops = Loops(_current);
    auto ready = [&](const Transition& t) {
        // In a looping state an exit time is a point to be crossed, which ExitTransition handles.
        // In one that does not loop, the transition stays ready from its exit time on, waiting for
        // its conditions.
        if (t.hasExitTime && (loops || _current.time < t.exitTime)) return false;
        return ConditionsHold(t);
    };
    // Without the self test, an any-state transition whose condition stays true would keep
    // restarting its own target.
    for (const Transition& t : c.anyState)
        if ((t.canTransitionToSelf || t.to != _current.state) && ready(t)) return &t;
    for (const Transition& t : c.states[_current.state].transitions)
        if (ready(t)) return &t;
    return nullptr;
}

// Finds the earliest exit point after `from` and up to `to`, and puts it in `at`, which is set
// only when a transition is returned. `from` itself is left out, so a point reached in one step is
// not crossed again in the next.
const Animator::Transition* Animator::ExitTransition(const Compiled& c, float from, float to, float& at) const {
    const bool loops = Loops(_current);
    const Transition* best = nullptr;
    auto consider = [&](const Transition& t) {
        if (!t.hasExitTime) return;
        float point = t.exitTime;
        // Moves the exit time to its next occurrence after `from`: for 0.75 and from 2.9,
        // floor(2.15) is 2 and the point is 3.75. Exit times of 1 or more are not repeated; they
        // are crossed once, at that count of loops.
        if (loops && t.exitTime < 1) point = t.exitTime + std::floor(from - t.exitTime) + 1;
        // On equal points the first one considered stays, so any-state transitions win ties.
        if (!(point > from && point <= to) || (best && point >= at) || !ConditionsHold(t)) return;
        best = &t;
        at = point;
    };
    for (const Transition& t : c.anyState)
        if (t.canTransitionToSelf || t.to != _current.state) consider(t);
    for (const Transition& t : c.states[_current.state].transitions) consider(t);
    return best;
}

void Animator::Begin(const Transition& t) {
    // Consumed as the transition starts, so one SetTrigger does not set off a second transition.
    for (int trigger : t.triggers)
        if (trigger < static_cast<int>(_values.size())) _values[trigger].b = false;
    const Playback destination{t.to, std::max(0.f, t.offset), true};
    // The duration is in seconds, like the step's time. With none, the switch happens at once and
    // no blend is sampled.
    if (t.duration > 0) {
        _next = destination;
        _inTransition = true;
        _transitionElapsed = 0;
        _transitionDuration = t.duration;
    } else {
        _current = destination;
        _inTransition = false;
    }
}

bool Animator::Interrupted(const Ref<Animator>& self, unsigned generation) const {
    // `self` is tested first, because _generation is a member and must not be read once the
    // animator is destroyed.
    return !self || generation != _generation;
}

// Spends `seconds` on the current state and on the transitions that come due, passing what is left
// from one to the next. False means a receiver destroyed, disabled or redirected the animator; the
// caller must then return without touching members.
bool Animator::Step(float seconds) {
    const Ref<Animator> self(this);
    const unsigned generation = _generation;
    float remaining = seconds;
    // The extra last pass can still move on a crossfade begun in the pass before it, but starts no
    // further transition.
    for (int taken = 0; taken <= kMaxTransitionsPerStep; ++taken) {
        if (_inTransition) {
            // Both states run for the same time, cut at the end of the fade. With 0.3 seconds to
            // spend and 0.1 left of the fade, 0.1 is used and 0.2 goes to the new state.
            const float used = std::min(remaining, _transitionDuration - _transitionElapsed);
            if (!AdvancePlayback(_current, used) || Interrupted(self, generation)) return false;
            if (!AdvancePlayback(_next, used) || Interrupted(self, generation)) return false;
            _transitionElapsed += used;
            remaining -= used;
            if (_transitionElapsed < _transitionDuration) return true;
            // The new state keeps the time it reached during the fade.
            _current = _next;
            _inTransition = false;
            continue;
        }
        if (taken == kMaxTransitionsPerStep) break;
        if (const Transition* t = ImmediateTransition(_controller->compiled())) {
            Begin(*t);
            continue;
        }
        const float rate = RateOf(_current);
        // Comes after the immediate transitions, so a state with speed 0 or a step of no time can
        // still be left through its conditions.
        if (remaining <= 0 || rate <= 0) return true;
        const float from = _current.time;
        const float to = from + remaining * rate;
        float at = 0;
        const Transition* exit = ExitTransition(_controller->compiled(), from, to, at);
        if (!exit) {
            // The time is written only after the events, and not when one of them interrupted the
            // step, since Play may have set a new time.
            if (!FireEvents(_current, from, to) || Interrupted(self, generation)) return false;
            _current.time = to;
            return true;
        }
        // Chosen before the events up to the exit point run; what their receivers set counts from
        // the next transition on.
        const Transition chosen = *exit;
        if (!FireEvents(_current, from, at) || Interrupted(self, generation)) return false;
        _current.time = at;
        // Converts the normalised distance back to seconds: 0.25 at a rate of 0.5 took 0.5
        // seconds. The clamp keeps rounding from leaving a negative rest.
        remaining = std::max(0.f, remaining - (at - from) / rate);
        Begin(chosen);
    }
    // Transitions kept firing: the rest of the step's time is dropped, the state holds.
    return true;
}

bool Animator::AdvancePlayback(Playback& p, float seconds) {
    const float from = p.time;
    const float to = from + std::max(0.f, seconds) * RateOf(p);
    const bool ok = FireEvents(p, from, to);
    // After a failure `p` may belong to a restarted or destroyed animator, so it is left alone.
    if (ok) p.time = to;
    return ok;
}

// Delivers the state's events between `from` and `to` in time order, leaving out `from` unless the
// state was just entered. False means the caller must stop.
bool Animator::FireEvents(Playback& p, float from, float to) {
    bool inclusive = p.atEntry;
    // Cleared before any receiver runs and even when there are no events, so entry counts once.
    p.atEntry = false;
    const AnimatorState& state = StateOf(p);
    // A step of no length still goes on at entry, which is how an event at exactly the start time
    // fires.
    if (state.events.empty() || to < from || (to == from && !inclusive)) return true;
    const bool loops = state.loop;
    if (loops && to - from > kMaxEventLoopsPerStep) {
        // A step from 0 to 100 delivers only the events after 36.
        from = to - kMaxEventLoopsPerStep;
        inclusive = false;
    }
    std::vector<std::pair<float, size_t>> due;
    for (size_t i = 0; i < state.events.size(); ++i) {
        const float e = std::clamp(state.events[i].time, 0.f, 1.f);
        if (!loops) {
            if ((e > from || (inclusive && e == from)) && e <= to) due.emplace_back(e, i);
            continue;
        }
        // Starts at the last occurrence at or before `from`, but not before the first loop. For an
        // event at 0.9 and from 1.95, floor(1.05) is 1: 1.9 is passed over and 2.9 is the next one
        // due.
        const double first = std::max(0.0, std::floor(static_cast<double>(from) - e));
        for (int n = 0; n <= static_cast<int>(kMaxEventLoopsPerStep) + 1; ++n) {
            const auto at = static_cast<float>(e + first + n);
            if (at > to) break;
            if (at > from || (inclusive && at == from)) due.emplace_back(at, i);
        }
    }
    // Sorting mixes the events of several loops into time order; being stable, it keeps list order
    // for equal times.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const Ref<Animator> self(this);
    const unsigned generation = _generation;
    const Ref<AnimatorController> controller = _controller;
    const int stateIndex = p.state;
    for (const auto& [at, index] : due) {
        // A copy, because the state info is filled in for this one delivery.
        AnimationEvent event = controller->states[stateIndex].events[index];
        Playback when = p;
        // Receivers see the event's own time rather than the end of the step.
        when.time = at;
        event.animatorStateInfo = InfoOf(when);
        // Deliver comes first, as it reports a destroyed animator. The controller is tested before
        // the next round indexes into it.
        if (!Deliver(event) || Interrupted(self, generation) || !controller) return false;
    }
    return true;
}

bool Animator::Deliver(const AnimationEvent& event) {
    const Ref<Animator> self(this);
    GameObject& go = gameObject();
    // Collected before any handler runs, since a handler may add or remove components; a receiver
    // destroyed meanwhile is passed over.
    std::vector<Ref<Component>> receivers;
    for (size_t i = 0; i < go.componentCount(); ++i)
        if (dynamic_cast<AnimationEventHandler*>(&go.componentAt(i))) receivers.emplace_back(&go.componentAt(i));
    bool handled = false;
    // The call stands to the left of `|| handled`, so later receivers still get an event that an
    // earlier one has handled.
    for (const Ref<Component>& receiver : receivers) {
        if (auto* handler = dynamic_cast<AnimationEventHandler*>(receiver.get()))
            handled = handler->OnAnimationEvent(event) || handled;
        // Must come before the warning below, which uses members.
        if (!self) return false;
    }
    if (!handled)
        WarnOnce(StringToHash(event.functionName),
                 "AnimationEvent '" + event.functionName + "' on state '" + event.animatorStateInfo.name +
                     "' has no receiver.");
    return true;
}

void Animator::Advance(float deltaTime) {
    if (!isActiveAndEnabled()) return;
    const Compiled* c = Bound();
    // StateOf does not check its index, so a controller without a usable state ends here.
    if (!c || c->defaultState < 0 || _current.state < 0) return;
    // Negative time or speed counts as 0. After a false result the animator may be gone, so no
    // pose is written.
    if (!Step(std::max(0.f, deltaTime) * std::max(0.f, _speed))) return;
    WritePose();
}

// ---- Pose --------------------------------------------------------------------------------------------

const std::vector<Ref<GameObject>>& Animator::BindingsOf(const AnimationClip& clip) {
    // The cast is there because Ref takes a pointer to non-const; the clip is not changed.
    const Ref<AnimationClip> ref(const_cast<AnimationClip*>(&clip));
    for (const auto& [bound, objects] : _bindings)
        if (bound == ref) return objects;
    // Looked up once per clip and kept until StartOver, so objects added under a path later are
    // found only after a rebind.
    _bindings.emplace_back(ref, clip.Bind(gameObject()));
    return _bindings.back().second;
}

void Animator::SamplePlayback(const Playback& p, float weight) {
    const AnimationClip* clip = StateOf(p).clip.get();
    if (!clip || weight <= 0) return;
    // At time 2.25 a looping state samples a quarter of the clip, while one that does not loop
    // holds its end.
    const float fraction = Loops(p) ? p.time - std::floor(p.time) : std::clamp(p.time, 0.f, 1.f);
    // Scaled by the clip's own length, so a state with a length of its own stretches the clip:
    // halfway through a 2 second state, a 0.5 second clip is sampled at 0.25.
    clip->Sample(fraction * clip->length(), BindingsOf(*clip), _pose, weight);
}

void Animator::WritePose() {
    // 0.1 seconds into a 0.4 second fade, w is 0.25, so the current state weighs 0.75 and the next
    // 0.25. A property that only one of the clips animates still gets its full value, because the
    // pose divides by the gathered weight.
    const float w = _inTransition && _transitionDuration > 0 ? _transitionElapsed / _transitionDuration : 0.f;
    SamplePlayback(_current, 1 - w);
    if (_inTransition) SamplePlayback(_next, w);
    // Applied once, after both samples, so that the two weights meet in the same entries.
    _pose.Apply();
}

}  // namespace Engine
