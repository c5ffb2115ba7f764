/*
 * Drives an object pool through filling, handing out, returning, resizing and terminating, and
 * checks both its counts and its notifications. The pool's hooks and the items' own callbacks
 * write to one shared journal, so a single list shows how the two interleave. Tests call `Take` to
 * empty that journal after their setup, which leaves just the events of the step under test. Items
 * are numbered from 1 in the order they are made, and those numbers identify them in the expected
 * entries.
 */
#include "studio/util/PoolBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util {
namespace {

using Journal = std::vector<std::string>;

// A pooled object that writes its notifications, numbered in the order it was made.
class Item : public IPoolObject {
public:
    Item(int id, Journal& journal) : id(id), _journal(journal) {}

    IPoolBase* OwnPool() const override { return _pool; }
    void SetOwnPool(IPoolBase* pool) override { _pool = pool; }
    // The entry is written before the throw, so the journal also shows a notification that failed.
    void OnGenerate() override {
        Write("Generate");
        if (throwOnGenerate) throw std::runtime_error("item broke while generating");
    }
    void OnGet() override { Write("Get"); }
    void OnReturn() override { Write("Return"); }
    void OnTerminate() override {
        Write("Terminate");
        if (throwOnTerminate) throw std::runtime_error("item broke while terminating");
    }

    const int id;
    bool throwOnGenerate = false;
    bool throwOnTerminate = false;

private:
    void Write(const std::string& event) { _journal.push_back("item" + std::to_string(id) + "." + event); }

    Journal& _journal;
    IPoolBase* _pool = nullptr;
};

using ItemPtr = std::shared_ptr<Item>;

class JournalPool : public PoolBase<ItemPtr> {
public:
    // The terminator stores the item in `terminated`, which keeps it alive after it has left the
    // pool, so that tests can still inspect it.
    JournalPool(Journal& journal, Generator generator, int capacity)
        : PoolBase(nullptr, std::move(generator), [this](const ItemPtr& item) { terminated.push_back(item); }),
          _journal(journal) {
        // Filling has to wait for this body: while the base constructor runs, virtual calls don't
        // reach the overrides below, and `terminated` and `_journal` don't exist yet.
        Fill(capacity);
    }

    std::vector<ItemPtr> terminated;

protected:
    void OnGenerate(const ItemPtr& item) override { Write("Generate", item); }
    void OnGet(const ItemPtr& item) override { Write("Get", item); }
    void OnReturn(const ItemPtr& item) override { Write("Return", item); }
    void OnTerminate(const ItemPtr& item) override { Write("Terminate", item); }

private:
    void Write(const std::string& event, const ItemPtr& item) {
        _journal.push_back("pool." + event + "(" + std::to_string(item->id) + ")");
    }

    Journal& _journal;
};

class PoolBaseTest : public RuntimeFixture {
protected:
    void SetUp() override { rt(); }

