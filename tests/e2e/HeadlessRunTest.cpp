// Runs the real `slime` executable headless and checks what a developer sees: exit codes,
// the report file and the files in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/E2eFixture.h"

namespace {

using HeadlessRunTest = E2eFixture;

}  // namespace

// Fixes the shape of the report and the simulated clock, which advances by frames and not by real
// time.
TEST_F(HeadlessRunTest, RunsTheStartSceneForTheGivenFramesAndReports) {
    const ProcessRun run = Headless("--frames 120 --seed 7 --report " + (dir() / "a.json").string());
    // A failed run ends the test here and prints its output, before a report that may not exist is
    // read.
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json report = Report("a.json");
    ASSERT_TRUE(report.is_object());
    // Wall time and warnings are checked for presence only, as no value is expected of them here.
    for (const char* key : {"seed", "frames", "simulated_seconds", "wall_seconds", "errors", "warnings"})
        EXPECT_TRUE(report.contains(key)) << key;
    EXPECT_EQ(report["seed"], 7);
    EXPECT_EQ(report["frames"], 120);
    // 120 frames at 60 simulated frames a second make 2 seconds.
    EXPECT_NEAR(report["simulated_seconds"].get<double>(), 2.0, 1e-9);
    EXPECT_EQ(report["errors"], 0);
    // No --scene was given, so this is the default scene.
    EXPECT_EQ(report["scene"], "Start");
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "slime.log"));
}

TEST_F(HeadlessRunTest, TheSameSeedGivesTheSameReportButForWallTime) {
    ASSERT_EQ(Headless("--seconds 1.5 --seed 3 --report " + (dir() / "a.json").string()).status, 0);
    ASSERT_EQ(Headless("--seconds 1.5 --seed 3 --report " + (dir() / "b.json").string()).status, 0);
    nlohmann::json a = Report("a.json"), b = Report("b.json");
    // 1.5 seconds at 60 frames a second are 90 frames.
    EXPECT_EQ(a["frames"], 90);
    // Real time differs from run to run, so it is taken out of both reports before all the other
    // fields are compared.
    a.erase("wall_seconds");
    b.erase("wall_seconds");
    EXPECT_EQ(a, b);
}

// Status 2 stands for a command line that is refused, and status 1 for a well-formed one whose
// scene does not exist.
TEST_F(HeadlessRunTest, CommandLineErrorsAndHelp) {
    const ProcessRun help = ProcessRun::Slime("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    EXPECT_NE(help.output.find("--report FILE"), std::string::npos);

    const ProcessRun unknown = ProcessRun::Slime("--headless --bogus");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.output.find("unknown option '--bogus'"), std::string::npos);

    EXPECT_EQ(ProcessRun::Slime("--headless --frames many").status, 2);
    EXPECT_EQ(Headless("--frames 1 --safe-area notch").status, 0);
    EXPECT_EQ(Headless("--frames 1 --safe-area 1,2").status, 2);
    EXPECT_EQ(Headless("--frames 1 --scene NoSuchScene").status, 1);
}
