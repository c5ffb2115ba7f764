// Runs `slime --sandbox` headless with the bot and checks what a designer relies on: the slime
// grows through the first stage, the run is reproducible, and a wrong stage name says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/E2eFixture.h"

namespace {

using SandboxRunTest = E2eFixture;

}  // namespace

// Plays the same 60 seconds twice with one seed. The two runs differ only in the report's file
// name, so any other difference between the reports comes from the simulation.
TEST_F(SandboxRunTest, TheBotGrowsTheSlimeThroughTheFirstStageAndRepeatsExactly) {
    for (const char* name : {"a.json", "b.json"}) {
        const ProcessRun run =
            Headless("--sandbox Stage_01 --bot --seconds 60 --seed 1 --report " + (dir() / name).string());
        ASSERT_EQ(run.status, 0) << run.output;
    }
    nlohmann::json a = Report("a.json"), b = Report("b.json");
    ASSERT_TRUE(a.is_object());
    EXPECT_EQ(a["errors"], 0);
    // Level and eaten count are lower bounds, so small balance changes pass as long as the bot
    // still gets through this much growth.
    EXPECT_GE(a["level"].get<int>(), 5);
    EXPECT_GE(a["eaten"].get<int>(), 60);
    EXPECT_TRUE(a.contains("exp"));
    EXPECT_NEAR(a["simulated_seconds"].get<double>(), 60.0, 1e-6);
    // Wall time is the one field allowed to differ.
    a.erase("wall_seconds");
    b.erase("wall_seconds");
    EXPECT_EQ(a, b);
}

// The counterpart of the bot run: with no input the slime must neither eat nor gain a level.
TEST_F(SandboxRunTest, WithoutTheBotTheSlimeWaitsAtTheStartLevel) {
    ASSERT_EQ(Headless("--sandbox Stage_01 --seconds 2 --report " + (dir() / "a.json").string()).status, 0);
    const nlohmann::json report = Report("a.json");
    EXPECT_EQ(report["level"], 1);
    EXPECT_EQ(report["eaten"], 0);
    EXPECT_EQ(report["errors"], 0);
}

TEST_F(SandboxRunTest, AnUnknownStageIsOneClearErrorLine) {
    const ProcessRun run = Headless("--sandbox Stage_99 --seconds 1");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("no stage named 'Stage_99'"), std::string::npos) << run.output;
    // Exactly one line break in the whole output means the error is a single line with no other
    // output around it.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;

    // A sandbox stage and a scene cannot be asked for together; that is a command line error.
    EXPECT_EQ(Headless("--sandbox Stage_01 --scene Main").status, 2);
    EXPECT_NE(ProcessRun::Slime("--help").output.find("--sandbox STAGE"), std::string::npos);
}