    std::unique_ptr<JournalPool> MakePool(int capacity) {
        return std::make_unique<JournalPool>(journal, [this](const ItemPtr&) { return Make(); }, capacity);
    }
    ItemPtr Make() {
        auto item = std::make_shared<Item>(++made, journal);
        // `breakNext` is read when an item is made, so setting it later has no effect on existing
        // items.
        item->throwOnGenerate = breakNext;
        return item;
    }
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
    int made = 0;
    bool breakNext = false;
};

TEST_F(PoolBaseTest, ConstructionFillsThePoolToCapacity) {
    auto pool = MakePool(2);

    EXPECT_EQ(pool->Capacity(), 2);
    EXPECT_EQ(pool->InactiveCount(), 2);
    EXPECT_EQ(pool->ActiveCount(), 0);
    EXPECT_EQ(pool->EmptyCount(), 0);
    // A new item passes through the return events on its way to the waiting ones. At each step the
    // pool's hook runs before the item's callback.
    EXPECT_EQ(Take(), (Journal{"pool.Generate(1)", "item1.Generate", "pool.Return(1)", "item1.Return",
                               "pool.Generate(2)", "item2.Generate", "pool.Return(2)", "item2.Return"}));
    for (const ItemPtr& item : pool->GetInactives()) EXPECT_EQ(item->OwnPool(), pool.get());
}

TEST_F(PoolBaseTest, AFullPoolGivesNothingUnlessAllowedToGrow) {
    auto pool = MakePool(3);
    // The results can be dropped because the pool keeps its own pointer to an item that is handed
    // out.
    for (int i = 0; i < 3; ++i) ASSERT_NE(pool->Get(false), nullptr);
    Take();

    EXPECT_EQ(pool->Get(false), nullptr);
    const ItemPtr grown = pool->Get(true);

    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->id, 4);
    EXPECT_EQ(pool->Capacity(), 4);
    EXPECT_EQ(pool->AvailableCount(), 0);
    // An item made on demand goes straight from Generate to Get, without the Return events seen
    // when filling.
    EXPECT_EQ(Take(), (Journal{"pool.Generate(4)", "item4.Generate", "pool.Get(4)", "item4.Get"}));
}

TEST_F(PoolBaseTest, GetHandsOutTheMostRecentlyReturnedItem) {
    auto pool = MakePool(3);
    const ItemPtr a = pool->Get(false);
    const ItemPtr b = pool->Get(false);
    pool->Return(a);
    pool->Return(b);

    // Last in, first out: b was returned after a, so b comes back first, and the third item stays
    // untouched beneath them.
    EXPECT_EQ(pool->Get(false), b);
    EXPECT_EQ(pool->Get(false), a);
}

TEST_F(PoolBaseTest, ReturnActsOnceAndOnlyOnItemsHandedOut) {
    auto pool = MakePool(2);
    const ItemPtr item = pool->Get(false);
    // The pool handed out item 2, the last one made, so the one still waiting is item 1.
    const ItemPtr waiting = pool->GetInactives().front();
    Take();

    pool->Return(item);
    pool->Return(item);
    pool->Return(waiting);
    pool->Return(std::make_shared<Item>(99, journal));
    pool->Return(ItemPtr{});

    // Five calls leave a single pair of events. The second return of the same item, an item that
    // is already waiting, a stranger and a null pointer are ignored without an error.
    EXPECT_EQ(Take(), (Journal{"pool.Return(2)", "item2.Return"}));
    EXPECT_EQ(pool->InactiveCount(), 2);
}

TEST_F(PoolBaseTest, AnItemReachesItsPoolThroughOwnPool) {
    auto pool = MakePool(2);
    const ItemPtr item = pool->Get(false);
    IPoolBase* own = item->OwnPool();
    Item stranger(99, journal);

    // Through the untyped interface an item can be named by its raw base pointer or by its shared
    // pointer. An argument of an unrelated type is simply not contained.
    EXPECT_TRUE(own->Contains(static_cast<IPoolObject*>(item.get())));
    EXPECT_TRUE(own->Contains(item));
    EXPECT_FALSE(own->Contains(static_cast<IPoolObject*>(&stranger)));
    EXPECT_FALSE(own->Contains(std::string("not an item")));

    own->Return(static_cast<IPoolObject*>(item.get()));
    EXPECT_EQ(pool->ActiveCount(), 0);
    // One count is the local `item`, the other the pool's. Returning by raw pointer must lead back
    // to that existing shared pointer, since a second owner made from the raw pointer would delete
    // the item twice.
    EXPECT_EQ(item.use_count(), 2) << "the pool keeps its own owning pointer";
    own->Terminate(item.get());
    EXPECT_FALSE(pool->Contains(item));
    EXPECT_EQ(item->OwnPool(), nullptr);
}

