/*
 * Drives the frame meter with frames of chosen length and checks the current, lowest, highest and
 * average rates it derives. The average runs over a ring whose size is given to Init, and it
 * counts as valid only after the ring has filled once. From then on listeners hear of larger
 * moves, and Lines turns the numbers into coloured text while the meter is visible. The meter is
 * reached through static functions, so each test relies on the fixture to begin from a fresh
 * state.
 */
#include "studio/util/FrameHelper.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util {
namespace {

using Engine::Color;

class FrameHelperTest : public RuntimeFixture {
protected:
    FrameHelperTest() { rt(); }

    // One frame per rate, each lasting exactly 1 / rate seconds.
    void FramesAt(std::initializer_list<float> rates) {
        // Rates that are powers of two have an exact 1 / rate in binary, which is why tests using
        // them compare with EXPECT_EQ, while those using 61 need a tolerance.
        for (float rate : rates) rt().Tick(1.0 / rate);
    }

    size_t MeterObjects() {
        size_t count = 0;
        // The meter lives in the scene that outlasts scene loads, so that is where its roots are
        // counted. Both name and component must match.
        Engine::Scene& survivors = rt().Scenes().dontDestroyOnLoad();
        for (size_t i = 0; i < survivors.rootCount(); ++i)
            if (survivors.rootAt(i).name() == "[FrameHelper]" && survivors.rootAt(i).GetComponent<FrameHelper::Comp_>())
                ++count;
        return count;
    }
};

void ExpectLine(const FrameHelper::Line& line, const char* text, Color color) {
    EXPECT_EQ(line.text, text);
    EXPECT_EQ(line.color, color) << line.text;
}

TEST_F(FrameHelperTest, StartsEmptyAndHidden) {
    EXPECT_FALSE(FrameHelper::Visible());
    EXPECT_EQ(FrameHelper::FPS(), 0);
    // The lowest rate starts at the largest float so that the first measured frame replaces it.
    EXPECT_EQ(FrameHelper::MinFPS(), std::numeric_limits<float>::max());
    EXPECT_EQ(FrameHelper::MaxFPS(), 0);
    EXPECT_EQ(FrameHelper::AvgFPS(), 0);
    EXPECT_EQ(FrameHelper::OldAvgFPS(), 0);
    EXPECT_FALSE(FrameHelper::ValidAvgFPS());
    FrameHelper::SetVisible(true);
    EXPECT_TRUE(FrameHelper::Lines().empty());  // nothing to show before Init
}

TEST_F(FrameHelperTest, InitCreatesOneMeterThatSurvivesSceneLoads) {
    FrameHelper::Init(false, 0);
    // A second Init, even with other arguments, must reuse the existing object.
    FrameHelper::Init(true, 4);
    EXPECT_EQ(MeterObjects(), 1u);
    EXPECT_TRUE(errors().empty());
}

TEST_F(FrameHelperTest, WithoutAveragingTracksCurrentLowestAndHighest) {
    // The ring size has no effect while averaging is off: the average stays 0 and never becomes
    // valid.
    FrameHelper::Init(false, 4);
    FramesAt({32, 8, 64});
    EXPECT_EQ(FrameHelper::FPS(), 64);
    EXPECT_EQ(FrameHelper::MinFPS(), 8);
    EXPECT_EQ(FrameHelper::MaxFPS(), 64);
    EXPECT_EQ(FrameHelper::AvgFPS(), 0);
    EXPECT_FALSE(FrameHelper::ValidAvgFPS());
}

TEST_F(FrameHelperTest, FillingTheRingOnceRestartsTheExtremesAndValidatesTheAverage) {
    FrameHelper::Init(true, 4);
    FramesAt({64, 64, 64});
    // The sum is divided by the ring size and not by the frames seen so far: (64 + 64 + 64 + 0) /
    // 4 = 48.
    EXPECT_EQ(FrameHelper::AvgFPS(), 48);  // the ring still holds a zero
    EXPECT_FALSE(FrameHelper::ValidAvgFPS());

    FramesAt({64});
    EXPECT_TRUE(FrameHelper::ValidAvgFPS());
    EXPECT_EQ(FrameHelper::AvgFPS(), 64);
    EXPECT_EQ(FrameHelper::OldAvgFPS(), 64);
    // The frame that fills the ring also resets the current rate and both extremes, so warm-up
    // frames don't count as lowest or highest. The lowest restarts at 300, not at the largest
    // float.
    EXPECT_EQ(FrameHelper::FPS(), 0);
    EXPECT_EQ(FrameHelper::MinFPS(), 300);
    EXPECT_EQ(FrameHelper::MaxFPS(), 0);

    FramesAt({16});
    EXPECT_EQ(FrameHelper::MinFPS(), 16);
    EXPECT_EQ(FrameHelper::MaxFPS(), 16);
    // 16 replaces one of the 64s: (3 * 64 + 16) / 4 = 52.
    EXPECT_EQ(FrameHelper::AvgFPS(), 52);
}

TEST_F(FrameHelperTest, ReportsTheAverageOnlyOnceValidAndOnlyWhenItMovedByOneOrMore) {
    std::vector<float> reported, second;
    FrameHelper::AddOnChangeFrameListener([&](float avg) { reported.push_back(avg); });
    const Engine::Connection other = FrameHelper::AddOnChangeFrameListener([&](float avg) { second.push_back(avg); });
    FrameHelper::Init(true, 4);

    FramesAt({64, 64, 64, 64});  // the average climbs by 16 a frame while warming up
    EXPECT_TRUE(reported.empty());
    FramesAt({61});  // 63.25: moved by 0.75
    EXPECT_TRUE(reported.empty());
    // Two 61s give (2 * 64 + 2 * 61) / 4 = 62.5. Each frame moved the average by only 0.75, but
    // the comparison is with the last accepted average, 64, so the change of 1.5 is reported.
    FramesAt({61});  // 62.5
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0], 62.5f, 1e-3f);
    EXPECT_NEAR(FrameHelper::OldAvgFPS(), 62.5f, 1e-3f);

    FrameHelper::RemoveOnChangeFrameListener(other);
    // 61.75 is 0.75 away from 62.5 and stays silent; 61 is 1.5 away and is reported. The removed
    // listener keeps its single entry.
    FramesAt({61, 61});  // 61.75, then 61
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NEAR(reported[1], 61.0f, 1e-3f);
    EXPECT_EQ(second.size(), 1u);

    FrameHelper::RemoveallOnChangeFrameListeners();
    // The average falls well over one here, so only the removal explains the silence.
    FramesAt({16, 16});
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(FrameHelperTest, LinesShowTheAverageOrCurrentRateRoundedHalfToEven) {
    // A rate of 2 means a frame of half a second, so the limit on delta time is raised to let it
    // through uncut.
    Engine::Time::SetMaximumDeltaTime(1);
    FrameHelper::Init(true, 8);
    FramesAt({2});
    EXPECT_TRUE(FrameHelper::Lines().empty());  // hidden

    FrameHelper::SetVisible(true);
    std::vector<FrameHelper::Line> lines = FrameHelper::Lines();
    ASSERT_EQ(lines.size(), 3u);
    // One rate of 2 in eight slots gives 2 / 8 = 0.25, a tie that goes to the even digit 2. Three
    // give 0.75, which goes to 0.8.
    ExpectLine(lines[0], "0.2 FPS (AVG)", Color::yellow());  // 0.25
    ExpectLine(lines[1], "2 FPS (MIN)", Color::red());
    ExpectLine(lines[2], "2 FPS (MAX)", Color::green());
    FramesAt({2, 2});
    ExpectLine(FrameHelper::Lines()[0], "0.8 FPS (AVG)", Color::yellow());  // 0.75

    Restart();
    rt();
    FrameHelper::SetVisible(true);
    // With a ring of size zero the first line falls back to the current rate, in black and without
    // a suffix, even though averaging was asked for.
    FrameHelper::Init(true, 0);  // no ring to average over
    FramesAt({4, 8});
    lines = FrameHelper::Lines();
    ASSERT_EQ(lines.size(), 3u);
    ExpectLine(lines[0], "8 FPS", Color::black());
    ExpectLine(lines[1], "4 FPS (MIN)", Color::red());
    ExpectLine(lines[2], "8 FPS (MAX)", Color::green());
}

}  // namespace
}  // namespace Quillfern::Util
