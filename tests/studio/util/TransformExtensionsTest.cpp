/*
 * Tests turning toward a target about the vertical axis only. Each expected angle is the yaw of
 * the target's offset on the ground plane: 0 along +z and 90 along +x. The angle test passes the
 * target both as a point and as a transform, and the LookAt test then checks that pitch, roll and
 * a parent's rotation leave no trace.
 */
#include "studio/util/TransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util {
namespace {

using Engine::Vector3;

class TransformExtensionsTest : public RuntimeFixture {
protected:
    TransformExtensionsTest() { rt(); }

    Engine::Transform& At(Vector3 position) {
        Engine::Transform& tf = Engine::GameObject::Create("Looker")->transform();
        tf.SetPosition(position);
        return tf;
    }
};

TEST_F(TransformExtensionsTest, LookAngleIsTheYawTowardTheTargetIgnoringHeight) {
    struct Case {
        Vector3 from, target;
        float angle;
    };
    // The fifth case moves by (1, 7, 1): the 7 is dropped, and equal x and z give 45. The last
    // differs in height alone, so there is no direction left and 0 is expected.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, 90},   {{0, 0, 0}, {0, 0, -1}, 180}, {{0, 0, 0}, {0, 0, 1}, 0},
        {{0, 0, 0}, {-1, 0, 0}, -90}, {{1, 0, 1}, {2, 7, 2}, 45},   {{3, 2, 3}, {3, -5, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.target);
        Engine::Transform& tf = At(c.from);
        EXPECT_NEAR(TransformExtensions::LookAngle_OnlyYAxis(tf, c.target), c.angle, 1e-4f);
        EXPECT_NEAR(TransformExtensions::LookAngle_OnlyYAxis(tf, At(c.target)), c.angle, 1e-4f);
    }
}

TEST_F(TransformExtensionsTest, LookAtReplacesTheWorldRotationByTheYawAlone) {
    Engine::Transform& parent = At({0, 0, 0});
    // With the parent turned by 30, a yaw written as a local rotation would come out as 120 in the
    // world, not 90.
    parent.SetRotation(Engine::Quaternion::Euler(0, 30, 0));
    Engine::Transform& tf = Engine::GameObject::Create("Looker", &parent)->transform();
    tf.SetPosition({1, 0, 0});
    tf.SetRotation(Engine::Quaternion::Euler(40, 10, 20));

    TransformExtensions::LookAt_OnlyYAxis(tf, Vector3(2, 9, 0));
    EXPECT_EQ(tf.rotation(), Engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(tf.forward(), Vector3(1, 0, 0));

    // Seen from (1, 0, 0) the offset is (0, -3, -4), which leaves straight back along -z.
    TransformExtensions::LookAt_OnlyYAxis(tf, At({1, -3, -4}));
    EXPECT_EQ(tf.forward(), Vector3(0, 0, -1));
}

}  // namespace
}  // namespace Quillfern::Util
