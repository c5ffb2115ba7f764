/*
 * Exercises the life cycle of a ManagerBase singleton: creation on first use, retry after a failed
 * set-up, release and a new engine. The instance lives in the engine's service registry, so Find
 * shows whether it exists without creating it, and the counters in CountingManager show which
 * hooks ran.
 */
#include "game/common/ManagerBase.h"

#include <gtest/gtest.h>

#include "tests/support/RuntimeFixture.h"

namespace Slime::Common {
namespace {

// Succeeds from the `failuresLeft`-th attempt on; counts the hooks.
class CountingManager : public ManagerBase<CountingManager> {
public:
    int inits = 0;
    int releases = 0;
    int failuresLeft = 0;
    int reentries = 0;

protected:
    // With failuresLeft at 2 the comparisons are 2 <= 0, 1 <= 0 and 0 <= 0, so the third attempt
    // is the first to succeed.
    bool OnInit() override {
        ++inits;
        // A manager whose set-up reaches its own accessor gets the instance, not a second OnInit.
        if (&Instance_() == this) ++reentries;
        return failuresLeft-- <= 0;
    }
    void OnRelease() override { ++releases; }
};

class ManagerBaseTest : public RuntimeFixture {};

TEST_F(ManagerBaseTest, InstanceIsCreatedOnFirstUseAndInitialisedOnce) {
    rt();
    EXPECT_EQ(rt().Services().Find<CountingManager>(), nullptr);
    CountingManager& first = CountingManager::Instance_();
    CountingManager::TryInit();
    EXPECT_EQ(&CountingManager::Instance_(), &first);
    EXPECT_TRUE(first.IsInited());
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(first.reentries, 1);
}

TEST_F(ManagerBaseTest, FailedInitIsRetriedByTheNextTryInit) {
    rt();
    // Get makes the instance without running OnInit, which leaves time to set failuresLeft before
    // the first attempt.
    CountingManager& manager = rt().Services().Get<CountingManager>();
    manager.failuresLeft = 2;
    CountingManager::TryInit();
    CountingManager::TryInit();
    EXPECT_FALSE(manager.IsInited());
    // Instance_() makes the third attempt itself, hence three inits after two calls to TryInit.
    EXPECT_TRUE(CountingManager::Instance_().IsInited());
    EXPECT_EQ(manager.inits, 3);
}

TEST_F(ManagerBaseTest, TryReleaseKeepsTheInstanceForTheNextTryInit) {
    rt();
    CountingManager::TryRelease();  // nothing to release yet: no instance is made
    EXPECT_EQ(rt().Services().Find<CountingManager>(), nullptr);

    CountingManager& manager = CountingManager::Instance_();
    CountingManager::TryRelease();
    EXPECT_FALSE(manager.IsInited());
    EXPECT_EQ(manager.releases, 1);
    CountingManager::TryInit();
    EXPECT_EQ(&CountingManager::Instance_(), &manager);
    EXPECT_TRUE(manager.IsInited());
    EXPECT_EQ(manager.inits, 2);
}

TEST_F(ManagerBaseTest, AFreshEngineInstanceStartsWithoutManagers) {
    rt();
    CountingManager::TryInit();
    CountingManager::TryRelease();
    Restart();
    rt();
    EXPECT_EQ(rt().Services().Find<CountingManager>(), nullptr);
    // Counts of 1 and 0 show a new object, as the old one had already been released once.
    EXPECT_EQ(CountingManager::Instance_().inits, 1);
    EXPECT_EQ(CountingManager::Instance_().releases, 0);
}

}  // namespace
}  // namespace Slime::Common
