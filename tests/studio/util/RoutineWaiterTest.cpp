/*
 * Checks a one-pass gate for routines by the frame in which each waiting routine gets through.
 * StartWait starts Pass on a host component, Pass awaits the shared waiter and stores the frame
 * number in its slot, and the tests read the slots between Signal and Frames calls. A slot still
 * at -1 has not been let through.
 */
#include "studio/util/RoutineWaiter.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util {
namespace {

class Host : public Engine::Component {};

class RoutineWaiterTest : public RuntimeFixture {
protected:
    // Starts a routine that passes the waiter once and records the frame it passed in.
    void StartWait(int slot) {
        if (!host) host = Engine::GameObject::Create("Host")->AddComponent<Host>();
        host->StartRoutine(Pass(slot));
    }

    Engine::Routine Pass(int slot) {
        co_await waiter.Wait();
        passed[slot] = Engine::Time::frameCount();
    }

    RoutineWaiter waiter;
    Host* host = nullptr;
    int64_t passed[3] = {-1, -1, -1};
};

TEST_F(RoutineWaiterTest, FreshWaiterPassesOnceThenHoldsUntilSignalled) {
    rt();
    EXPECT_FALSE(waiter.isWait());
    StartWait(0);
    EXPECT_EQ(passed[0], 0);
    EXPECT_TRUE(waiter.isWait());

    StartWait(1);
    Frames(3);
    EXPECT_EQ(passed[1], -1);
    waiter.Signal();
    Frames(1);
    EXPECT_EQ(passed[1], 4);
    EXPECT_TRUE(waiter.isWait());
}

TEST_F(RoutineWaiterTest, SignalBeforeTheWaitLetsExactlyTheNextOneThrough) {
    rt();
    StartWait(0);
    // Slot 0 used up the initial pass, and these two signals count as one: slot 1 passes in frame
    // 0 while slot 2 stays held.
    waiter.Signal();
    waiter.Signal();
    StartWait(1);
    StartWait(2);
    Frames(2);
    EXPECT_EQ(passed[1], 0);
    EXPECT_EQ(passed[2], -1);
}

TEST_F(RoutineWaiterTest, OneSignalReleasesOneOfSeveralWaiting) {
    rt();
    StartWait(0);
    StartWait(1);
    StartWait(2);
    waiter.Signal();
    // The signal lets slot 1 through in frame 1 and the gate closes again, so the second frame
    // does not release slot 2.
    Frames(2);
    EXPECT_EQ(passed[1], 1);
    EXPECT_EQ(passed[2], -1);
}

}  // namespace
}  // namespace Quillfern::Util
