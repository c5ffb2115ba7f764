// Runs `slime --sandbox` headless with the bot and checks what a designer relies on: the slime
// grows through the first stage, the run is reproducible, and a wrong stage name says so.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

Result Shell(const std::string& command) {
    Result result;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    const int raw = ::pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

class SandboxRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("slime-sandbox-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    Result Slime(const std::string& args) {
        return Shell(std::string(SLIME_BINARY) + " --headless --data-dir " + (_dir / "data").string() + " " + args);
    }
    nlohmann::json Report(const std::string& name) {
        std::ifstream in(_dir / name);
        return nlohmann::json::parse(in, nullptr, false);
    }

    std::filesystem::path _dir;
};

}  // namespace

TEST_F(SandboxRunTest, TheBotGrowsTheSlimeThroughTheFirstStageAndRepeatsExactly) {
    for (const char* name : {"a.json", "b.json"}) {
        const Result run = Slime("--sandbox Stage_01 --bot --seconds 60 --seed 1 --report " + (_dir / name).string());
        ASSERT_EQ(run.status, 0) << run.output;
    }
    nlohmann::json a = Report("a.json"), b = Report("b.json");
    ASSERT_TRUE(a.is_object());
    EXPECT_EQ(a["errors"], 0);
    EXPECT_GE(a["level"].get<int>(), 5);
    EXPECT_GE(a["eaten"].get<int>(), 60);
    EXPECT_TRUE(a.contains("exp"));
    EXPECT_NEAR(a["simulated_seconds"].get<double>(), 60.0, 1e-6);
    a.erase("wall_seconds");
    b.erase("wall_seconds");
    EXPECT_EQ(a, b);
}

TEST_F(SandboxRunTest, WithoutTheBotTheSlimeWaitsAtTheStartLevel) {
    ASSERT_EQ(Slime("--sandbox Stage_01 --seconds 2 --report " + (_dir / "a.json").string()).status, 0);
    const nlohmann::json report = Report("a.json");
    EXPECT_EQ(report["level"], 1);
    EXPECT_EQ(report["eaten"], 0);
    EXPECT_EQ(report["errors"], 0);
}

TEST_F(SandboxRunTest, AnUnknownStageIsOneClearErrorLine) {
    const Result run = Slime("--sandbox Stage_99 --seconds 1");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("no stage named 'Stage_99'"), std::string::npos) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;

    EXPECT_EQ(Slime("--sandbox Stage_01 --scene Main").status, 2);
    EXPECT_NE(Shell(std::string(SLIME_BINARY) + " --help").output.find("--sandbox STAGE"), std::string::npos);
}
