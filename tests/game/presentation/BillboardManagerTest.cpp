/*
 * Checks that registered labels take on the camera's rotation each frame until they are dropped.
 * Tests create labels and a camera, register the labels with BillboardManager, run frames and
 * compare rotations. The manager uses the camera it is given or finds one by its tag, and release
 * and init decide whether it accepts labels at all.
 */
#include "game/presentation/BillboardManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "tests/support/RuntimeFixture.h"

namespace Slime::Ingame {
namespace {

using Engine::Quaternion;

class BillboardManagerTest : public RuntimeFixture {
protected:
    void SetUp() override { rt(); }

    static Engine::Transform* Label(const char* name) { return &Engine::GameObject::Create(name)->transform(); }
    static Engine::Camera* MainCamera(const Quaternion& rotation) {
        Engine::GameObject* go = Engine::GameObject::Create("Main Camera");
        // The tag lets the manager find this camera when SetCamera was not called.
        go->SetTag("MainCamera");
        go->transform().SetRotation(rotation);
        return go->AddComponent<Engine::Camera>();
    }
    // Labels copy the camera's rotation itself; they are not aimed at its position.
    static bool Faces(const Engine::Transform* label, const Quaternion& rotation) { return label->rotation() == rotation; }
};

TEST_F(BillboardManagerTest, KeysStartAtOneAndInvalidRequestsGetNone) {
    BillboardManager& billboards = BillboardManager::Instance_();
    // A refused null label uses up no key, so the next label still gets 1.
    EXPECT_EQ(billboards.Regist(nullptr), BillboardManager::INVALID_KEY);
    EXPECT_EQ(billboards.Regist(Label("A")), 1u);
    EXPECT_EQ(billboards.Regist(Label("B")), 2u);

    BillboardManager::TryRelease();
    // The reference can still be called after a release, but registering is refused until TryInit.
    EXPECT_EQ(billboards.Regist(Label("C")), BillboardManager::INVALID_KEY);
    EXPECT_EQ(billboards.Count(), 0u);
}

TEST_F(BillboardManagerTest, EntriesFaceTheCameraUntilDroppedByPredicateKeyOrDestruction) {
    BillboardManager& billboards = BillboardManager::Instance_();
    const Quaternion first = Quaternion::Euler(30, 45, 0);
    Engine::Camera* cam = MainCamera(first);
    billboards.SetCamera(cam);

    bool valid = true;
    Engine::Transform* byPredicate = Label("Predicate");
    Engine::Transform* byKey = Label("Key");
    Engine::Transform* byDestroy = Label("Destroyed");
    Engine::Transform* kept = Label("Kept");
    // The predicate captures valid by reference, so setting it to false later is what drops this
    // label.
    billboards.Regist(byPredicate, [&] { return valid; });
    const uint32_t key = billboards.Regist(byKey);
    billboards.Regist(byDestroy);
    billboards.Regist(kept);
    Frames(1);
    for (auto* label : {byPredicate, byKey, byDestroy, kept}) EXPECT_TRUE(Faces(label, first)) << label->name();

    valid = false;
    billboards.Unregist(key);
    Engine::Object::Destroy(&byDestroy->gameObject());
    // The three drops differ in kind, by predicate, by key and by destruction. After these frames
    // only one of four entries is left.
    Frames(2);
    EXPECT_EQ(billboards.Count(), 1u);

    const Quaternion second = Quaternion::Euler(10, -90, 0);
    // Turning the camera again tells the labels apart: the dropped ones stay at the first rotation
    // and the kept one follows. The destroyed label must not be touched any more.
    cam->transform().SetRotation(second);
    valid = true;  // dropped for good, even though the predicate holds again
    Frames(1);
    EXPECT_TRUE(Faces(byPredicate, first));
    EXPECT_TRUE(Faces(byKey, first));
    EXPECT_TRUE(Faces(kept, second));
}

TEST_F(BillboardManagerTest, WithoutACameraLabelsKeepTheirRotationUntilAMainCameraAppears) {
    BillboardManager& billboards = BillboardManager::Instance_();
    Engine::Transform* label = Label("Badge");
    label->SetRotation(Quaternion::Euler(0, 10, 0));
    billboards.Regist(label);
    // Frames without a camera neither turn the label nor drop its entry.
    Frames(90);
    EXPECT_TRUE(Faces(label, Quaternion::Euler(0, 10, 0)));

    const Quaternion facing = Quaternion::Euler(50, 0, 0);
    MainCamera(facing);
    // The camera need not be noticed in the very next frame, so the test gives the manager 61
    // frames to find it.
    Frames(61);
    EXPECT_TRUE(Faces(label, facing));
}

TEST_F(BillboardManagerTest, ReleaseForgetsEntriesAndAFreshInitStartsOver) {
    BillboardManager& billboards = BillboardManager::Instance_();
    billboards.SetCamera(MainCamera(Quaternion::Euler(20, 0, 0)));
    Engine::Transform* label = Label("Badge");
    billboards.Regist(label);
    // The release comes before any frame has run, so the label was never turned and keeps the
    // identity rotation.
    BillboardManager::TryRelease();
    Frames(2);
    EXPECT_TRUE(Faces(label, Quaternion::identity()));

    BillboardManager::TryInit();
    // The old entry is gone after the release, so the label must be registered again.
    billboards.Regist(label);
    Frames(1);
    EXPECT_TRUE(Faces(label, Quaternion::Euler(20, 0, 0)));  // main camera found again
}

}  // namespace
}  // namespace Slime::Ingame
