// Runs `slime saves` on data folders of its own: sets values through the tool, prints them back
// and checks that a bad request changes nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

class SavesToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir =
            std::filesystem::temp_directory_path() / ("slime-saves-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::filesystem::path Data() const { return _dir / "data"; }

    Result Slime(const std::string& args) const {
        const std::filesystem::path errFile = _dir / "stderr.txt";
        const std::string command = std::string(SLIME_BINARY) + " " + args + " 2>" + errFile.string();
        Result result;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return result;
        std::array<char, 4096> buffer{};
        while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) result.out.append(buffer.data(), n);
        const int raw = ::pclose(pipe);
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(errFile);
        result.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return result;
    }
    Result Saves(const std::string& args) const { return Slime("saves --data-dir " + Data().string() + " " + args); }

    nlohmann::json Print() const {
        const Result printed = Saves("");
        EXPECT_EQ(printed.status, 0) << printed.err;
        return nlohmann::json::parse(printed.out, nullptr, false);
    }

    // Every file of the data folder with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Data())) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[entry.path().filename().string()] = bytes.str();
        }
        return files;
    }

    std::filesystem::path _dir;
};

TEST_F(SavesToolTest, ValuesSetThroughTheToolAreStoredAsTheGameStoresThem) {
    const Result set = Saves(
        "--set account.coin=500 --set account.stage=3 --set stage.Time=2 --set stage.Exp=1 --set user.stage=4 "
        "--set user.nick_name=슬라임 --set user.is_reward_shown=true --set prefs.stage_try_count=2 "
        "--set prefs.float.stage_best_level=7.5 --set prefs.note=hello");
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.err, "");
    EXPECT_TRUE(std::filesystem::exists(Data() / "cwBhAHYAZQBfAGEAYwBjAG8AdQBuAHQA"));
    EXPECT_TRUE(std::filesystem::exists(Data() / "cwBhAHYAZQBfAHMAdABhAGcAZQA="));

    const nlohmann::json saves = Print();
    ASSERT_TRUE(saves.is_object());
    EXPECT_EQ(nlohmann::json::parse(set.out), saves);  // --set prints the folder as it is afterwards

    const nlohmann::json& account = saves["saves"]["account"];
    EXPECT_EQ(account["record"], (nlohmann::json{{"coin", 500}, {"gem", 0}, {"stage", 3}}));
    EXPECT_EQ(account["stored"]["coin"], "500");  // the file's own form: integers as strings
    EXPECT_EQ(account["stored_as"], "cwBhAHYAZQBfAGEAYwBjAG8AdQBuAHQA");
    EXPECT_EQ(saves["saves"]["stage"]["record"], (nlohmann::json{{"StartLevel", 0}, {"Time", 2}, {"Exp", 1}}));
    EXPECT_EQ(saves["user"]["record"]["stage"], 4);
    EXPECT_EQ(saves["user"]["record"]["nick_name"], "슬라임");
    EXPECT_EQ(saves["user"]["record"]["is_reward_shown"], true);
    EXPECT_EQ(saves["user"]["record"]["country"], "US");
    const nlohmann::json& prefs = saves["prefs"]["entries"];
    EXPECT_EQ(prefs["stage_try_count"], (nlohmann::json{{"type", "int"}, {"value", 2}}));
    EXPECT_EQ(prefs["stage_best_level"], (nlohmann::json{{"type", "float"}, {"value", 7.5}}));
    EXPECT_EQ(prefs["note"], (nlohmann::json{{"type", "string"}, {"value", "hello"}}));
}

TEST_F(SavesToolTest, LevelsGoDownAsWellAsUpAndStoredPreferencesKeepTheirType) {
    ASSERT_EQ(Saves("--set stage.StartLevel=4 --set stage.Exp=1 --set prefs.float.stage_best_level=2").status, 0);
    ASSERT_EQ(Saves("--set stage.StartLevel=0 --set prefs.stage_best_level=3").status, 0);
    const nlohmann::json saves = Print();
    EXPECT_EQ(saves["saves"]["stage"]["record"], (nlohmann::json{{"StartLevel", 0}, {"Time", 0}, {"Exp", 1}}));
    EXPECT_EQ(saves["prefs"]["entries"]["stage_best_level"], (nlohmann::json{{"type", "float"}, {"value", 3.0}}));
    // The user record is left alone when no user field is set.
    EXPECT_EQ(saves["user"]["exists"], false);
}

TEST_F(SavesToolTest, ABadRequestExitsWithTwoAndChangesNothing) {
    ASSERT_EQ(Saves("--set account.coin=500 --set prefs.stage_try_count=2 --set user.coin=1").status, 0);
    const std::map<std::string, std::string> before = Files();

    const std::pair<const char*, const char*> cases[] = {
        {"--set account.coin=7 --set account.bogus=1", "unknown key 'account.bogus'"},
        {"--set account.coin=7 --set account.gem=lots", "account.gem takes a whole number, got 'lots'"},
        {"--set account.stage=0", "account.stage takes a whole number of at least 1"},
        {"--set stage.Speed=1", "unknown key 'stage.Speed'"},
        {"--set stage.Time=-1", "stage.Time takes a level"},
        {"--set user.createTime=now", "unknown key 'user.createTime'"},
        {"--set user.is_reward_shown=maybe", "user.is_reward_shown takes true, false, 1 or 0"},
        {"--set account.coin=7 --set prefs.stage_try_count=two", "prefs.stage_try_count holds an int"},
        {"--set prefs.int.x=1.5", "prefs.int.x takes a whole number"},
        {"--set coin=1", "unknown key 'coin'"},
        {"--set account.coin", "--set takes KEY=VALUE"},
        {"--frames 3", "unknown option '--frames'"},
    };
    for (const auto& [args, message] : cases) {
        const Result result = Saves(args);
        EXPECT_EQ(result.status, 2) << args;
        EXPECT_NE(result.err.find(message), std::string::npos) << args << "\n" << result.err;
        EXPECT_EQ(result.out, "") << args;
        EXPECT_EQ(Files(), before) << args;
    }
    EXPECT_EQ(Print()["saves"]["account"]["record"]["coin"], 500);
}

TEST_F(SavesToolTest, PrintingAFolderThatDoesNotExistCreatesNothing) {
    const Result result = Saves("");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("no data folder"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(Data()));
    EXPECT_EQ(Slime("saves --set account.coin=1").status, 2);  // the folder is never guessed
}

TEST_F(SavesToolTest, TheHelpTextDocumentsTheKeys) {
    for (const char* args : {"--help", "saves --help"}) {
        const Result help = Slime(args);
        EXPECT_EQ(help.status, 0) << args;
        for (const char* text : {"slime saves --data-dir DIR", "account.coin", "stage.StartLevel", "user.FIELD",
                                 "nick_name", "prefs.int.KEY"})
            EXPECT_NE(help.out.find(text), std::string::npos) << args << ": " << text;
    }
}

}  // namespace
