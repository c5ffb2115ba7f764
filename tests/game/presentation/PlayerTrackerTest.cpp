/*
 * Checks how the camera rig follows the slime: its radius per level, the zoom, the intro and the
 * see-through prey in between. Tests bind camera, rig and unit through PlayerTracker::Apply, start
 * tracking, then run frames and read the rig's radius. Animated changes are checked by counting
 * frames at about 60 per second against their duration. A hidden scene object passes the frame
 * updates on, so tracking goes on across scene loads until the release.
 */
#include "game/presentation/PlayerTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HideFlags.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/Tracker.h"
#include "tests/game/presentation/PresentationFixture.h"

namespace Slime::Ingame {
namespace {

// The fixture's radius factor is 1, so a level's radius is its scale times 19.
const std::vector<float> kScales{0.3f, 0.6f, 1.0f, 1.5f};
// The cap is the largest level's radius plus 35 percent: 28.5 × 1.35 = 38.475.
constexpr float kMaxRadius = 1.5f * 19 * 1.35f;

class PlayerTrackerTest : public PresentationFixture {
protected:
    void SetUp() override {
        // The content is written before the runtime starts, and the prefabs spawned below come
        // after both.
        WriteContent();
        rt();
        rig = Spawn<Tracker>("Prefabs/TestRig");
        ASSERT_NE(rig, nullptr);
        cam = rig->GetComponentInChildren<Engine::Camera>();
        unit = Spawn<Unit>("Prefabs/TestSlime");
        ASSERT_NE(unit, nullptr);
    }

    // The level is set before Apply, so that tracking starts from it. Tests call this again to
    // bind another level or another scale table.
    void Bind(int level, const std::vector<float>& scales = kScales) {
        unit->SetLevel(level);
        PlayerTracker::Apply(cam, rig, unit, scales);
    }

    float Radius() const { return rig->Radius(); }
    static PlayerTracker& Manager() { return PlayerTracker::Instance_(); }

