/*
 * Runs particle systems inside a runtime, frame by frame, and compares particle counts, particle
 * state and play state with values worked out from rates and times. Most tests build a system with
 * Make, which applies the settings before activation starts it, then advance it with Step. Counts
 * that come from a steady rate get a tolerance of one particle, because the last one may fall on
 * either side of a frame boundary; bursts are counted exactly. The later tests cover parents and
 * children, stop actions, activation and settings loaded from content.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleModule.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

// Fixture that builds systems and advances time for them. What Make returns belongs to the scene,
// so a reference must not be used after its object has been destroyed.
class ParticleSystemTest : public RuntimeFixture {
protected:
    // A system set up while its object is inactive, so that play-on-awake sees the settings.
    ParticleSystem& Make(const std::function<void(ParticleSystem&)>& setup, Transform* parent = nullptr) {
        rt();
        GameObject* go = GameObject::Create("FX", parent);
        go->SetActive(false);
        ParticleSystem* ps = go->AddComponent<ParticleSystem>();
        // Long life and a high limit keep deaths and the cap out of the counts. They are set
        // before the callback runs, so a test can still override them.
        ps->main().startLifetime = 100.f;
        ps->main().maxParticles = 10000;
        setup(*ps);
        // Activation starts a system that plays on awake, so settings made after this point would
        // miss its start.
        go->SetActive(true);
        return *ps;
    }
    // Only bursts, no steady rate.
    static void BurstsOnly(ParticleSystem& ps, std::vector<ParticleBurst> bursts) {
        ps.emission().rateOverTime = 0.f;
        ps.emission().bursts = std::move(bursts);
    }
    void Step(int frames, double dt = 0.1) { Frames(frames, dt); }
};

TEST_F(ParticleSystemTest, RateOverTimeEmitsThatManyParticlesPerSecond) {
    struct Case {
        float rate;
        double dt;
        int frames;
        int expected;
    };
    // Expected is rate times dt times frames, as in 5 x 0.25 x 8 = 10. That case owes 1.25
    // particles a frame and the second one 0.5, so the fractions have to carry over from frame to
    // frame.
    const Case cases[] = {{10, 0.1, 10, 10}, {30, 1.0 / 60, 60, 30}, {5, 0.25, 8, 10}, {100, 1.0 / 30, 15, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << " dt " << c.dt);
        ParticleSystem& ps = Make([&](ParticleSystem& p) { p.emission().rateOverTime = c.rate; });
        Step(c.frames, c.dt);
        EXPECT_NEAR(ps.particleCount(), c.expected, 1);
        // Removed at once, so that the systems of earlier cases do not run along with the next
        // one.
        Object::DestroyImmediate(&ps.gameObject());
    }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.emission().rateOverTime = 10.f;
        p.main().startLifetime = 1.f;
    });
    // Three seconds against a lifetime of one: the count has long settled at 10 per second times 1
    // second.
    Step(30);
    EXPECT_NEAR(ps.particleCount(), 10, 1);  // as many are born as die
    for (const Particle& p : ps.particles()) {
        EXPECT_GT(p.remainingLifetime, 0);
        EXPECT_LE(p.remainingLifetime, 1);
    }
    ps.Stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());  // until its last particle is gone
    // 1.1 seconds, so even a particle born just before the stop has run out its one second.
    Step(11);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimesAndRepeatEachCycle) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.main().duration = 1;
        // Fires 3 particles at 0.3 and, being set to two cycles 0.25 apart, 3 more at 0.55.
        ParticleBurst repeated(0.3f, 3.f);
        repeated.cycleCount = 2;
        repeated.repeatInterval = 0.25f;
        BurstsOnly(p, {ParticleBurst(0, 5.f), repeated});
    });
    struct Check {
        int frames;
        int count;
    };
    // Frames of 1/8 s: the burst at 0 in frame 1, at 0.3 in frame 3, at 0.55 in frame 5; the
    // next cycle starts with frame 9.
    const Check checks[] = {{1, 5}, {1, 5}, {1, 8}, {1, 8}, {1, 11}, {3, 11}, {1, 16}};
    // Rows go on from one another and nothing dies, so the counts add up: 5, then 5 + 3 = 8, then
    // 8 + 3 = 11. Eight frames fill the one-second cycle, and the ninth brings the first burst
    // again: 11 + 5 = 16.
    for (const Check& c : checks) {
        Step(c.frames, 0.125);
        EXPECT_EQ(ps.particleCount(), c.count) << "at " << Time::time();
    }
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEmitsOneCycleAndThenStops) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.main().loop = false;
        p.main().duration = 1;
        p.main().startLifetime = 0.5f;
        BurstsOnly(p, {ParticleBurst(0, 4.f), ParticleBurst(0.8f, 2.f)});
    });
    // Half a second, exactly the lifetime of the burst fired at 0.
    Step(4, 0.125);
    EXPECT_EQ(ps.particleCount(), 0);  // the first burst has died
    // Now at 0.875, past the second burst at 0.8.
    Step(3, 0.125);
    EXPECT_EQ(ps.particleCount(), 2);
    // One second: the cycle is over and emission ends, but the second burst is still alive.
    Step(1, 0.125);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), 2);
    // At 1.5 seconds the second burst, due to die by 1.3, is gone too, and that is what turns the
    // system from playing to stopped.
    Step(4, 0.125);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEveryKindOfEmission) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.main().maxParticles = 50;
        p.emission().rateOverTime = 1000.f;
        p.emission().bursts = {ParticleBurst(0, 200.f)};
    });
    // The burst of 200 alone exceeds the limit of 50, so neither the steady rate nor the manual
    // emission below finds room.
    Step(10);
    EXPECT_EQ(ps.particleCount(), 50);
    ps.Emit(10);
    EXPECT_EQ(ps.particleCount(), 50);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveWhileStopAndClearRemovesThem) {
    // Returns a pointer because a lambda's deduced return type drops references; returning the
    // result of Make directly would ask for a copy of the system.
    auto make = [this] { return &Make([](ParticleSystem& p) { p.emission().rateOverTime = 10.f; }); };
    ParticleSystem& soft = *make();
    ParticleSystem& hard = *make();
    ParticleSystem& cleared = *make();
    Step(10);
    // Each of the three holds about 10 particles here: one second at 10 per second.
    soft.Stop(true, ParticleSystemStopBehavior::StopEmitting);
    hard.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    cleared.Clear();
    Step(5);
    EXPECT_NEAR(soft.particleCount(), 10, 1);
    EXPECT_TRUE(soft.isPlaying());
    EXPECT_FALSE(soft.isEmitting());
    EXPECT_EQ(hard.particleCount(), 0);
    EXPECT_TRUE(hard.isStopped());
    EXPECT_NEAR(cleared.particleCount(), 5, 1);  // cleared, then it went on emitting
    EXPECT_TRUE(cleared.isEmitting());

    soft.Play();  // a stopping system emits again and keeps its particles
    Step(5);
    // The 10 that were kept plus 5 from another half second.
    EXPECT_NEAR(soft.particleCount(), 15, 1);
}

TEST_F(ParticleSystemTest, SimulateRunsAheadThenPausesAndRestartStartsOver) {
    ParticleSystem& ps = Make([](ParticleSystem& p) { p.emission().rateOverTime = 10.f; });
    Step(5);
    EXPECT_NEAR(ps.particleCount(), 5, 1);

    // The last argument asks for a restart: the 5 particles from before are dropped and two
    // seconds from zero give 20. The call also leaves the system paused.
    ps.Simulate(2, true, true);
    EXPECT_NEAR(ps.particleCount(), 20, 1);
    EXPECT_TRUE(ps.isPaused());
    EXPECT_FALSE(ps.isPlaying());
    Step(5);
    EXPECT_NEAR(ps.particleCount(), 20, 1);  // paused systems do not advance by themselves

    // Without a restart, half a second adds 5 to the 20 already there, and the system stays paused
    // until Play.
    ps.Simulate(0.5f, true, false);  // on from where it was
    EXPECT_NEAR(ps.particleCount(), 25, 1);
    ps.Play();
    Step(5);
    EXPECT_NEAR(ps.particleCount(), 30, 1);

    ps.Simulate(0, true, true);  // a reset, as a UI particle replays its system
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_EQ(ps.time(), 0);
}

TEST_F(ParticleSystemTest, SimulateDrivenFrameByFrameMatchesPlaying) {
    ParticleSystem& played = Make([](ParticleSystem& p) { p.emission().rateOverTime = 12.f; });
    ParticleSystem& driven = Make([](ParticleSystem& p) { p.emission().rateOverTime = 12.f; });
    // Restarts at zero and leaves the system paused, so the ticks below do not advance it a second
    // time on top of the explicit calls.
    driven.Simulate(0, true, true);
    for (int i = 0; i < 60; ++i) {
        // The tick comes first, so that the delta time passed on below is that of the current
        // frame.
        rt().Tick(1.0 / 60);
        driven.Simulate(Time::deltaTime(), true, false);
    }
    EXPECT_NEAR(driven.particleCount(), played.particleCount(), 1);
}

TEST_F(ParticleSystemTest, UnscaledSystemsRunWhileTheGameIsPaused) {
    ParticleSystem& scaled = Make([](ParticleSystem& p) { p.emission().rateOverTime = 10.f; });
    ParticleSystem& unscaled = Make([](ParticleSystem& p) {
        p.emission().rateOverTime = 10.f;
        p.main().useUnscaledTime = true;
    });
    // Scaled time now stands still while unscaled time goes on: ten frames of 0.1 s at 10 per
    // second give 10 particles to the unscaled system and none to the other.
    Time::SetTimeScale(0);
    Step(10);
    EXPECT_EQ(scaled.particleCount(), 0);
    EXPECT_NEAR(unscaled.particleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, RateOverDistanceEmitsAlongTheWayTheObjectMoves) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.emission().rateOverTime = 0.f;
        p.emission().rateOverDistance = 2.f;
        // World space leaves particles where they were born. With no speed and no shape, their
        // positions trace the path of the object, which the range check on x below relies on.
        p.main().simulationSpace = ParticleSystemSimulationSpace::World;
        p.main().startSpeed = 0.f;
        p.shape().enabled = false;
    });
    Step(5);
    EXPECT_EQ(ps.particleCount(), 0);  // standing still
    // Ten units at 2 particles per unit give 20.
    for (int i = 1; i <= 10; ++i) {
        ps.transform().SetPosition({static_cast<float>(i), 0, 0});
        Step(1);
    }
    EXPECT_NEAR(ps.particleCount(), 20, 1);
    for (const Particle& p : ps.particles()) {
        EXPECT_GE(p.position.x, 0);
        EXPECT_LE(p.position.x, 10);
    }
    // The multiplier of a constant rate is the rate: the navigator's trails thin out as it grows.
    ps.emission().SetRateOverDistanceMultiplier(1.5f / 3);
    EXPECT_FLOAT_EQ(ps.emission().rateOverDistanceMultiplier(), 0.5f);
    // Emptied so that the second count stands alone. The object is at x = 10, hence the loop
    // starts at 11, and ten more units at 0.5 per unit give 5.
    ps.Clear();
    for (int i = 11; i <= 20; ++i) {
        ps.transform().SetPosition({static_cast<float>(i), 0, 0});
        Step(1);
    }
    EXPECT_NEAR(ps.particleCount(), 5, 1);
}

TEST_F(ParticleSystemTest, StartDelayHoldsTheEmissionBack) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.main().startDelay = 0.5f;
        BurstsOnly(p, {ParticleBurst(0, 3.f)});
    });
    // Four frames of 0.125 use up the delay of 0.5 exactly. The system counts as playing all the
    // while, and the burst at time 0 comes with the fifth frame, since burst times run from the
    // end of the delay.
    Step(4, 0.125);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());
    Step(1, 0.125);
    EXPECT_EQ(ps.particleCount(), 3);
}

TEST_F(ParticleSystemTest, CurrentSizeColourAndFrameFollowTheParticlesLife) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        BurstsOnly(p, {ParticleBurst(0, 1.f)});
        p.main().startLifetime = 1.f;
        p.main().startSize = 2.f;
        p.main().startColor = Color(1, 0, 0, 1);
        // No curve is given, so the size check below rests on the module's default, which halves
        // the size at mid-life: 2 x 0.5 = 1.
        p.sizeOverLifetime().enabled = true;
        p.colorOverLifetime().enabled = true;
        // White leaves the red start colour as it is, while alpha runs from 1 at birth to 0 at
        // death and so is 0.5 at mid-life.
        p.colorOverLifetime().color = Gradient({{Color::white(), 0}}, {{1, 0}, {0, 1}});
        p.textureSheetAnimation().enabled = true;
        p.textureSheetAnimation().numTilesX = 2;
        p.textureSheetAnimation().numTilesY = 2;
    });
    Step(4, 0.125);  // born at the start of the first frame: half its life has passed
    std::vector<Particle> buffer(4);
    // Fills the buffer and returns the number of live particles, which may be less than the buffer
    // holds; the entries after that number are not particles of the system.
    ASSERT_EQ(ps.GetParticles(buffer), 1);
    const Particle& p = buffer[0];
    EXPECT_NEAR(p.normalizedAge(), 0.5f, 1e-4);
    EXPECT_NEAR(p.size, 1.f, 1e-4);
    EXPECT_NEAR(p.color.r, 1.f, 1e-4);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
    // Two by two tiles make four frames, and half a life leads to frame 2, counted from 0.
    EXPECT_EQ(p.sheetFrame, 2);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAndLocalOnesMoveWithTheObject) {
    auto make = [this](ParticleSystemSimulationSpace space) {
        return &Make([space](ParticleSystem& p) {
            BurstsOnly(p, {ParticleBurst(0, 1.f)});
            p.main().simulationSpace = space;
            p.main().startSpeed = 0.f;
            p.shape().enabled = false;
        });
    };
    ParticleSystem& world = *make(ParticleSystemSimulationSpace::World);
    ParticleSystem& local = *make(ParticleSystemSimulationSpace::Local);
    // Both bursts have to fire while the objects are still at the origin; moving first would put
    // both particles at x = 5.
    Step(1);
    world.transform().SetPosition({5, 0, 0});
    local.transform().SetPosition({5, 0, 0});
    Step(1);
    auto worldPosition = [](const ParticleSystem& ps) {
        // Positions are stored in the system's simulation space, so they go through its matrix
        // before the two systems can be compared.
        return ps.SimulationSpaceToWorld().MultiplyPoint3x4(ps.particles().at(0).position);
    };
    EXPECT_NEAR(worldPosition(world).x, 0, 1e-4);
    EXPECT_NEAR(worldPosition(local).x, 5, 1e-4);
}

TEST_F(ParticleSystemTest, GravityPullsWorldParticlesDown) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        BurstsOnly(p, {ParticleBurst(0, 1.f)});
        p.main().simulationSpace = ParticleSystemSimulationSpace::World;
        p.main().gravityModifier = 1;
        p.main().startSpeed = 0.f;
        p.shape().enabled = false;
    });
    Step(10);
    // One second of standard gravity gives about -9.8 for the speed and -4.9 for the height. The
    // limits leave room for the error of stepping in tenths of a second.
    EXPECT_LT(ps.particles().at(0).velocity.y, -9.f);
    EXPECT_LT(ps.particles().at(0).position.y, -4.f);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
    ParticleSystem& parent = Make([](ParticleSystem& p) {
        p.main().playOnAwake = false;
        p.emission().rateOverTime = 10.f;
    });
    ParticleSystem& child = Make(
        [](ParticleSystem& p) {
            p.main().playOnAwake = false;
            p.emission().rateOverTime = 10.f;
        },
        &parent.transform());
    // With play on awake switched off for both, frames alone start nothing.
    Step(3);
    EXPECT_EQ(parent.particleCount() + child.particleCount(), 0);
    // Play reaches the children by default, so the child starts without a call of its own.
    parent.Play();
    Step(5);
    EXPECT_TRUE(child.isPlaying());
    EXPECT_GT(child.particleCount(), 0);
    parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent.IsAlive());
    EXPECT_TRUE(child.isStopped());
    // Passing false confines the call to this one system; the parent stays stopped as well.
    child.Play(false);
    EXPECT_TRUE(child.isPlaying());
    EXPECT_FALSE(parent.isPlaying());
}

TEST_F(ParticleSystemTest, StopActionDisablesOrDestroysTheObjectWhenDone) {
    auto make = [this](ParticleSystemStopAction action) {
        return &Make([action](ParticleSystem& p) {
            p.main().loop = false;
            p.main().duration = 0.25f;
            p.main().startLifetime = 0.375f;
            p.main().stopAction = action;
            BurstsOnly(p, {ParticleBurst(0, 2.f)});
        });
    };
    // Ref handles turn false once their object is destroyed, which a plain pointer could not show.
    Ref<GameObject> disabled(&make(ParticleSystemStopAction::Disable)->gameObject());
    Ref<GameObject> destroyed(&make(ParticleSystemStopAction::Destroy)->gameObject());
    // At 0.25 s the cycle is over, but the particles live until 0.375, and the stop action has to
    // wait for them.
    Step(2, 0.125);
    EXPECT_TRUE(disabled->activeSelf());
    EXPECT_TRUE(destroyed);
    // The third frame ends the last particles, and the action runs within that same frame.
    Step(1, 0.125);
    ASSERT_TRUE(disabled);
    EXPECT_FALSE(disabled->activeSelf());
    EXPECT_FALSE(destroyed);
    // A disabled system leaves the module's list just as a destroyed one does.
    EXPECT_EQ(ParticleModule::Find()->systemCount(), 0u);
}

TEST_F(ParticleSystemTest, ReactivationReplaysAndDeactivationClears) {
    ParticleSystem& ps = Make([](ParticleSystem& p) { BurstsOnly(p, {ParticleBurst(0, 4.f)}); });
    Step(1);
    EXPECT_EQ(ps.particleCount(), 4);
    // Takes effect within the call: the particles are gone before another frame runs.
    ps.gameObject().SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());
    Step(1);
    // The system starts over from time 0, so its burst fires again and the count returns to 4.
    ps.gameObject().SetActive(true);
    Step(1);
    EXPECT_EQ(ps.particleCount(), 4);
}

TEST_F(ParticleSystemTest, SettingsComeFromContentAndSurviveCloning) {
    const std::filesystem::path content = dataDir() / "content";
    std::filesystem::create_directories(content / "Prefabs");
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before it is loaded.
    std::ofstream(content / "Prefabs" / "Dust.json") << R"({"name": "Dust", "components": [{"type": "ParticleSystem",
        "main": {"loop": false, "duration": 1,
                 "startLifetime": {"mode": "TwoConstants", "constantMin": 0.5, "constant": 0.8},
                 "startColor": {"color": "#FF000080"}, "simulationSpace": "World", "maxParticles": 7},
        "emission": {"rateOverTime": {"constant": 0}, "rateOverDistance": {"constant": 3},
                     "bursts": [{"time": 0, "count": {"constant": 12}}]},
        "shape": {"shapeType": "Sphere", "radius": 0.5},
        "textureSheetAnimation": {"enabled": true, "numTilesX": 4, "animation": "SingleRow"}}]})";
    UseContent(content);
    rt();
    const ParticleSystem* asset = Resources::Load<ParticleSystem>("Prefabs/Dust");
    ASSERT_NE(asset, nullptr);
    // Checks go against the clone, so a setting lost in reading or in copying would show up alike.
    ParticleSystem* clone = Object::Instantiate(*asset);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->main().simulationSpace, ParticleSystemSimulationSpace::World);
    EXPECT_EQ(clone->main().startLifetime.mode, ParticleSystemCurveMode::TwoConstants);
    EXPECT_FLOAT_EQ(clone->emission().rateOverDistanceMultiplier(), 3);
    EXPECT_EQ(clone->textureSheetAnimation().animation, ParticleSystemAnimationMode::SingleRow);
    EXPECT_TRUE(clone->isPlaying());  // plays on awake
    Frames(1);
    // The burst asks for 12, and maxParticles from the file cuts it to 7.
    EXPECT_EQ(clone->particleCount(), 7);
    for (const Particle& p : clone->particles()) {
        EXPECT_GE(p.startLifetime, 0.5f);
        EXPECT_LE(p.startLifetime, 0.8f);
        // Born within the sphere of radius 0.5, then at most one frame of travel at 5 units per
        // second, plus a little for rounding.
        EXPECT_LE(p.position.magnitude(), 0.5f + 1e-3f + 5 * (1.f / 60));
        // The last two hex digits of the colour are alpha: 80 is 128 of 255.
        EXPECT_NEAR(p.color.a, 128.f / 255, 1e-3);
    }
    EXPECT_TRUE(errors().empty());
}