TEST_F(PoolBaseTest, TerminateTakesTheItemOutWithTheEventsItsStateCallsFor) {
    auto pool = MakePool(2);
    const ItemPtr active = pool->Get(false);
    const ItemPtr inactive = pool->GetInactives().front();
    Take();

    pool->Terminate(active);
    pool->Terminate(inactive);
    pool->Terminate(std::make_shared<Item>(99, journal));

    // An item that is handed out is first returned and then terminated, while a waiting one gets
    // just the Terminate events. The stranger leaves no trace.
    EXPECT_EQ(Take(), (Journal{"pool.Return(2)", "item2.Return", "pool.Terminate(2)", "item2.Terminate",
                               "pool.Terminate(1)", "item1.Terminate"}));
    EXPECT_EQ(pool->terminated, (std::vector<ItemPtr>{active, inactive}));
    EXPECT_EQ(pool->Count(), 0);
    // Terminating frees places but does not shrink the pool.
    EXPECT_EQ(pool->Capacity(), 2);
}

TEST_F(PoolBaseTest, ReturnAllAndClear) {
    auto pool = MakePool(3);
    pool->Get(false);
    pool->Get(false);
    Take();

    pool->ReturnAll();
    EXPECT_EQ(pool->ActiveCount(), 0);
    EXPECT_EQ(pool->InactiveCount(), 3);
    // Items 3 and 2 were handed out. Counting the entries instead of comparing the list leaves the
    // order of the two returns open, and the total of 4 rules out events for the waiting item 1.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "pool.Return(3)"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "pool.Return(2)"), 1);
    EXPECT_EQ(journal.size(), 4u);

    const ItemPtr handedOut = pool->Get(false);
    Take();
    pool->Clear(true);
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_EQ(pool->Capacity(), 3);
    EXPECT_EQ(pool->terminated.size(), 3u);
    EXPECT_EQ(journal.front(), "pool.Return(" + std::to_string(handedOut->id) + ")");
    // Pool entries end in ")", so this counts the items' own Return entries: one, for the item
    // that was handed out.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& e) { return e.ends_with("Return"); }), 1);
}

TEST_F(PoolBaseTest, ShrinkingTerminatesWaitingItemsButNeverHandedOutOnes) {
    auto pool = MakePool(10);
    const ItemPtr a = pool->Get(false);
    const ItemPtr b = pool->Get(false);

    // Of 10 items 2 are handed out and 8 wait. Getting down to 5 terminates 5 of the waiting ones
    // and leaves 3.
    pool->Resize(5, true);

    EXPECT_EQ(pool->Capacity(), 5);
    EXPECT_EQ(pool->ActiveCount(), 2);
    EXPECT_EQ(pool->InactiveCount(), 3);
    EXPECT_EQ(pool->terminated.size(), 5u);
    for (const ItemPtr& item : pool->terminated) EXPECT_EQ(item->OwnPool(), nullptr);

    pool->Resize(1, false);
    EXPECT_EQ(pool->Capacity(), 5) << "below the handed-out count";
}

TEST_F(PoolBaseTest, ResizeRefusesCapacitiesOutOfRange) {
    auto pool = MakePool(1);

    // `Limit` is below the largest int, so adding 1 doesn't overflow. Too large a capacity is
    // logged and ignored, whereas a negative one throws.
    pool->Resize(PoolBase<ItemPtr>::Limit + 1, false);
    EXPECT_EQ(errors(), (std::vector<std::string>{"Resize : capacity greater than Limit(2147483592/2147483591)"}));
    EXPECT_EQ(pool->Capacity(), 1);

    try {
        pool->Resize(-1, false);
        FAIL() << "a negative capacity must throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "capacity");
    }
}

