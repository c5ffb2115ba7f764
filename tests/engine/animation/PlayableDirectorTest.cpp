/*
 * Runs a director from an instantiated prefab in frames of 0.125 s and compares its clock and
 * state with what the scene shows: the camera's x and whether the banner is active. The camera
 * moves 2 units a second over the 2 s timeline, so x tells which time was last shown. The stopped
 * event is recorded with the director's time at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/PlayableDirector.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

class PlayableDirectorTest : public RuntimeFixture {
protected:
    PlayableDirectorTest() { UseContent(SLIME_SOURCE_DIR "/tests/engine/animation/content"); }

    PlayableDirector& Make() {
        rt();
        _root = Object::Instantiate(*Resources::Load<GameObject>("Prefabs/Intro"));
        auto* director = _root->GetComponent<PlayableDirector>();
        EXPECT_NE(director, nullptr);
        // Reads the time inside the event, so a recorded 0 means the director had already rewound
        // when it told its listeners.
        director->stopped.Add([this](PlayableDirector& d) { stops.push_back(d.time()); });
        return *director;
    }
    float CamX() const { return _root->transform().Find("Rig/Cam")->localPosition().x; }
    bool BannerActive() const { return _root->transform().Find("Banner")->gameObject().activeSelf(); }
    void Step(int frames = 1) { Frames(frames, 0.125); }

    std::vector<double> stops;

private:
    // Set by Make, which must run before CamX or BannerActive.
    GameObject* _root = nullptr;
};

TEST_F(PlayableDirectorTest, PlayPauseResumeAndHoldAtTheEnd) {
    PlayableDirector& d = Make();
    EXPECT_DOUBLE_EQ(d.duration(), 2.0);
    Step();
    EXPECT_EQ(d.state(), PlayState::Paused);  // playOnAwake off
    EXPECT_DOUBLE_EQ(d.time(), 0.0);

    d.Play();
    EXPECT_EQ(d.state(), PlayState::Playing);
    Step(4);
    EXPECT_DOUBLE_EQ(d.time(), 0.5);
    EXPECT_NEAR(CamX(), 1.f, 1e-5);  // the binding "Camera" → Rig/Cam wins over the track's path
    EXPECT_TRUE(BannerActive());

    d.Pause();
    Step(4);
    EXPECT_EQ(d.state(), PlayState::Paused);
    EXPECT_DOUBLE_EQ(d.time(), 0.5);
    d.Resume();
    Step(4);
    EXPECT_DOUBLE_EQ(d.time(), 1.0);

    // 1.5 s more from 1.0 would give 2.5; Hold keeps the time at the duration.
    Step(12);
    EXPECT_EQ(d.state(), PlayState::Playing);  // Hold: still playing, on the last frame
    EXPECT_DOUBLE_EQ(d.time(), 2.0);
    EXPECT_NEAR(CamX(), 4.f, 1e-5);
    EXPECT_FALSE(BannerActive());  // its clip ended at 1.5
    EXPECT_TRUE(stops.empty());
}

TEST_F(PlayableDirectorTest, StartPausedAtZeroHoldsTheFirstFrameAndStopKeepsTheLastPose) {
    PlayableDirector& d = Make();
    d.Play();
    // Six frames bring the camera to 1.5, so the 0 expected below can only come from showing the
    // first frame again while paused.
    Step(6);
    d.Play();
    d.SetTime(0);
    d.Pause();
    Step();
    EXPECT_NEAR(CamX(), 0.f, 1e-5);
    EXPECT_FALSE(BannerActive());

    d.Resume();
    Step(2);
    // The jump to the end is followed by Stop with no frame between, so the camera stays at the
    // 0.5 shown at 0.25 s instead of going to 4.
    d.SetTime(d.duration());
    d.Stop();
    EXPECT_EQ(stops, std::vector<double>{0.0});
    EXPECT_EQ(d.state(), PlayState::Paused);
    EXPECT_DOUBLE_EQ(d.time(), 0.0);
    Step(2);
    EXPECT_NEAR(CamX(), 0.5f, 1e-5);  // a stop shows nothing new
    // Stopping a director that is already stopped raises no second event.
    d.Stop();
    EXPECT_EQ(stops.size(), 1u);
}

TEST_F(PlayableDirectorTest, WrapModesAtTheEnd) {
    struct Case {
        DirectorWrapMode mode;
        double timeAfter;   // after 2.25 s of play
        PlayState state;
        size_t stops;
    } cases[] = {
        {DirectorWrapMode::Hold, 2.0, PlayState::Playing, 0},
        {DirectorWrapMode::Loop, 0.25, PlayState::Playing, 0},
        {DirectorWrapMode::None, 0.0, PlayState::Paused, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.mode)));
        Restart();
        // The list belongs to the fixture, which all the cases share, so stops of an earlier case
        // would be counted again.
        stops.clear();
        PlayableDirector& d = Make();
        d.SetExtrapolationMode(c.mode);
        d.Play();
        // 18 frames are 2.25 s, 0.25 past the end: Hold stays at 2, Loop wraps to 0.25, None
        // rewinds to 0 and stops once.
        Step(18);
        EXPECT_DOUBLE_EQ(d.time(), c.timeAfter);
        EXPECT_EQ(d.state(), c.state);
        EXPECT_EQ(stops.size(), c.stops);
        if (c.mode == DirectorWrapMode::None) {
            EXPECT_NEAR(CamX(), 4.f, 1e-5);  // the last frame was shown
        }
    }
}

TEST_F(PlayableDirectorTest, GenericBindingRedirectsATrack) {
    PlayableDirector& d = Make();
    GameObject* other = GameObject::Create("Other");
    d.SetGenericBinding("Camera", other);
    EXPECT_EQ(d.GetGenericBinding("Camera"), other);
    d.Play();
    Step(4);
    EXPECT_NEAR(other->transform().localPosition().x, 1.f, 1e-5);
    // The new binding replaces the prefab's own for this track, so the first camera no longer
    // moves.
    EXPECT_NEAR(CamX(), 0.f, 1e-5);
    EXPECT_TRUE(errors().empty());
}
