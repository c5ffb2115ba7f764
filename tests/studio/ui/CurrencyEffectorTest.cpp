/*
 * Drives the currency effector by itself and checks its plays from burst to landing. Make writes a
 * scene with the wanted pool settings, loads it, removes the counter and counts arrivals. The
 * tests then call Play, step frames and compare the callback's flight times, the icons in use and
 * the arrival count. Frames run at 60 per second, so the frame counts below are durations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "studio/QuillfernTypes.h"
#include "studio/ui/CurrencyEffector.h"
#include "studio/ui/CurrencyParticle.h"
#include "tests/studio/ui/CurrencyTestKit.h"
#include "tests/support/RuntimeFixture.h"

using Quillfern::UI::CurrencyEffector;
using Quillfern::UI::CurrencyParticle;

namespace {

class CurrencyEffectorTest : public RuntimeFixture {
protected:
    // These registrations come before Make calls rt(), so the types are known when the content
    // that names them is loaded.
    CurrencyEffectorTest() {
        _options.typeRegistrars.push_back(&Quillfern::RegisterTypes);
        Register<CurrencyTestKit::TestCoinHUD>("TestCoinHUD");
    }

    CurrencyEffector* Make(int poolSize, bool autoGenerate) {
        CurrencyTestKit::WriteContent(dataDir() / "content", poolSize, autoGenerate);
        UseContent(dataDir() / "content");
        rt();
        Engine::GameObject* root =
            Engine::Object::Instantiate(*Engine::Resources::Load<Engine::GameObject>("CurrencyTest"));
        // The counter would play the effector too; these tests drive it alone.
        Engine::Object::DestroyImmediate(
            root->transform().Find("Counter")->gameObject().GetComponent<CurrencyTestKit::TestCoinHUD>());
        auto* fx = root->transform().Find("Effector")->gameObject().GetComponent<CurrencyEffector>();
        fx->OnAbsorbParticle().Add([this] { ++arrivals; });
        return fx;
    }

    // Counts the icons now in flight; empty slots in the list are skipped.
    static int Used(const CurrencyEffector& fx) {
        return static_cast<int>(std::count_if(fx.ParticleList().begin(), fx.ParticleList().end(),
                                              [](const auto& p) { return p && p->IsUsed(); }));
    }

    int arrivals = 0;
};

// The times start at -1, so a callback that reported 0 can be told from one that never ran.
struct Report {
    int calls = 0;
    float min = -1, max = -1;
};

TEST_F(CurrencyEffectorTest, ReportsFlightTimesAndSignalsEveryArrival) {
    CurrencyEffector* fx = Make(10, true);
    EXPECT_EQ(fx->ParticleCount(), 10);
    Report report;
    fx->Play(6, [&](float min, float max) { ++report.calls, report.min = min, report.max = max; });
    EXPECT_EQ(Used(*fx), 6);
    EXPECT_EQ(report.calls, 0);

    Frames(28);  // the longest scatter is at most 0.45 s
    ASSERT_EQ(report.calls, 1);
    EXPECT_NEAR(report.min, 0.3f, 1e-4f);  // the nearest icon flies shortest
    EXPECT_NEAR(report.max, 0.7f, 1e-4f);
    EXPECT_EQ(arrivals, 0);

    // 45 frames are 0.75 s, a little more than the longest flight of 0.7 s.
    Frames(45);
    EXPECT_EQ(arrivals, 6);
    EXPECT_EQ(Used(*fx), 0);
    // Landed icons go back to the pool, transparent and moved to the parking position.
    for (const auto& p : fx->ParticleList()) {
        EXPECT_FLOAT_EQ(p->Alpha(), 0);
        EXPECT_FLOAT_EQ(p->AnchoredPosition().x, CurrencyParticle::PARKED_X);
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(CurrencyEffectorTest, IconsBurstFromTheSpreadPointAndFlyToTheTarget) {
    CurrencyEffector* fx = Make(3, false);
    Engine::Ref<CurrencyParticle> tracked;
    Report report;
    fx->Play(1, [&](float min, float max) { ++report.calls, report.min = min, report.max = max; });
    // One icon was asked for, so the loop finds a single match and can keep it for the rest of the
    // test.
    for (const auto& p : fx->ParticleList())
        if (p->IsUsed()) tracked = p;
    ASSERT_TRUE(tracked);
    // The middles of the spread point (100, 100) and of the target (600, 1000), in the units of the
    // effector that sits at (360, 640).
    const Engine::Vector2 spread{100 - 360, 100 - 640}, target{600 - 360, 1000 - 640};
    // The subtraction gives (-260, -540) for the spread point and (240, 360) for the target.
    EXPECT_NEAR(tracked->AnchoredPosition().x, spread.x, 0.01f);
    EXPECT_NEAR(tracked->AnchoredPosition().y, spread.y, 0.01f);
    while (report.calls == 0) Frames(1);
    EXPECT_FLOAT_EQ(report.min, 0.3f);  // one icon: the shortest flight
    EXPECT_FLOAT_EQ(report.max, 0.3f);
    const Engine::Vector2 scattered = tracked->AnchoredPosition();
    // The scatter distance may lie anywhere between 29.5 and 130.5 units.
    EXPECT_NEAR((scattered - spread).magnitude(), 80, 50.5f);
    Frames(1);
    const Engine::Vector2 moved = tracked->AnchoredPosition() - scattered, toTarget = target - scattered;
    // The cross product is near zero when the step lies on the line to the target. Scaling the
    // tolerance by both lengths makes it a bound on the angle, whatever the distance.
    EXPECT_NEAR(moved.x * toTarget.y - moved.y * toTarget.x, 0, 1e-2f * moved.magnitude() * toTarget.magnitude());
    // A positive dot product rules out a step along the same line but away from the target.
    EXPECT_GT(moved.x * toTarget.x + moved.y * toTarget.y, 0);
    // With the frame above this makes 19 frames, or about 0.317 s, just past the 0.3 s flight.
    Frames(18);
    EXPECT_EQ(arrivals, 1);
}

struct PoolCase {
    const char* name;
    int poolSize;
    bool autoGenerate;
    int count;
    int poolAfter;
    int flying;
};

TEST_F(CurrencyEffectorTest, PoolGrowsInStepsUpToItsBound) {
    // The content grows the pool by 5 up to 20. A play of 12 on a pool of 5 goes 5, 10, 15; a play
    // of 40 stops at 20 and flies 20 icons.
    const PoolCase cases[] = {
        {"enough free", 10, true, 8, 10, 8},
        {"grows by whole steps", 5, true, 12, 15, 12},
        {"stops at the bound", 5, true, 40, 20, 20},
        {"no growth when off", 5, false, 12, 5, 5},
    };
    for (const PoolCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The counter belongs to the fixture and would otherwise carry over from the case before.
        arrivals = 0;
        CurrencyEffector* fx = Make(c.poolSize, c.autoGenerate);
        Report report;
        fx->Play(c.count, [&](float min, float max) { ++report.calls, report.min = min, report.max = max; });
        EXPECT_EQ(fx->ParticleCount(), c.poolAfter);
        EXPECT_EQ(Used(*fx), c.flying);
        // 80 frames are 1.33 s, longer than the 0.45 s scatter and 0.7 s flight together.
        Frames(80);
        EXPECT_EQ(report.calls, 1);
        EXPECT_EQ(arrivals, c.flying);
    }
}

TEST_F(CurrencyEffectorTest, NothingToFlyReportsZeroAtOnce) {
    CurrencyEffector* fx = Make(3, false);
    Report none;
    fx->Play(0, [&](float, float) { ++none.calls; });
    EXPECT_EQ(none.calls, 0) << "a play of nothing does not even report";

    // Takes all three icons of a pool that may not grow, so the next play finds none free.
    fx->Play(3, nullptr);
    Report exhausted;
    fx->Play(2, [&](float min, float max) { ++exhausted.calls, exhausted.min = min, exhausted.max = max; });
    EXPECT_EQ(exhausted.calls, 1);
    EXPECT_EQ(exhausted.min, 0);
    EXPECT_EQ(exhausted.max, 0);

    // Frees the icons first, so that the inactive object is what leaves the next play with nothing
    // to fly.
    fx->HideAllParticle();
    fx->gameObject().SetActive(false);
    Report hidden;
    fx->Play(2, [&](float min, float max) { ++hidden.calls, hidden.min = min, hidden.max = max; });
    EXPECT_EQ(hidden.calls, 1);
    EXPECT_EQ(hidden.max, 0);
    EXPECT_TRUE(errors().empty());
}

TEST_F(CurrencyEffectorTest, HideAllParticleStopsEveryPlay) {
    CurrencyEffector* fx = Make(10, true);
    Report report;
    fx->Play(5, [&](float, float) { ++report.calls; });
    // Five frames are still within the scatter, before the flight times would be reported.
    Frames(5);
    fx->HideAllParticle();
    EXPECT_EQ(Used(*fx), 0);
    Frames(80);
    EXPECT_EQ(report.calls, 0);
    EXPECT_EQ(arrivals, 0);
}

}  // namespace
