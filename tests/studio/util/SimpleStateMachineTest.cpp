/*
 * Runs a keyed state machine over states that write each hook call to a journal, so the order of
 * calls can be compared as a list of strings. SetUp starts the runtime, creates the component that
 * owns the routines, and puts Ready and Play both in the set passed to Init and in a map of the
 * fixture's own. The machine works on the caller's set itself, and the map keeps the states
 * reachable after Release has emptied that set. Take() empties the journal, so a check sees just
 * the calls made since the previous one.
 */
#include "studio/util/SimpleStateMachine.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/RoutineWait.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util::SimpleFSM {
namespace {

enum class Key { Ready, Play, Result };

// Declared in the namespace of Key so that argument-dependent lookup can find it from template
// code. The log then shows "Ready" where Bare shows a number.
std::string ToString(Key key) {
    switch (key) {
        case Key::Ready: return "Ready";
        case Key::Play: return "Play";
        case Key::Result: return "Result";
    }
    return "?";
}

// A key without a ToString: the log falls back to its number.
enum class Bare { Zero, One, Two };

// An empty any becomes "-". Any other type than bool makes any_cast throw std::bad_any_cast, so
// the tests pass a bool or {}.
std::string Text(const std::any& param) {
    if (!param.has_value()) return "-";
    return std::any_cast<bool>(param) ? "true" : "false";
}

// Writes every hook call to a journal shared by all states of a test.
class JournalState : public SimpleState<Key> {
public:
    JournalState(Key key, std::vector<std::string>& journal) : _key(key), _journal(journal) {}

    Key StateKey() const override { return _key; }

    // Called last in Start_, after the journal line, so a transition made from it is journalled
    // behind the Start entry.
    std::function<void()> onStart;

protected:
    void Init_(std::any initParam) override { Write("Init(" + Text(initParam) + ")"); }
    void Release_() override { Write("Release"); }
    void Start_(Key preStateKey, std::any startParam) override {
        Write("Start(" + ToString(preStateKey) + ", " + Text(startParam) + ")");
        if (onStart) onStart();
    }
    void Finish_(Key nextStateKey) override { Write("Finish(" + ToString(nextStateKey) + ")"); }
    void Update_() override { Write("Update"); }

private:
    void Write(const std::string& line) { _journal.push_back(ToString(_key) + "." + line); }

    Key _key;
    std::vector<std::string>& _journal;
};

class BareState : public SimpleState<Bare> {
public:
    Bare StateKey() const override { return Bare::Zero; }
};

class Owner : public Engine::Component {};

// Counts 1 as soon as it is started and 1 more for each frame it is resumed in. It never ends by
// itself, so the pointer must stay valid for as long as the routine can still be resumed.
Engine::Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await Engine::RoutineWait::NextFrame();
    }
}

class SimpleStateMachineTest : public RuntimeFixture {
protected:
    void SetUp() override {
        rt();
        owner = Engine::GameObject::Create("StateOwner")->AddComponent<Owner>();
        for (Key key : {Key::Ready, Key::Play}) {
            auto state = std::make_shared<JournalState>(key, journal);
            states[key] = state;
            (*set)[key] = state;
        }
    }

    // The journal since the last call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    using Machine = SimpleStateMachine<Key>;
    // Members are destroyed in reverse order, the machine first and the journal last, so the
    // journal is still there while the states that refer to it go away.
    std::vector<std::string> journal;
    std::map<Key, std::shared_ptr<JournalState>> states;
    std::shared_ptr<Machine::StateSet> set = std::make_shared<Machine::StateSet>();
    Engine::Ref<Engine::Component> owner;
    Machine machine;
};

TEST_F(SimpleStateMachineTest, InitBindsEveryStateInKeyOrderWithoutStartingOne) {
    machine.Init(set, owner, true);

    EXPECT_TRUE(machine.IsInited());
    // Each state is released before it is initialised, even on its first binding, so Release_ must
    // cope with a state that was never initialised.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Ready.Release", "Ready.Init(true)", "Play.Release",
                                                "Play.Init(true)"}));
    EXPECT_EQ(machine.CurrentState(), nullptr);
    // With nothing started the key reads as Ready, the enumeration's zero value. Only the null
    // CurrentState() tells this apart from a running Ready state.
    EXPECT_EQ(machine.CurrentStateKey(), Key::Ready);
    machine.Update();
    EXPECT_TRUE(Take().empty());
}

