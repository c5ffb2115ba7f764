/*
 * Runs a pool of components through its life cycle: filling in advance, handing out, taking back
 * and terminating. The pool clones a template under a parent unless a generator function is given,
 * and each pooled object knows its pool so that it can return itself. Count covers the objects the
 * pool still keeps track of, InactiveCount those waiting. Objects destroyed from outside are
 * dropped when they are returned.
 */
#include "studio/util/ObjectPool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util {
namespace {

// The smallest component a pool can manage: the pool sets the back pointer, which does not own the
// pool, and the life-cycle hooks do nothing.
class Bullet : public Engine::Component, public IPoolObject {
public:
    IPoolBase* OwnPool() const override { return _pool; }
    void SetOwnPool(IPoolBase* pool) override { _pool = pool; }
    void OnGenerate() override {}
    void OnGet() override {}
    void OnReturn() override {}
    void OnTerminate() override {}

    // Done flying: back to the pool that made it.
    void Land() { _pool->Return(static_cast<IPoolObject*>(this)); }

    int damage = 1;
    template <class A>
    void Serialize(A& a) {
        // Only damage is serialized; the pool pointer is left out because it belongs to one
        // instance.
        a.Field("damage", damage);
    }

private:
    IPoolBase* _pool = nullptr;
};

class ObjectPoolTest : public RuntimeFixture {
protected:
    void SetUp() override {
        // The type is registered before the runtime starts, and objects can be created only after
        // that.
        Register<Bullet>("Bullet");
        rt();
        bulletTemplate = Engine::GameObject::Create("Bullet")->AddComponent<Bullet>();
        // Differs from the default of 1, so a clone with 7 proves that the value was copied.
        bulletTemplate->damage = 7;
        parent = &Engine::GameObject::Create("Bullets")->transform();
    }

    Engine::Ref<Bullet> bulletTemplate;
    Engine::Transform* parent = nullptr;
};

TEST_F(ObjectPoolTest, ClonesTheTemplateUnderTheParentKeepingItsName) {
    std::vector<int> initialized;
    // The last argument fills the pool at construction, and the callback runs once per new clone,
    // after the template's values have arrived.
    ObjectPool<Bullet> pool(bulletTemplate, parent, [&](Bullet& clone) { initialized.push_back(clone.damage); }, 2);

    ASSERT_EQ(pool.InactiveCount(), 2);
    EXPECT_EQ(initialized, (std::vector<int>{7, 7}));
    EXPECT_EQ(parent->childCount(), 2u);
    for (const Engine::Ref<Bullet>& bullet : pool.GetInactives()) {
        // Cloning normally adds "(Clone)" to the name; the pool puts the template's name back.
        EXPECT_EQ(bullet->name(), "Bullet");
        EXPECT_EQ(bullet->transform().parent(), parent);
        EXPECT_FALSE(bullet->gameObject().activeSelf()) << "waiting objects are switched off";
        EXPECT_EQ(bullet->OwnPool(), &pool);
    }
}

TEST_F(ObjectPoolTest, ReturnedObjectsAreSwitchedOffOnlyWhileInactiveObjectHolds) {
    ObjectPool<Bullet> pool(bulletTemplate, parent, 2);
    const Engine::Ref<Bullet> kept = pool.Get(false);
    const Engine::Ref<Bullet> other = pool.Get(false);
    // Both are switched on by hand, so their later state shows what the return did.
    kept->gameObject().SetActive(true);
    other->gameObject().SetActive(true);

    kept->Land();
    // The setting is read at the moment of return: the first object is already off and the second
    // stays on, yet both count as waiting.
    pool.SetInactiveObject(false);
    other->Land();

    EXPECT_EQ(pool.InactiveCount(), 2);
    EXPECT_FALSE(kept->gameObject().activeSelf());
    EXPECT_TRUE(other->gameObject().activeSelf());
}

TEST_F(ObjectPoolTest, TerminatingDestroysTheObject) {
    ObjectPool<Bullet> pool(bulletTemplate, nullptr, 1);
    const Engine::Ref<Bullet> bullet = pool.Get(false);

    pool.Terminate(bullet);
    // Destruction takes effect with the next frame; only then does the reference test as false.
    Frames(1);

    EXPECT_FALSE(bullet);
    EXPECT_EQ(pool.Count(), 0);
}

TEST_F(ObjectPoolTest, AnObjectDestroyedWhileHandedOutIsNotReused) {
    ObjectPool<Bullet> pool(bulletTemplate, parent, 1);
    const Engine::Ref<Bullet> bullet = pool.Get(false);
    Engine::Object::DestroyImmediate(&bullet->gameObject());

    // The reference is already dead, so the pool forgets the object instead of storing it, and the
    // count drops from 1 to 0. The next Get has to make a new one.
    pool.Return(bullet);

    EXPECT_EQ(pool.Count(), 0);
    const Engine::Ref<Bullet> fresh = pool.Get(false);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, bullet);
    EXPECT_TRUE(errors().empty());
}

TEST_F(ObjectPoolTest, ADestroyedTemplateGivesNothing) {
    // Nothing is made in advance, so Get must turn to the template, which is gone. The failed
    // attempt must not raise the count.
    ObjectPool<Bullet> pool(bulletTemplate, parent, 0);
    Engine::Object::DestroyImmediate(&bulletTemplate->gameObject());

    EXPECT_FALSE(pool.Get(true));
    EXPECT_EQ(pool.Count(), 0);
}

TEST_F(ObjectPoolTest, ACustomGeneratorReplacesCloning) {
    int generated = 0;
    ObjectPool<Bullet> pool(
        bulletTemplate,
        [&](const Engine::Ref<Bullet>& origin) {
            ++generated;
            return Engine::Ref<Bullet>(Engine::Object::Instantiate<Bullet>(*origin));
        },
        3);

    EXPECT_EQ(generated, 3);
    // The pool leaves the name alone when a generator made the object, so the suffix from
    // Instantiate remains.
    EXPECT_EQ(pool.GetInactives().front()->name(), "Bullet(Clone)");
}

}  // namespace
}  // namespace Quillfern::Util
