/*
 * Checks the CPU step that turns particle systems and trails into vertices for drawing. A test
 * makes its systems, wraps them in Source values and calls Build with a view, then reads two
 * linked results: a flat vertex list and batches that index ranges of it. Each quad or trail
 * segment takes six vertices, and vertex positions are compared with the view to verify facing,
 * size and order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/ParticleQuadBuilder.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

namespace {

class ParticleQuadBuilderTest : public RuntimeFixture {
protected:
    // A still system that emits `count` particles of `size` spread along a line towards the camera.
    ParticleSystem& Make(int count, float size, const std::function<void(ParticleSystem&)>& setup = {}) {
        rt();
        GameObject* go = GameObject::Create("FX");
        // The object stays inactive while it is configured, so the component cannot start with
        // default settings.
        go->SetActive(false);
        ParticleSystem* ps = go->AddComponent<ParticleSystem>();
        // Long life, no speed and no emission over time keep the particles exactly as Emit made
        // them, even when a test runs frames.
        ps->main().startLifetime = 100.f;
        ps->main().startSpeed = 0.f;
        ps->main().startSize = size;
        ps->main().playOnAwake = false;
        ps->emission().rateOverTime = 0.f;
        ps->shape().shapeType = ParticleSystemShapeType::Box;
        ps->shape().scale = {4, 4, 4};
        if (setup) setup(*ps);
        go->SetActive(true);
        ps->Emit(count);
        return *ps;
    }
    ParticleQuadBuilder::View view;  // at the origin, looking along +Z
    ParticleQuadBuilder builder;
    // Moves the view back so that particles around the origin lie in front of it.
    void SetUp() override { view.position = {0, 0, -10}; }
};

Vector3 At(const ParticleVertex& v) { return {v.x, v.y, v.z}; }

ParticleQuadBuilder::Source Of(const ParticleSystem& system, bool additive = false) {
    ParticleQuadBuilder::Source source;
    // The source keeps only a pointer, so the system must outlive the Build call. The trail stays
    // unset, as the system does in the trail test.
    source.system = &system;
    source.additive = additive;
    return source;
}

TEST_F(ParticleQuadBuilderTest, EachParticleIsACameraFacingQuadFarthestFirstInOneBatch) {
    ParticleSystem& ps = Make(300, 0.5f);
    builder.Build({Of(ps)}, view);
    ASSERT_EQ(builder.batches().size(), 1u);
    ASSERT_EQ(builder.vertices().size(), 300u * 6);
    // Larger than any depth here, so the first quad passes the order check.
    float previous = 1e9f;
    for (size_t q = 0; q < 300; ++q) {
        const ParticleVertex* v = &builder.vertices()[q * 6];
        // Of the six vertices, 0, 1, 2 and 5 are the four different corners: lower left, upper
        // left, upper right and lower right.
        const Vector3 ll = At(v[0]), ul = At(v[1]), ur = At(v[2]), lr = At(v[5]);
        const Vector3 centre = (ll + ur) * 0.5f;
        const float depth = centre.z - view.position.z;
        // Blending needs far particles drawn before near ones; the small margin absorbs rounding.
        EXPECT_LE(depth, previous + 1e-4f);
        previous = depth;
        // A diagonal at right angles to the view direction has no depth, as a camera-facing quad
        // requires.
        EXPECT_NEAR(Vector3::Dot(ur - ll, view.forward), 0, 1e-5f);
        EXPECT_NEAR((lr - ll).magnitude(), 0.5f, 1e-4f);
        EXPECT_NEAR((ul - ll).magnitude(), 0.5f, 1e-4f);
    }
}

TEST_F(ParticleQuadBuilderTest, RotationTurnsTheQuadClockwiseAsSeen) {
    ParticleSystem& ps = Make(1, 2, [](ParticleSystem& s) { s.main().startRotation = 90.f; });
    builder.Build({Of(ps)}, view);
    ASSERT_EQ(builder.vertices().size(), 6u);
    const Vector3 upEdge = At(builder.vertices()[1]) - At(builder.vertices()[0]);
    // The left edge of a size 2 quad points up as (0, 2); a quarter turn clockwise makes it (2,
    // 0).
    EXPECT_NEAR(upEdge.x, 2, 1e-4f);
    EXPECT_NEAR(upEdge.y, 0, 1e-4f);
}

TEST_F(ParticleQuadBuilderTest, SheetAnimationPicksTheParticlesTile) {
    ParticleSystem& ps = Make(1, 1, [](ParticleSystem& s) {
        s.textureSheetAnimation().enabled = true;
        s.textureSheetAnimation().numTilesX = 2;
        s.textureSheetAnimation().numTilesY = 2;
        s.textureSheetAnimation().frameOverTime = 0.8f;  // tile 3: bottom right
    });
    Frames(1);
    // Confirms the input first: 0.8 of four tiles is 3.2, so frame 3. A failure further down then
    // lies in the builder.
    ASSERT_EQ(ps.particles().at(0).sheetFrame, 3);
    builder.Build({Of(ps)}, view);
    ASSERT_EQ(builder.vertices().size(), 6u);
    const ParticleVertex& ll = builder.vertices()[0];
    const ParticleVertex& ur = builder.vertices()[2];
    // Tile 3 is column 1, row 1, so u and v both span 0.5 to 1. The lower corner has the larger v
    // because v grows downwards.
    EXPECT_FLOAT_EQ(ll.u, 0.5f);
    EXPECT_FLOAT_EQ(ll.v, 1.0f);
    EXPECT_FLOAT_EQ(ur.u, 1.0f);
    EXPECT_FLOAT_EQ(ur.v, 0.5f);
}

TEST_F(ParticleQuadBuilderTest, SystemsShareABatchUnlessTheirBlendingOrTextureDiffers) {
    ParticleSystem& near = Make(10, 1);
    ParticleSystem& far = Make(20, 1);
    ParticleSystem& glow = Make(5, 1);
    far.transform().SetPosition({0, 0, 30});
    glow.transform().SetPosition({0, 0, 60});
    // Passed nearest first, so the order found below comes from sorting. With the view at z = -10,
    // the systems' origins are 10, 40 and 70 away.
    builder.Build({Of(near), Of(far), Of(glow, true)}, view);
    ASSERT_EQ(builder.batches().size(), 2u);
    EXPECT_TRUE(builder.batches()[0].additive);  // the farthest first
    EXPECT_EQ(builder.batches()[0].vertexCount, 30u);
    EXPECT_FALSE(builder.batches()[1].additive);
    // Near and far merge into (10 + 20) * 6 = 180 vertices, which follow the 5 * 6 = 30 of the
    // glow.
    EXPECT_EQ(builder.batches()[1].vertexCount, 180u);
    EXPECT_EQ(builder.batches()[1].firstVertex, 30u);
}

TEST_F(ParticleQuadBuilderTest, ATrailIsAStripThroughItsPointsUpToTheObject) {
    rt();
    GameObject* go = GameObject::Create("Runner");
    TrailRenderer* trail = go->AddComponent<TrailRenderer>();
    trail->SetWidths(2, 0);
    // Each step of 1 exceeds this distance, so the moves below are long enough to leave points.
    trail->SetMinVertexDistance(0.5f);
    for (int i = 0; i <= 4; ++i) {
        go->transform().SetPosition({static_cast<float>(i), 0, 0});
        Frames(1);
    }
    // No frame runs after this move, so the trail has not recorded it. The last segment must take
    // the object's current position to reach x = 4.2.
    go->transform().SetPosition({4.2f, 0, 0});
    const size_t points = trail->points().size();
    ASSERT_GE(points, 4u);
    ParticleQuadBuilder::Source source;
    source.trail = trail;
    builder.Build({source}, view);
    ASSERT_EQ(builder.batches().size(), 1u);
    EXPECT_TRUE(builder.batches()[0].trail);
    ASSERT_EQ(builder.vertices().size(), points * 6);  // one segment per point: the last closes to the object
    // At the head the strip is the full width, across the trail and facing the camera.
    const auto& v = builder.vertices();
    const Vector3 headBottom = At(v[v.size() - 1]), headTop = At(v[v.size() - 2]);
    EXPECT_NEAR((headTop - headBottom).magnitude(), 2, 1e-3f);
    EXPECT_NEAR(headTop.x, 4.2f, 1e-4f);
    // Half of the head width 2 lies on each side of the path; the sign is left open.
    EXPECT_NEAR(std::abs(headTop.y), 1, 1e-4f);
}

}  // namespace
