/*
 * Simulates falling, resting, pushed and frozen bodies in fixed steps of 0.02 seconds and compares
 * positions and velocities with simple formulas. Ground and Crate build the usual pair, and Steps
 * moves the simulation forward between a change and its check. Because the solver works in steps,
 * most motion checks use tolerances or thresholds, while kinematic positions are compared exactly.
 * Collision callbacks are read through probes on both objects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;
using Log = std::vector<std::string>;

class RigidbodyTest : public PhysicsFixture {
protected:
    // A static 10 x 1 x 10 box whose top is at y = 0.5.
    BoxCollider* Ground() { return Box("Ground", Vector3::zero(), {10, 1, 10}); }
    // A unit cube, so on top of Ground its centre rests at y = 0.5 + 0.5 = 1. The constraints are
    // in place before the first step.
    Rigidbody* Crate(const Vector3& at, RigidbodyConstraints constraints = RigidbodyConstraints::None) {
        BoxCollider* box = Box("Crate", at, Vector3::one(), false, Body::Dynamic);
        Rigidbody* rb = box->GetComponent<Rigidbody>();
        rb->SetConstraints(constraints);
        return rb;
    }
};

TEST_F(RigidbodyTest, DynamicBodyFallsUnderGravityAndRestsOnAStaticBox) {
    Ground();
    Rigidbody* crate = Crate({0, 5, 0});
    EXPECT_EQ(Physics::gravity().y, -9.81f);
    Steps(25);  // half a second of free fall
    // The formula gives about 3.77. Adding gravity step by step can land about 0.05 lower, which
    // the tolerance allows for.
    EXPECT_NEAR(crate->transform().position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);
    // Half a second of gravity gives about -4.9.
    EXPECT_LT(crate->velocity().y, -4.0f);
    Steps(150);
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.03f);
    EXPECT_NEAR(crate->velocity().magnitude(), 0.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(crate->transform().rotation(), Quaternion::identity()), 0.0f, 1.0f);
}

TEST_F(RigidbodyTest, GravityComesFromTheProjectSettings) {
    // Must come before the first object is created. The settings here expect a gravity of -10, and
    // the default of -9.81 would give -0.1962 after one step, outside the tolerance.
    UseContent(SLIME_SOURCE_DIR "/tests/engine/physics/content");
    Rigidbody* crate = Crate({0, 5, 0});
    Steps(1);
    EXPECT_NEAR(crate->velocity().y, -10.0f * 0.02f, 1e-4f);
    crate->SetUseGravity(false);
    // Also clears the downward speed gained in the first step. Fifty steps make one second, so the
    // crate moves 1 unit along x.
    crate->SetVelocity({1, 0, 0});
    Steps(50);
    EXPECT_NEAR(crate->transform().position().x, 1.0f, 0.01f);
    EXPECT_NEAR(crate->velocity().y, 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, DynamicSphereComesToRestOnAGroundMesh) {
    GameObject* ground = Object("Ground", Vector3::zero());
    ground->AddComponent<MeshCollider>()->SetMesh("Plane");
    SphereCollider* ball = Sphere("Ball", {1, 3, 1}, 0.5f, false, Body::Dynamic);
    Steps(150);
    // The plane lies at y = 0, so the ball's centre rests one radius above it.
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
}

TEST_F(RigidbodyTest, CollisionCallbacksReportTheContact) {
    Watch(*Ground());
    // The crate's underside starts 0.5 above the ground's top and lands after about 16 steps,
    // leaving the rest of the 40 for stay events.
    Rigidbody* crate = Crate({0, 1.5f, 0});
    ContactProbe* probe = Watch(*crate);
    Steps(40);
    Log l = Take();
    ASSERT_FALSE(l.empty());
    // Continued contact must not repeat the enter event, and each object gets its own.
    EXPECT_EQ(std::count(l.begin(), l.end(), "Crate CollisionEnter Ground"), 1);
    EXPECT_EQ(std::count(l.begin(), l.end(), "Ground CollisionEnter Crate"), 1);
    EXPECT_GT(std::count(l.begin(), l.end(), "Crate CollisionStay Ground"), 0);
    EXPECT_GT(probe->lastContactCount, 0);
    EXPECT_NEAR(probe->lastNormal.y, 1.0f, 0.01f);  // from the ground toward the crate
    Steps(150);
    ASSERT_TRUE(crate->IsSleeping());
    // Drops the stay events logged while the crate settled, so the check below sees just the five
    // steps during sleep.
    Take();
    Steps(5);
    EXPECT_TRUE(Take().empty());  // a sleeping body's resting contact stays quiet
    // Moving the sleeping crate through its transform must still end the contact at the next step,
    // on both sides.
    crate->transform().SetPosition({0, 5, 0});
    Steps(1);
    l = Take();
    EXPECT_EQ(std::count(l.begin(), l.end(), "Crate CollisionExit Ground"), 1);
    EXPECT_EQ(std::count(l.begin(), l.end(), "Ground CollisionExit Crate"), 1);
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransforms) {
    BoxCollider* box = Box("Pusher", Vector3::zero(), Vector3::one(), false, Body::Kinematic);
    Rigidbody* rb = box->GetComponent<Rigidbody>();
    Steps(10);
    EXPECT_EQ(box->transform().position(), Vector3::zero());  // no gravity for kinematic bodies
    // Setting the transform moves the object at once, and the step carries the collider along, so
    // the old place is empty for the ray cast at x = 0.
    box->transform().SetPosition({5, 0, 0});
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 10, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider(), box);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down()));
    // Unlike setting the transform, this leaves the position unchanged until a step runs.
    rb->MovePosition({-5, 0, 0});
    EXPECT_EQ(box->transform().position(), Vector3(5, 0, 0));  // moves with the next step
    Steps(1);
    EXPECT_EQ(box->transform().position(), Vector3(-5, 0, 0));
    EXPECT_TRUE(Physics::Raycast({-5, 10, 0}, Vector3::down()));
}

TEST_F(RigidbodyTest, MovingKinematicBodyPushesADynamicOne) {
    Ground();
    Rigidbody* crate = Crate({0, 1, 0});
    BoxCollider* pusher = Box("Pusher", {-2, 1, 0}, Vector3::one(), false, Body::Kinematic);
    // The pusher moves 0.05 a step, or 2.5 units per second, and ends at x = 0.45. The faces start
    // 1 unit apart, so it reaches the crate after about 20 steps.
    for (int i = 0; i < 50; ++i) {
        pusher->transform().SetPosition({-2 + 0.05f * float(i), 1, 0});
        Steps(1);
    }
    EXPECT_GT(crate->transform().position().x, 0.3f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeRotationAndPosition) {
    struct Case {
        RigidbodyConstraints constraints;
        bool turns;
        bool slides;
    };
    const Case cases[] = {{RigidbodyConstraints::None, true, true},
                          {RigidbodyConstraints::FreezeRotation, false, true},
                          {RigidbodyConstraints::FreezeAll, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.constraints)));
        // Clears the previous case's crate, which would otherwise share the scene with the new
        // one.
        Restart();
        Rigidbody* crate = Crate({0, 5, 0}, c.constraints);
        crate->SetUseGravity(false);
        // Keeps the spin steady: 3 radians per second over 0.4 seconds is about 69 degrees, far
        // above the 10 tested below. The slide covers about 0.4 units against a threshold of 0.3.
        crate->SetAngularDrag(0);
        crate->SetAngularVelocity({0, 3, 0});
        crate->SetVelocity({1, 0, 0});
        Steps(20);
        const float angle = Quaternion::Angle(crate->transform().rotation(), Quaternion::identity());
        EXPECT_EQ(angle > 10.0f, c.turns) << angle;
        EXPECT_EQ(crate->transform().position().x > 0.3f, c.slides);
    }
}

TEST_F(RigidbodyTest, FrozenRotationKeepsATiltedBoxTiltedWhenItLands) {
    Ground();
    Rigidbody* crate = Crate({0, 3, 0}, RigidbodyConstraints::FreezeRotation);
    const Quaternion tilt = Quaternion::Euler(0, 0, 30);
    // The constraint stops the simulation from turning the body, but a rotation set through the
    // transform still takes hold.
    crate->transform().SetRotation(tilt);
    Steps(100);
    // Confirms that the crate has come down: tilted by 30 degrees, it rests on an edge with its
    // centre near y = 1.18.
    EXPECT_LT(crate->transform().position().y, 1.5f);
    EXPECT_NEAR(Quaternion::Angle(crate->transform().rotation(), tilt), 0.0f, 0.5f);
}

TEST_F(RigidbodyTest, SwitchingFromKinematicToDynamicLetsTheBodyFall) {
    BoxCollider* box = Box("Prey", {0, 5, 0}, Vector3::one(), false, Body::Kinematic);
    Rigidbody* rb = box->GetComponent<Rigidbody>();
    Steps(10);
    EXPECT_EQ(box->transform().position().y, 5.0f);
    rb->SetIsKinematic(false);
    rb->WakeUp();
    Steps(10);
    // Ten steps of free fall cover about 0.2 units, so the crate should be near y = 4.8.
    EXPECT_LT(box->transform().position().y, 4.9f);
    rb->SetIsKinematic(true);
    const float y = box->transform().position().y;
    Steps(10);
    // The fall speed must not carry over once the body is kinematic again, hence the exact
    // comparison.
    EXPECT_EQ(box->transform().position().y, y);
}

TEST_F(RigidbodyTest, SleepWakeUpAndForces) {
    Rigidbody* crate = Crate({0, 5, 0});
    crate->SetUseGravity(false);
    Steps(1);
    crate->Sleep();
    EXPECT_TRUE(crate->IsSleeping());
    crate->WakeUp();
    EXPECT_FALSE(crate->IsSleeping());
    crate->SetMass(2);
    crate->AddForce({4, 0, 0}, ForceMode::Impulse);  // 2 units per second
    Steps(1);
    EXPECT_NEAR(crate->velocity().x, 2.0f, 1e-3f);
    // A velocity change ignores mass, so z gains the full 3 despite the mass of 2, whereas the
    // impulse above was divided by it.
    crate->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(crate->velocity().z, 3.0f, 1e-3f);
    Ground();
    crate->transform().SetPosition({0, 1, 0});
    // The crate still carries the speed from both pushes and would slide off its resting place.
    crate->SetVelocity(Vector3::zero());
    crate->SetUseGravity(true);
    Steps(200);
    EXPECT_TRUE(crate->IsSleeping());  // resting bodies fall asleep
}

TEST_F(RigidbodyTest, DragSlowsABodyDown) {
    Rigidbody* crate = Crate({0, 5, 0});
    crate->SetUseGravity(false);
    crate->SetDrag(1);
    crate->SetVelocity({10, 0, 0});
    // Each step keeps 1 - 1 x 0.02 = 0.98 of the speed, which leaves about 3.64 after 50 steps.
    Steps(50);  // (1 - 0.02)^50
    EXPECT_NEAR(crate->velocity().x, 10.0f * std::pow(0.98f, 50.0f), 0.05f);
}

TEST_F(RigidbodyTest, ComponentsReadTheirFieldsFromContent) {
    UseContent(SLIME_SOURCE_DIR "/tests/engine/physics/content");
    rt();
    const GameObject* prefab = Resources::Load<GameObject>("Prefabs/Crate");
    ASSERT_NE(prefab, nullptr);
    // The fixture also has a method called Object, but a name before :: is looked up among types
    // and namespaces only, so this finds the engine's class.
    GameObject* crate = Object::Instantiate(*prefab);
    Steps(1);
    auto* rb = crate->GetComponent<Rigidbody>();
    auto* box = crate->GetComponent<BoxCollider>();
    auto* trigger = crate->GetComponentInChildren<SphereCollider>();
    ASSERT_TRUE(rb && box && trigger);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_FALSE(rb->useGravity());
    EXPECT_EQ(rb->mass(), 3.0f);
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(box->size(), Vector3(2, 1, 1));
    EXPECT_EQ(box->center(), Vector3(0, 0.5f, 0));
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_EQ(trigger->radius(), 1.5f);
    // The trigger belongs to the crate's Rigidbody although it is found through the child search.
    EXPECT_EQ(trigger->attachedRigidbody(), rb);
    EXPECT_NEAR(box->bounds().center.y, 0.5f, 1e-4f);
    EXPECT_TRUE(errors().empty());
}
