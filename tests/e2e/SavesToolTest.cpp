// Runs `slime saves` on data folders of its own: sets values through the tool, prints them back
// and checks that a bad request changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/E2eFixture.h"

namespace {

// Runs the tool against the fixture's own data folder. Saves adds --data-dir to each call, Print
// reads the folder back through the tool, and Files reads its raw bytes without it.
class SavesToolTest : public E2eFixture {
protected:
    ProcessRun Slime(const std::string& args) const {
        // Errors go to a file of their own, so the output holds only what the tool prints as its
        // result and can be parsed as JSON.
        return ProcessRun::ShellApart(std::string(SLIME_BINARY) + " " + args, dir() / "stderr.txt");
    }
    ProcessRun Saves(const std::string& args) const { return Slime("saves --data-dir " + dataDir().string() + " " + args); }

    nlohmann::json Print() const {
        const ProcessRun printed = Saves("");
        EXPECT_EQ(printed.status, 0) << printed.errors;
        // With exceptions turned off, bad JSON gives a discarded value instead of throwing, so
        // callers see it as something that is not an object.
        return nlohmann::json::parse(printed.output, nullptr, false);
    }

    // Every file of the data folder with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        // Looks at the top level only and throws if the folder does not exist, so a test must have
        // stored something first.
        for (const auto& entry : std::filesystem::directory_iterator(dataDir())) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[entry.path().filename().string()] = bytes.str();
        }
        return files;
    }
};

// Sets values of every group in one call, then checks the file names, the printed records and the
// form in which they are stored.
TEST_F(SavesToolTest, ValuesSetThroughTheToolAreStoredAsTheGameStoresThem) {
    // A preference without a type in its key takes it from the value: 2 becomes an int and hello a
    // string. The float is asked for by name. The nickname checks that text outside ASCII survives
    // the round trip.
    const ProcessRun set = Saves(
        "--set account.coin=500 --set account.stage=3 --set stage.Time=2 --set stage.Exp=1 --set user.stage=4 "
        "--set user.nick_name=슬라임 --set user.is_reward_shown=true --set prefs.stage_try_count=2 "
        "--set prefs.float.stage_best_level=7.5 --set prefs.note=hello");
    ASSERT_EQ(set.status, 0) << set.errors;
    EXPECT_EQ(set.errors, "");
    // The names are written out in full, so a change in how they are made fails here even if the
    // tool could still read its own files.
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "cwBhAHYAZQBfAGEAYwBjAG8AdQBuAHQA"));
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "cwBhAHYAZQBfAHMAdABhAGcAZQA="));

    const nlohmann::json saves = Print();
    ASSERT_TRUE(saves.is_object());
    EXPECT_EQ(nlohmann::json::parse(set.output), saves);  // --set prints the folder as it is afterwards

    const nlohmann::json& account = saves["saves"]["account"];
    // gem was not set and shows its default; StartLevel and country below are defaults too.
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
    // The second call lowers StartLevel from 4 to 0 and gives the preference no type. Because it
    // is already stored as a float, 3 is kept as 3.0 and does not turn into an int. Exp, not named
    // here, keeps its 1.
    ASSERT_EQ(Saves("--set stage.StartLevel=0 --set prefs.stage_best_level=3").status, 0);
    const nlohmann::json saves = Print();
    EXPECT_EQ(saves["saves"]["stage"]["record"], (nlohmann::json{{"StartLevel", 0}, {"Time", 0}, {"Exp", 1}}));
    EXPECT_EQ(saves["prefs"]["entries"]["stage_best_level"], (nlohmann::json{{"type", "float"}, {"value", 3.0}}));
    // The user record is left alone when no user field is set.
    EXPECT_EQ(saves["user"]["exists"], false);
}

TEST_F(SavesToolTest, ABadRequestExitsWithTwoAndChangesNothing) {
    // Fills account, prefs and user first, so that there are files a bad request could damage. The
    // stored int also matters to the case that sets stage_try_count to two.
    ASSERT_EQ(Saves("--set account.coin=500 --set prefs.stage_try_count=2 --set user.coin=1").status, 0);
    const std::map<std::string, std::string> before = Files();

    // Each case pairs the arguments with a part of the expected error. Where a valid
    // account.coin=7 comes before the bad setting, a tool that wrote values one by one would leave
    // the 7 behind, so all settings have to be checked before the first write.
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
        const ProcessRun result = Saves(args);
        EXPECT_EQ(result.status, 2) << args;
        EXPECT_NE(result.errors.find(message), std::string::npos) << args << "\n" << result.errors;
        // Nothing may be printed as a result, and the folder must match the earlier copy byte for
        // byte, with no file added or removed.
        EXPECT_EQ(result.output, "") << args;
        EXPECT_EQ(Files(), before) << args;
    }
    // Reads the coin back through the tool as well: still the 500 from the start, not the 7 of the
    // refused requests.
    EXPECT_EQ(Print()["saves"]["account"]["record"]["coin"], 500);
}

// Needs a data folder that has not been made yet, so nothing may be stored before this call. A
// missing folder gives status 1, unlike the 2 of a bad request.
TEST_F(SavesToolTest, PrintingAFolderThatDoesNotExistCreatesNothing) {
    const ProcessRun result = Saves("");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("no data folder"), std::string::npos) << result.errors;
    EXPECT_FALSE(std::filesystem::exists(dataDir()));
    // Calls Slime directly, because Saves would add the --data-dir that has to be absent here.
    EXPECT_EQ(Slime("saves --set account.coin=1").status, 2);  // the folder is never guessed
}

// Both the general help and the tool's own help must contain each of these texts.
TEST_F(SavesToolTest, TheHelpTextDocumentsTheKeys) {
    for (const char* args : {"--help", "saves --help"}) {
        const ProcessRun help = Slime(args);
        EXPECT_EQ(help.status, 0) << args;
        for (const char* text : {"slime saves --data-dir DIR", "account.coin", "stage.StartLevel", "user.FIELD",
                                 "nick_name", "prefs.int.KEY"})
            EXPECT_NE(help.output.find(text), std::string::npos) << args << ": " << text;
    }
}

}  // namespace