    Tracker* rig = nullptr;
    Engine::Camera* cam = nullptr;
    Unit* unit = nullptr;
};

TEST_F(PlayerTrackerTest, RadiusTableFollowsTheScaleLadder) {
    struct Case {
        std::vector<float> scales;
        int level;
        float radius;
    };
    // Levels count from 1, so level 2 reads the second scale: 0.6 × 19 = 11.4. Outside the table
    // the radius is 0, not that of the nearest level.
    const Case cases[] = {
        {kScales, 1, 0.3f * 19}, {kScales, 2, 0.6f * 19}, {kScales, 4, 1.5f * 19},
        {kScales, 0, 0},         {kScales, 5, 0},  // outside the table
        {{}, 1, 0},                                // no table
        {{2.0f}, 1, 2.0f * 19},                    // a single level counts as the largest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The bound level stays 1 throughout; the radius is asked for by level, independently of
        // the unit.
        Bind(1, c.scales);
        EXPECT_NEAR(Manager().GetTrackingRadiusFromLevel(c.level), c.radius, 1e-4);
        EXPECT_NEAR(Manager().MaximumRadius(), c.scales.empty() ? 0 : c.scales.back() * 19 * 1.35f, 1e-4);
    }
}

TEST_F(PlayerTrackerTest, RadiusNeverExceedsTheCapWhateverTheZoom) {
    struct Case {
        bool zoomOut;
        float ext;
        int level;
        float radius;
    };
    // Zooming out doubles the radius and ext multiplies it. Level 3 zoomed out gives 38, just
    // below the cap of 38.475. Level 4 zoomed out would give 57, or 171 with ext 3, and both are
    // cut to the cap.
    const Case cases[] = {
        {false, 1, 3, 19},         {true, 1, 3, 38},          {false, 3, 2, 0.6f * 19 * 3},
        {true, 3, 4, kMaxRadius},  {false, 1, 4, 1.5f * 19},  {true, 1, 4, kMaxRadius},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoomOut << " " << c.ext << " " << c.level);
        // The zoom choice is read from the preferences, so it is stored before binding.
        Engine::PlayerPrefs::SetInt(PlayerTracker::CACHE_ZOOM_IN_OUT, c.zoomOut ? 1 : 0);
        Bind(c.level);
        PlayerTracker::SetTrackingInfo({c.ext, 60, Engine::Vector3::zero()});
        // With true the radius is in place after one frame, with no animation to wait for.
        PlayerTracker::SetTrackingPlayer(true, {});
        Frames(1);
        EXPECT_NEAR(Radius(), c.radius, 1e-3);
    }
}

TEST_F(PlayerTrackerTest, LevelBeyondTheTableShrinksTheRadiusToZero) {
    Bind(2);
    PlayerTracker::SetTrackingPlayer(true, {});
    Frames(1);
    EXPECT_NEAR(Radius(), 0.6f * 19, 1e-3);
    PlayerTracker::UpdatePlayerTrackingLevel(9);
    // Twelve frames are 0.2 s, enough for the level change of 0.15 s to finish. Level 9 has no
    // scale, so the goal is 0.
    Frames(12);
    EXPECT_NEAR(Radius(), 0, 1e-4);
}

TEST_F(PlayerTrackerTest, IntroStartsFarOutCappedThenZoomsInToTheLevel) {
    Bind(1);
    PlayerTracker::SetTrackingPlayer_ForIntroReady();
    Frames(1);
    EXPECT_NEAR(Radius(), kMaxRadius, 1e-3);  // 10 × 5.7 = 57, capped
    int done = 0;
    PlayerTracker::SetTrackingPlayer_ForIntro([&] { ++done; });
    // The callback has already run before any frame passes, so it does not mark the end of the
    // zoom.
    EXPECT_EQ(done, 1);
    Frames(22);  // 0.37 s of 0.75 s
    EXPECT_GT(Radius(), 0.3f * 19 + 1);
    EXPECT_LT(Radius(), kMaxRadius - 1);
    // That makes 47 frames, about 0.78 s, just past the 0.75 s of the zoom.
    Frames(25);
    EXPECT_NEAR(Radius(), 0.3f * 19, 1e-3);
}

TEST_F(PlayerTrackerTest, ZoomToggleDuringALevelUpMultipliesTheGoalWhileBothAnimate) {
    Bind(2);
    PlayerTracker::SetTrackingPlayer(true, {});
    Frames(2);
    EXPECT_FALSE(PlayerTracker::ZoomInOut());
    PlayerTracker::UpdatePlayerTrackingLevel(3);  // 11.4 → 19 over 0.15 s
    PlayerTracker::SetZoomInOut(true);            // ×1 → ×2 over 0.35 s
    EXPECT_TRUE(PlayerTracker::ZoomInOut());
    // The key is spelled out here, so changing it, which would lose a player's stored choice,
    // fails this line.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("zoom_in_out"), 1);

    Frames(12);  // 0.2 s: the level-up is over, the zoom is not
    EXPECT_GT(Manager().ZoomMultiplier(), 1.2f);
    EXPECT_LT(Manager().ZoomMultiplier(), 1.8f);
    // The level part has settled at 19, so the radius is 19 times whatever the zoom has reached.
    // The tolerance is 5 percent, or 0.95.
    EXPECT_NEAR(Radius(), 19 * Manager().ZoomMultiplier(), 19 * 0.05f);
    // After 22 frames, about 0.37 s, the zoom of 0.35 s is over as well: 19 × 2 = 38.
    Frames(10);
    EXPECT_FLOAT_EQ(Manager().ZoomMultiplier(), 2);
    EXPECT_NEAR(Radius(), 38, 1e-3);

    PlayerTracker::SetZoomInOut(false);
    Frames(25);
    EXPECT_NEAR(Radius(), 19, 1e-3);
}

TEST_F(PlayerTrackerTest, OnlyPreyTwoLevelsAboveTheSlimeTurnSeeThroughBelowLevelTwenty) {
    struct Case {
        int slimeLevel, preyLevel;
        bool seeThrough;
    };
    // Prey one level above stays solid, two above turns see-through. The pair 20 and 22 has the
    // same gap as 19 and 21, but the slime has reached level 20, where the effect ends.
    const Case cases[] = {{1, 1, false}, {1, 2, false}, {1, 3, true}, {5, 9, true}, {19, 21, true}, {20, 22, false}};
    const std::vector<float> flat(30, 1.0f);  // radius 19 at every level
    Engine::Material* seeThrough = LoadMaterial("Materials/SeeThrough");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slimeLevel << " vs " << c.preyLevel);
        Bind(c.slimeLevel, flat);
        PlayerTracker::SetTrackingPlayer(true, {});
        Frames(1);
        // Halfway between camera and slime, so that the prey stands in the line of sight.
        const Engine::Vector3 between = (cam->transform().position() + unit->transform().position()) * 0.5f;

