/*
 * Covers two guarantees about things that vanish while still referred to: an event can be changed
 * by its own handlers during Invoke, and a Ref turns empty once its object is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

TEST(EventTest, InvokeWalksASnapshotSoHandlersMayDetach) {
    Event<int> event;
    std::vector<std::string> seen;
    Connection second;
    Connection first = event.Add([&](int v) {
        seen.push_back("first" + std::to_string(v));
        event.Remove(first);
        event.Remove(second);
        event.Add([&](int w) { seen.push_back("late" + std::to_string(w)); });
    });
    second = event.Add([&](int v) { seen.push_back("second" + std::to_string(v)); });
    event.Invoke(1);
    event.Invoke(2);
    // During Invoke(1) the first handler removes both itself and the second, yet the second still
    // runs from the snapshot. The handler added meanwhile waits for Invoke(2).
    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "second1", "late2"}));
    event.Clear();
    EXPECT_TRUE(event.Empty());
}

class RefTest : public RuntimeFixture {};

TEST_F(RefTest, RefsReadEmptyOnceTheObjectIsGoneAndSlotsAreNotConfused) {
    rt();
    GameObject* a = GameObject::Create("a");
    Ref<GameObject> ra(a);
    Ref<Transform> rt_(&a->transform());
    Ref<Object> asObject = ra;
    EXPECT_TRUE(ra == asObject);
    Object::DestroyImmediate(a);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rt_);
    EXPECT_TRUE(ra == nullptr);
    // The freed slot is reused by the next object; the old handle must not see it.
    GameObject* b = GameObject::Create("b");
    EXPECT_FALSE(ra);
    EXPECT_EQ(Ref<GameObject>(b)->name(), "b");
    // Casting a live reference to a type the object does not have gives an empty Ref.
    EXPECT_FALSE(RefCast<Transform>(Ref<Object>(b)));
}