TEST_F(PoolBaseTest, MissingGeneratorOrTerminatorThrows) {
    // Adds no `Fill`, so an exception can come from the base constructor's argument checks alone.
    struct Bare : PoolBase<ItemPtr> {
        Bare(Generator g, Terminator t) : PoolBase(nullptr, std::move(g), std::move(t)) {}
    };
    const auto generator = [](const ItemPtr&) { return ItemPtr{}; };
    const auto terminator = [](const ItemPtr&) {};
    struct Case {
        Bare::Generator generator;
        Bare::Terminator terminator;
        const char* message;
    };
    // The row with both missing fixes the order of the checks: the generator is tested first.
    for (const Case& c : {Case{nullptr, terminator, "PoolBase : generator is null"},
                          Case{generator, nullptr, "PoolBase : terminator is null"},
                          Case{nullptr, nullptr, "PoolBase : generator is null"}}) {
        try {
            Bare pool(c.generator, c.terminator);
            ADD_FAILURE() << "expected: " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(PoolBaseTest, FailedGenerationsLeaveNothingBehind) {
    int calls = 0;
    JournalPool pool(
        journal,
        [&](const ItemPtr&) -> ItemPtr {
            // Three ways to fail, one for each `Get` below: the generator throws, it returns null,
            // or the item it made throws in its own `OnGenerate`.
            switch (++calls) {
                case 1: throw std::runtime_error("generator broke");
                case 2: return nullptr;
                default: return Make();
            }
        },
        0);
    // Setting this after construction is early enough, because a capacity of 0 makes no items up
    // front.
    breakNext = true;

    EXPECT_EQ(pool.Get(true), nullptr);
    EXPECT_EQ(pool.Get(true), nullptr);
    EXPECT_EQ(pool.Get(true), nullptr);

    EXPECT_EQ(pool.Count(), 0);
    // The null result is not logged, hence two messages for three failures.
    EXPECT_EQ(errors(), (std::vector<std::string>{"generator broke", "item broke while generating"}));
    EXPECT_EQ(pool.terminated.size(), 1u) << "the item that broke while generating";
    EXPECT_EQ(pool.terminated.front()->OwnPool(), nullptr);
}

TEST_F(PoolBaseTest, AnItemFailingToTerminateIsStillTerminated) {
    auto pool = MakePool(1);
    const ItemPtr item = pool->GetInactives().front();
    item->throwOnTerminate = true;

    pool->Terminate(item);

    // The exception is logged and goes no further, so the terminator still receives the item and
    // its link to the pool is cleared.
    EXPECT_EQ(errors(), (std::vector<std::string>{"item broke while terminating"}));
    EXPECT_EQ(pool->terminated, (std::vector<ItemPtr>{item}));
    EXPECT_EQ(item->OwnPool(), nullptr);
}

TEST_F(PoolBaseTest, PrepareGrowsOnlyWhenAllowed) {
    auto pool = MakePool(2);

    pool->Prepare(3, false);
    EXPECT_EQ(pool->Count(), 2);
    // The number counts items to add, not a total to reach: 2 waiting plus 3 gives 5.
    pool->Prepare(3, true);
    EXPECT_EQ(pool->Capacity(), 5);
    EXPECT_EQ(pool->InactiveCount(), 5);
}

TEST(PoolBaseOptimalCapacity, IsAPowerOfTwoOfAtLeastFourUpToTheLimit) {
    struct Case {
        int count, expected;
    };
    // The power of two after 1 << 30 doesn't fit an int, so one more than that gives `Limit`
    // instead. Small counts are raised to 4.
    for (const Case& c : {Case{0, 4}, Case{2, 4}, Case{4, 4}, Case{5, 8}, Case{8, 8}, Case{9, 16},
                          Case{1 << 30, 1 << 30}, Case{(1 << 30) + 1, PoolBase<ItemPtr>::Limit},
                          Case{PoolBase<ItemPtr>::Limit, PoolBase<ItemPtr>::Limit}})
        EXPECT_EQ(PoolBase<ItemPtr>::OptimalCapacity(c.count), c.expected) << c.count;
}

}  // namespace
}  // namespace Quillfern::Util