        auto* prey = Spawn<Prey::StandingObject>(("Prefabs/TestPrey_" + std::to_string(c.preyLevel)).c_str());
        ASSERT_NE(prey, nullptr);
        prey->transform().SetPosition(between);
        prey->Init();
        Frames(3);
        auto* renderer = prey->GetComponent<Engine::MeshRenderer>();
        EXPECT_EQ(renderer->sharedMaterial() == seeThrough, c.seeThrough);
        Engine::Object::Destroy(&prey->gameObject());
        // Lets the destroyed prey and its effect go before the next case puts another one in the
        // same kind of place.
        Frames(20);
    }
}

TEST_F(PlayerTrackerTest, NothingMovesWithoutATargetAndManualTrackingPlacesTheRig) {
    Bind(1);
    PlayerTracker::SetTrackingPlayer(true, {});
    Frames(2);
    // Manual tracking drops the target as well as placing the rig. Otherwise the next frames would
    // pull the rig back to the slime.
    PlayerTracker::ManualTracking({5, 6, 7}, Engine::Quaternion::Euler(10, 20, 0));
    EXPECT_EQ(Manager().TrackingTarget(), nullptr);
    Frames(5);
    EXPECT_NEAR((rig->transform().position() - Engine::Vector3(5, 6, 7)).magnitude(), 0, 1e-4);

    PlayerTracker::SetTrackingPlayer(true, {});
    // The cast gives the address of the ITrackable part, which is the pointer the manager holds.
    EXPECT_EQ(Manager().TrackingTarget(), static_cast<ITrackable*>(unit));
    PlayerTracker::Clear();
    EXPECT_EQ(Manager().TrackingTarget(), nullptr);
    int done = 0;
    PlayerTracker::SetTrackingPlayer(false, [&] { ++done; });  // nothing bound: done at once
    EXPECT_EQ(done, 1);
}

TEST_F(PlayerTrackerTest, TheHiddenForwarderSurvivesSceneLoadsAndGoesWithTheRelease) {
    Bind(1);
    PlayerTracker::SetTrackingPlayer(true, {});
    Engine::GameObject* host = Engine::GameObject::Find("PlayerTrackerBehaviour");
    ASSERT_NE(host, nullptr);
    // The object is hidden from the hierarchy, yet Find still returns it by name.
    EXPECT_TRUE(Engine::HasFlag(host->hideFlags(), Engine::HideFlags::HideInHierarchy));

    // The rig and the slime have to be kept by hand, or the scene load would destroy them. The
    // forwarder needs no such call here.
    Engine::Object::DontDestroyOnLoad(&rig->gameObject());
    Engine::Object::DontDestroyOnLoad(&unit->gameObject());
    Engine::SceneManager::LoadScene("Empty");
    Frames(2);
    EXPECT_NE(Engine::GameObject::Find("PlayerTrackerBehaviour"), nullptr);
    // A level change that still animates to 11.4 shows that updates arrive after the load, not
    // merely that the object exists.
    PlayerTracker::UpdatePlayerTrackingLevel(2);
    Frames(12);
    EXPECT_NEAR(Radius(), 0.6f * 19, 1e-3);

    PlayerTracker::TryRelease();
    Frames(1);
    EXPECT_EQ(Engine::GameObject::Find("PlayerTrackerBehaviour"), nullptr);
    // A radius set by hand stays at 3 only if nothing drives the rig any more; live tracking would
    // bring it back to 11.4.
    rig->SetRadius(3);
    Frames(2);
    EXPECT_FLOAT_EQ(Radius(), 3);
}

}  // namespace
}  // namespace Slime::Ingame
