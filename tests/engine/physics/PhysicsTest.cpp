/*
 * Runs ray casts, sphere casts and sphere overlaps against small scenes and compares the hits with
 * distances worked out by hand. The tests build their objects and step the engine before the first
 * query, so the colliders are in place by then; TwoBoxesAhead does both for the scene that most of
 * the cast tests share. Layer and trigger-setting changes are queried straight away, while the
 * last test shows that a changed shape waits for a step or an explicit sync.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

class PhysicsTest : public PhysicsFixture {
protected:
    // Chosen before a test creates its first object, since the layer names used below, such as
    // Prey, come from this content.
    PhysicsTest() { UseContent(SLIME_SOURCE_DIR "/tests/engine/physics/content"); }
    static int Layer(const char* name) { return LayerMask::NameToLayer(name); }
    // Sorting makes the comparison independent of the order in which hits are returned. Duplicates
    // are kept, so a collider reported twice fails the test.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& h : hits) names.push_back(h.collider()->name());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (const Collider* c : colliders) names.push_back(c->name());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Boxes of size 1 straight ahead of the origin: Near at z = 5, Far at z = 10.
    void TwoBoxesAhead() {
        // Near spans z = 4.5 to 5.5 and Far 9.5 to 10.5. The expected distances below follow from
        // these faces.
        Box("Near", {0, 0, 5}, Vector3::one());
        Box("Far", {0, 0, 10}, Vector3::one());
        Steps(1);
    }
};

TEST_F(PhysicsTest, RaycastReportsTheNearestHit) {
    TwoBoxesAhead();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider()->name(), "Near");
    EXPECT_NEAR(hit.distance(), 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point().z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal().z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform(), &hit.collider()->transform());
    EXPECT_EQ(hit.rigidbody(), nullptr);
    // A length of 4 stops short of Near's front face at 4.5.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 4.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::back()));
}

TEST_F(PhysicsTest, RaycastAllReportsEveryColliderOnce) {
    TwoBoxesAhead();
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3::zero(), Vector3::forward())),
              (std::vector<std::string>{"Far", "Near"}));
    // A length of 7 passes Near's face at 4.5 but ends before Far's at 9.5.
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 7.0f)),
              (std::vector<std::string>{"Near"}));
    RaycastHit buffer[1];
    // Two boxes lie on the ray, but the count is capped at the buffer's size.
    EXPECT_EQ(Physics::RaycastNonAlloc(Vector3::zero(), Vector3::forward(), buffer, 1), 1);
}

TEST_F(PhysicsTest, RayStartingInsideAColliderDoesNotHitIt) {
    TwoBoxesAhead();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider()->name(), "Far");
}

TEST_F(PhysicsTest, LayerMasksChooseTheColliders) {
    TwoBoxesAhead();
    GameObject& near = *GameObject::Find("Near");
    near.SetLayer(Layer("Prey"));
    struct Case {
        int mask;
        const char* expected;
    };
    // With Near on the Prey layer, a Default mask lets the ray pass through it to Far, and a
    // Ground mask matches neither box.
    const Case cases[] = {{Physics::DefaultRaycastLayers, "Near"},
                          {LayerMask::GetMask({"Prey"}), "Near"},
                          {LayerMask::GetMask({"Default"}), "Far"},
                          {LayerMask::GetMask({"Ground"}), nullptr}};
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, c.mask);
        EXPECT_EQ(found, c.expected != nullptr) << c.mask;
        if (found && c.expected) {
            EXPECT_EQ(hit.collider()->name(), c.expected) << c.mask;
        }
    }
    // The default mask leaves this layer out, so a ray cast without a mask now reaches Far.
    near.SetLayer(Layer("Ignore Raycast"));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider()->name(), "Far");
}

TEST_F(PhysicsTest, TriggersAreIgnoredUnlessAsked) {
    // Zone spans z = 2.5 to 3.5, in front of Near, so a ray that counts triggers must report it
    // first.
    Box("Zone", {0, 0, 3}, Vector3::one(), true);
    TwoBoxesAhead();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider()->name(), "Near");
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider()->name(), "Zone");
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.1f).size(), 0u);
    // Changes the outcome for calls that pass no trigger option. The cast with Ignore at the end
    // shows that an explicit option still wins over this setting.
    Physics::SetQueriesHitTriggers(true);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 3}, 0.1f)), (std::vector<std::string>{"Zone"}));
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider()->name(), "Zone");
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider()->name(), "Near");
}

TEST_F(PhysicsTest, HitOnAChildColliderNamesTheBodysTransform) {
    // The Rigidbody sits on the parent and the collider on the child. The hit then names the
    // parent's transform, whereas a collider without a body reports its own.
    GameObject* body = Object("Body", {0, 0, 5}, Body::Kinematic);
    Box("Part", {0, 0, 5}, Vector3::one(), false, Body::None, &body->transform());
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider()->name(), "Part");
    EXPECT_EQ(hit.rigidbody(), body->GetComponent<Rigidbody>());
    EXPECT_EQ(hit.transform(), &body->transform());
}

TEST_F(PhysicsTest, GroundPlaneIsHitFromAboveOnly) {
    GameObject* ground = Object("Ground", {0, 1, 0});
    // An unscaled plane reaches 5 units from its centre and this one 10, so the hit at x = 8, z =
    // -8 proves that the scale is applied to the mesh.
    ground->transform().SetLocalScale({2, 1, 2});
    ground->AddComponent<MeshCollider>()->SetMesh("Plane");
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({8, 10, -8}, Vector3::down(), hit));
    EXPECT_NEAR(hit.point().y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance(), 9.0f, 1e-4f);
    EXPECT_NEAR(hit.normal().y, 1.0f, 1e-4f);
    EXPECT_GE(hit.triangleIndex(), 0);
    // Triangles are one-sided, so a ray from below passes through the plane.
    EXPECT_FALSE(Physics::Raycast({0, -5, 0}, Vector3::up()));
    EXPECT_FALSE(Physics::Raycast({25, 10, 0}, Vector3::down()));  // outside the scaled 20 x 20 plane
}

TEST_F(PhysicsTest, MeshFromContentTrianglesAndBadIndicesAreReported) {
    auto* wall = Object("Wall", Vector3::zero())->AddComponent<MeshCollider>();
    // One triangle in the z = 2 plane facing -Z (clockwise seen from the origin).
    wall->SetTriangles({{-1, -1, 2}, {-1, 3, 2}, {3, -1, 2}}, {0, 1, 2});
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance(), 2.0f, 1e-4f);
    EXPECT_TRUE(errors().empty());
    // Indices 1 and 2 point past the single vertex. The earlier triangle must also go, or the ray
    // below would still hit it.
    wall->SetTriangles({{0, 0, 0}}, {0, 1, 2});
    Steps(1);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Wall"), std::string::npos);
}

TEST_F(PhysicsTest, SphereCastReportsTheDistanceTheSphereTravels) {
    TwoBoxesAhead();
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3::zero(), 0.5f, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider()->name(), "Near");
    // The distance is that of the sphere's centre: the face at 4.5 less the radius of 0.5 gives 4.
    // The hit point stays on the face.
    EXPECT_NEAR(hit.distance(), 4.0f, 0.01f);
    EXPECT_NEAR(hit.point().z, 4.5f, 0.01f);
    EXPECT_NEAR(hit.normal().z, -1.0f, 0.01f);
    // A sphere that misses a ray's path can still hit: 0.8 off axis with radius 1.
    EXPECT_FALSE(Physics::Raycast({0.8f, 0, 0}, Vector3::forward()));
    // Near ends at x = 0.5, so the ray passes 0.3 beside it, well within the sphere's radius.
    ASSERT_TRUE(Physics::SphereCast({0.8f, 0, 0}, 1.0f, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider()->name(), "Near");
}

TEST_F(PhysicsTest, SphereCastAllHitsAndReportsStartingOverlapsAtDistanceZero) {
    TwoBoxesAhead();
    RaycastHit single;
    // The sphere spans z = 4.3 to 5.3 at the start and so already overlaps Near, which the
    // single-hit form skips.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 4.8f}, 0.5f, Vector3::forward(), single));
    EXPECT_EQ(single.collider()->name(), "Far");  // the sphere starts inside Near
    RaycastHit hits[4];
    const int n = Physics::SphereCastNonAlloc({0, 0, 4.8f}, 0.5f, Vector3::forward(), hits, 4);
    // Unlike the single-hit form, the buffer form also returns the collider overlapped at the
    // start.
    ASSERT_EQ(n, 2);
    // The order of the hits is not assumed, so they are told apart by name.
    const RaycastHit& near = hits[0].collider()->name() == "Near" ? hits[0] : hits[1];
    const RaycastHit& far = hits[0].collider()->name() == "Near" ? hits[1] : hits[0];
    // A starting overlap has no travelled contact to report: the distance and point are zero and
    // the normal is the reverse of the cast direction.
    EXPECT_EQ(near.distance(), 0.0f);
    EXPECT_EQ(near.point(), Vector3::zero());
    EXPECT_EQ(near.normal(), Vector3::back());
    // Far's face at 9.5, less the radius and the starting z, leaves 4.2 units of travel.
    EXPECT_NEAR(far.distance(), 9.5f - 0.5f - 4.8f, 0.01f);
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 4.8f}, 0.5f, Vector3::forward(), hits, 1), 1);
    // Far needs 4.2 units, so a limit of 2 leaves just the starting overlap.
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 4.8f}, 0.5f, Vector3::forward(), hits, 4, 2.0f), 1);
}

TEST_F(PhysicsTest, OverlapSphereTestsTheShapesNotTheirBoxes) {
    Box("Corner", {1, 1, 0}, Vector3::one());  // nearest point (0.5, 0.5, 0), 0.707 away
    Sphere("Ball", {-2, 0, 0}, 0.5f);
    auto* capsule = Object("Capsule", {0, 0, 3})->AddComponent<CapsuleCollider>();
    capsule->SetDirection(2);  // along z: from z = 2 to 4
    Steps(1);
    // A box drawn around this sphere would reach x = y = 0.65 and touch Corner at (0.5, 0.5),
    // though the sphere itself falls short of 0.707.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero(), 0.65f).empty());
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero(), 0.75f)), (std::vector<std::string>{"Corner"}));
    // Ball's nearest point is 1.5 away, so 1.55 adds it, while the capsule starts 2 away.
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero(), 1.55f)), (std::vector<std::string>{"Ball", "Corner"}));
    // The sphere reaches z = 2.15, just past the capsule's tip at z = 2.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 1.9f}, 0.25f)), (std::vector<std::string>{"Capsule"}));
    // An upright capsule of the same length would reach y = 1 here and be hit, so the empty result
    // confirms the direction.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0.9f, 3}, 0.25f).empty());
    GameObject::Find("Ball")->SetLayer(Layer("Prey"));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero(), 1.55f, LayerMask::GetMask({"Prey"}))),
              (std::vector<std::string>{"Ball"}));
    Collider* buffer[1];
    // Two colliders match, but one slot caps the count.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3::zero(), 1.55f, buffer, 1), 1);
    EXPECT_TRUE(Physics::CheckSphere({-2, 0.4f, 0}, 0.2f));
}

TEST_F(PhysicsTest, CollidersFollowTheLossyScale) {
    GameObject* parent = Object("Parent", Vector3::zero());
    parent->transform().SetLocalScale({2, 2, 2});
    SphereCollider* sphere = Sphere("Sphere", {0, 0, 0}, 0.5f, false, Body::None, &parent->transform());
    // The scale is uneven and partly negative: the largest magnitude sizes the sphere, while the
    // centre offset keeps its sign.
    sphere->transform().SetLocalScale({1, -3, 0.5f});
    sphere->SetCenter({0, 1, 0});
    BoxCollider* box = Box("Box", {10, 0, 0}, {1, 2, 3});
    box->transform().SetLocalScale({2, 1, 0.5f});
    Steps(1);
    // Radius 0.5 x |-6|; centre (0, 1, 0) scaled by (2, -6, 1).
    EXPECT_NEAR(sphere->bounds().extents.x, 3.0f, 1e-4f);
    EXPECT_NEAR(sphere->bounds().center.y, -6.0f, 1e-4f);
    // Each side is scaled by its own axis: 1 x 2, 2 x 1 and 3 x 0.5.
    EXPECT_NEAR(box->bounds().size().x, 2.0f, 1e-4f);
    EXPECT_NEAR(box->bounds().size().y, 2.0f, 1e-4f);
    EXPECT_NEAR(box->bounds().size().z, 1.5f, 1e-4f);
    sphere->SetRadius(0.25f);
    EXPECT_NEAR(sphere->bounds().extents.x, 3.0f, 1e-4f);  // shape changes land at the next step
    // Applies the pending radius without running a step, giving 0.25 x 6 = 1.5.
    Physics::SyncTransforms();
    EXPECT_NEAR(sphere->bounds().extents.x, 1.5f, 1e-4f);
    EXPECT_TRUE(Physics::CheckSphere({0, -6, 0}, 0.1f));
}