TEST_F(SimpleStateMachineTest, TransitionsFinishTheOldStateThenStartTheNewWithThePreviousKey) {
    machine.Init(set, owner, {});
    Take();

    machine.ChangeState(Key::Ready, {});
    // The first start also gets Ready as its previous key, although no state ran before it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Ready.Start(Ready, -)"}));
    machine.ChangeState(Key::Play, true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Ready.Finish(Play)", "Play.Start(Ready, true)"}));
    EXPECT_EQ(machine.CurrentState(), states[Key::Play]);
    EXPECT_EQ(machine.CurrentStateKey(), Key::Play);
    machine.Update();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Play.Update"}));
}

TEST_F(SimpleStateMachineTest, ChangingToTheCurrentKeyRestartsTheState) {
    machine.Init(set, owner, {});
    machine.ChangeState(Key::Play, {});
    Take();

    // There is no shortcut for an unchanged key: the state is finished and started again, with
    // itself as both next and previous key.
    machine.ChangeState(Key::Play, false);

    EXPECT_EQ(Take(), (std::vector<std::string>{"Play.Finish(Play)", "Play.Start(Play, false)"}));
}

TEST_F(SimpleStateMachineTest, AStateAskingForATransitionGetsItBeforeItsHookReturns) {
    machine.Init(set, owner, {});
    // The transition is made from inside Ready's own start hook, so ChangeState is entered a
    // second time before the first call has returned.
    states[Key::Ready]->onStart = [this] { states[Key::Ready]->ChangeState(Key::Play, true); };
    Take();

    machine.ChangeState(Key::Ready, {});

    EXPECT_EQ(Take(), (std::vector<std::string>{"Ready.Start(Ready, -)", "Ready.Finish(Play)",
                                                "Play.Start(Ready, true)"}));
    EXPECT_EQ(machine.CurrentStateKey(), Key::Play);
}

TEST_F(SimpleStateMachineTest, UnusableTargetsAreLoggedAndKeepTheCurrentState) {
    (*set)[Key::Result] = nullptr;
    // The null entry for Result neither stops Init nor logs anything; it matters only once it is
    // the target of a change.
    machine.Init(set, owner, {});
    machine.ChangeState(Key::Play, {});
    // Erasing from the caller's set after Init takes Ready away from the machine as well, because
    // both hold the same set. A missing entry and a null entry log different messages.
    set->erase(Key::Ready);
    Take();

    machine.ChangeState(Key::Ready, {});
    machine.ChangeState(Key::Result, {});

    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: Ready",
                            "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: Result",
                        }));
    // Play did not even get its Finish call: the target is checked before the current state is
    // touched.
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(machine.CurrentStateKey(), Key::Play);
}

TEST_F(SimpleStateMachineTest, KeysWithoutToStringAreLoggedByNumber) {
    SimpleStateMachine<Bare> bare;
    auto bareSet = std::make_shared<SimpleStateMachine<Bare>::StateSet>();
    (*bareSet)[Bare::Zero] = std::make_shared<BareState>();
    bare.Init(bareSet, owner, {});

    bare.ChangeState(Bare::Two, {});

    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: 2"}));
}

TEST_F(SimpleStateMachineTest, ReleaseUnbindsEveryStateWithoutFinishingTheRunningOne) {
    machine.Init(set, owner, {});
    machine.ChangeState(Key::Ready, {});
    Take();

    machine.Release();

    // Only Release is written, with no Ready.Finish before it, so cleanup that has to happen on
    // shutdown belongs in Release_.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Ready.Release", "Play.Release"}));
    EXPECT_FALSE(machine.IsInited());
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_TRUE(set->empty()) << "the caller's set is the one emptied";
    machine.ChangeState(Key::Ready, {});
    EXPECT_EQ(errors().back(), "[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.");
}

