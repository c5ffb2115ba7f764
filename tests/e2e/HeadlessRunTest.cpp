// Runs the real `slime` executable headless and checks what a developer sees: exit codes,
// the report file and the files in the data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct Result {
    int status = -1;
    std::string output;
};

Result RunSlime(const std::string& args) {
    const std::string command = std::string(SLIME_BINARY) + " " + args + " 2>&1";
    Result result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    const int raw = ::pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("slime-e2e-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    nlohmann::json Report(const std::string& name) {
        std::ifstream in(_dir / name);
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string Args(const std::string& extra) {
        return "--headless --data-dir " + (_dir / "data").string() + " " + extra;
    }

    std::filesystem::path _dir;
};

}  // namespace

TEST_F(HeadlessRunTest, RunsTheStartSceneForTheGivenFramesAndReports) {
    const Result run = RunSlime(Args("--frames 120 --seed 7 --report " + (_dir / "a.json").string()));
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json report = Report("a.json");
    ASSERT_TRUE(report.is_object());
    for (const char* key : {"seed", "frames", "simulated_seconds", "wall_seconds", "errors", "warnings"})
        EXPECT_TRUE(report.contains(key)) << key;
    EXPECT_EQ(report["seed"], 7);
    EXPECT_EQ(report["frames"], 120);
    EXPECT_NEAR(report["simulated_seconds"].get<double>(), 2.0, 1e-9);
    EXPECT_EQ(report["errors"], 0);
    EXPECT_EQ(report["scene"], "Start");
    EXPECT_TRUE(std::filesystem::exists(_dir / "data" / "slime.log"));
}

TEST_F(HeadlessRunTest, TheSameSeedGivesTheSameReportButForWallTime) {
    ASSERT_EQ(RunSlime(Args("--seconds 1.5 --seed 3 --report " + (_dir / "a.json").string())).status, 0);
    ASSERT_EQ(RunSlime(Args("--seconds 1.5 --seed 3 --report " + (_dir / "b.json").string())).status, 0);
    nlohmann::json a = Report("a.json"), b = Report("b.json");
    EXPECT_EQ(a["frames"], 90);
    a.erase("wall_seconds");
    b.erase("wall_seconds");
    EXPECT_EQ(a, b);
}

TEST_F(HeadlessRunTest, CommandLineErrorsAndHelp) {
    const Result help = RunSlime("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    EXPECT_NE(help.output.find("--report FILE"), std::string::npos);

    const Result unknown = RunSlime("--headless --bogus");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.output.find("unknown option '--bogus'"), std::string::npos);

    EXPECT_EQ(RunSlime("--headless --frames many").status, 2);
    EXPECT_EQ(RunSlime(Args("--frames 1 --safe-area notch")).status, 0);
    EXPECT_EQ(RunSlime(Args("--frames 1 --safe-area 1,2")).status, 2);
    EXPECT_EQ(RunSlime(Args("--frames 1 --scene NoSuchScene")).status, 1);
}