TEST_F(SimpleStateMachineTest, AReleasedStateCanNeitherTransitionNorRunRoutines) {
    machine.Init(set, owner, {});
    auto& state = *states[Key::Ready];
    int before = 0, after = 0;
    Engine::RoutineHandle held = state.StartRoutine(CountFrames(&before));
    machine.Release();
    Take();

    // Ignored without a log line; the two errors below come from the routine calls.
    state.ChangeState(Key::Play, {});
    const Engine::RoutineHandle started = state.StartRoutine(CountFrames(&after));
    const Engine::RoutineHandle kept = held;
    // The refused swap neither stops the held routine nor starts the new one. The body of
    // CountFrames has not run at all, so after stays 0.
    state.SwapRoutine(held, CountFrames(&after));

    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(started);
    EXPECT_EQ(held, kept) << "a refused swap leaves the handle alone";
    EXPECT_EQ(after, 0);
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "[SimpleFSM.SimpleState.StartRoutine] 루틴 소유자가 없어 지금은 루틴을 사용할 수 없습니다.",
                            "[SimpleFSM.SimpleState.SwapRoutine] 루틴 소유자가 없어 지금은 루틴을 사용할 수 없습니다.",
                        }));
    // Releasing a handle needs no owner, so a released state can still stop what it started
    // earlier.
    state.ReleaseRoutine(held);
    EXPECT_FALSE(held);
}

TEST_F(SimpleStateMachineTest, InitWithoutOwnerOrStatesBindsNothing) {
    // Each call lacks one of the two things Init needs. Both are refused before any state hears
    // Release or Init.
    machine.Init(set, nullptr, {});
    machine.Init(nullptr, owner, {});

    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(machine.IsInited());
    EXPECT_EQ(set->size(), 2u) << "a refused set is left alone";
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "[SimpleFSM.SimpleStateMachine.Init] 루틴 소유자가 없습니다. 상태들이 루틴을 실행하지 못할 수 있습니다.",
                            "[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.",
                        }));
}

TEST_F(SimpleStateMachineTest, StateRoutinesRunOnTheOwnerAndOutliveTheMachine) {
    machine.Init(set, owner, {});
    auto& state = *states[Key::Ready];
    int first = 0, second = 0;

    Engine::RoutineHandle handle = state.StartRoutine(CountFrames(&first));
    Frames(2);
    state.SwapRoutine(handle, CountFrames(&second));
    Frames(2);
    // 1 at the start plus 2 frames gives 3, and the swap ends the count there. The second routine
    // likewise counts 1 at the swap plus 2 frames.
    EXPECT_EQ(first, 3) << "started at once, stopped by the swap";
    EXPECT_EQ(second, 3);

    machine.Release();
    Frames(1);
    // The routine runs on the owner component, so it goes from 3 to 4 after Release. A state that
    // wants it stopped has to release the handle itself.
    EXPECT_EQ(second, 4) << "the machine does not stop its states' routines";
}

TEST_F(SimpleStateMachineTest, ReleasingOrSwappingInNothingStopsTheHeldRoutine) {
    machine.Init(set, owner, {});
    auto& state = *states[Key::Ready];
    int swapped = 0, released = 0;
    Engine::RoutineHandle swapHandle = state.StartRoutine(CountFrames(&swapped));
    Engine::RoutineHandle releaseHandle = state.StartRoutine(CountFrames(&released));

    // Swapping in an empty Routine stops the old one, starts nothing and clears the handle. Both
    // counters stay at 1, the step taken at the start.
    state.SwapRoutine(swapHandle, Engine::Routine{});
    state.ReleaseRoutine(releaseHandle);
    Frames(2);

    EXPECT_FALSE(swapHandle);
    EXPECT_FALSE(releaseHandle);
    EXPECT_EQ(swapped, 1);
    EXPECT_EQ(released, 1);
}

TEST_F(SimpleStateMachineTest, AStateOutlivingItsMachineAsksNobody) {
    auto machineOfItsOwn = std::make_unique<Machine>();
    machineOfItsOwn->Init(set, owner, {});
    machineOfItsOwn.reset();
    // Drops what Init and the machine's destruction may have written, so the check below sees only
    // the late ChangeState.
    Take();

    states[Key::Ready]->ChangeState(Key::Play, {});

    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace Quillfern::Util::SimpleFSM
