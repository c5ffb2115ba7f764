/*
 * Checks how the account record turns its three numbers into text and back. Files are prepared
 * either through FileSaveUtil, which encodes the text, or as raw stored content, then loaded into
 * a fresh record whose values and logged errors are compared. Missing members take their defaults
 * silently, while unusable ones take them with a logged error.
 */
#include "game/data/SaveData_Account.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "studio/core/FileSaveUtil.h"
#include "studio/util/Base64.h"
#include "tests/support/RuntimeFixture.h"

namespace Slime::Common::SaveData {
namespace {

using Quillfern::Core::FileSaveUtil;

class SaveData_AccountTest : public RuntimeFixture {
protected:
    SaveData_AccountTest() { rt(); }

    // Writes the content as it is, without the encoding that FileSaveUtil::Save applies, so a test
    // can store something that does not decode.
    void PutStored(const std::string& stored) {
        ASSERT_TRUE(Engine::AtomicFile::Write(*FileSaveUtil::PathOf("save_account"), stored));
    }
};

TEST_F(SaveData_AccountTest, WritesEveryMemberAsADecimalString) {
    SaveData_Account account;
    account.Load();
    account.SetCoin(120);
    // The values include a negative number and the largest 32-bit int, and both must be written
    // unchanged.
    account.SetGem(-3);
    account.SetStage(2147483647);
    account.Save();
    EXPECT_EQ(FileSaveUtil::Load("save_account"), R"({"coin":"120", "gem":"-3", "stage":"2147483647"})");
}

TEST_F(SaveData_AccountTest, WithoutAFileTheAccountStartsAtStageOneWithNothing) {
    SaveData_Account account;
    account.Load();
    EXPECT_EQ(account.Coin(), 0);
    EXPECT_EQ(account.Gem(), 0);
    EXPECT_EQ(account.Stage(), 1);
    EXPECT_TRUE(errors().empty());
}

TEST_F(SaveData_AccountTest, ReadsNumbersOrStringsAndDefaultsWhatIsNeither) {
    struct Case {
        const char* text;
        int coin, gem, stage;
        bool logged;
    };
    // Strings may carry spaces, a sign or an exponent: " 42 " gives 42 and "1e3" gives 1000.
    // Fractions are cut toward zero, so 2.9 gives 2 and "-2.5" gives -2. 99999999999 does not fit
    // an int and falls back to 0. In the last row the stage keeps its 5 although coin and gem are
    // unusable.
    const Case cases[] = {
        {R"({"coin":"120", "gem":"5", "stage":"3"})", 120, 5, 3, false},
        {R"({"coin":120,"gem":5,"stage":3})", 120, 5, 3, false},
        {R"({"coin":" 42 ","gem":"1e3","stage":2.9})", 42, 1000, 2, false},
        {R"({"coin":"+7","gem":"-2.5"})", 7, -2, 1, false},
        {R"({})", 0, 0, 1, false},
        {R"({"coin":"abc","gem":[1],"stage":true})", 0, 0, 1, true},
        {R"({"coin":"99999999999","stage":null})", 0, 0, 1, true},
        {R"({"coin":{"a":1},"gem":"","stage":"5"})", 0, 0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(FileSaveUtil::Save("save_account", c.text));
        const size_t before = errors().size();
        SaveData_Account account;
        // A value set beforehand shows that Load() puts the default in place of a missing or
        // unusable member instead of leaving the old value.
        account.SetCoin(555);
        account.Load();
        EXPECT_EQ(account.Coin(), c.coin);
        EXPECT_EQ(account.Gem(), c.gem);
        EXPECT_EQ(account.Stage(), c.stage);
        // One error per load, however many members are unusable.
        ASSERT_EQ(errors().size(), before + (c.logged ? 1 : 0));
        if (c.logged) {
            EXPECT_EQ(errors().back().rfind("[SaveData_Account - OnLoad] ", 0), 0u) << errors().back();
        }
    }
}

TEST_F(SaveData_AccountTest, NoNodeOrANodeThatIsNoObjectKeepsTheCurrentValues) {
    SaveData_Account account;
    account.SetCoin(5);
    account.SetStage(9);
    // Unlike a load from a damaged file, OnLoad called directly with no object resets nothing.
    // Null is accepted silently and an array logs one error.
    account.OnLoad(nullptr);
    EXPECT_TRUE(errors().empty());
    const nlohmann::ordered_json array = nlohmann::ordered_json::array({1, 2});
    account.OnLoad(&array);
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_EQ(account.Coin(), 5);
    EXPECT_EQ(account.Stage(), 9);
}

TEST_F(SaveData_AccountTest, DamagedFilesLoadAsTheDefaultsWithOneLoggedLine) {
    const std::string good = FileSaveUtil::EncodeData(R"({"coin":"120", "gem":"4", "stage":"7"})");
    // Three bytes cannot be split into two-byte units. The second list has an even count, so it
    // gets past that check and fails on its content.
    std::vector<std::uint8_t> odd{0x7B, 0x00, 0x7D};
    std::vector<std::uint8_t> surrogate{0x7B, 0x00, 0x00, 0xD8, 0x7D, 0x00};
    struct Case {
        const char* what;
        std::string stored;
        bool error;  // an empty file is no damage that a log error must report
    };
    // Base64 length is a multiple of 4, so cutting 5 characters leaves a broken last group. size /
    // 8 * 4 keeps about half in whole groups, for example 48 of 100, so the Base64 is well formed
    // but the text is incomplete.
    const Case cases[] = {
        {"truncated mid-quad", good.substr(0, good.size() - 5), true},
        {"truncated on a quad boundary", good.substr(0, good.size() / 8 * 4), true},
        {"empty", "", false},
        {"not Base64", "!!!!", true},
        {"an odd byte count", Quillfern::Util::Base64::Encode(odd), true},
        {"an unpaired surrogate", Quillfern::Util::Base64::Encode(surrogate), true},
        {"not JSON", FileSaveUtil::EncodeData("coin=120"), true},
        {"a JSON array", FileSaveUtil::EncodeData("[120, 4, 7]"), true},
        {"wrong-typed members", FileSaveUtil::EncodeData(R"({"coin":"lots", "gem":false, "stage":[7]})"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutStored(c.stored);
        const size_t before = errors().size();
        SaveData_Account account;
        account.Load();
        // A damaged file still counts as loaded, so the record can be saved again afterwards.
        EXPECT_TRUE(account.IsLoaded());
        EXPECT_EQ(account.Coin(), 0);
        EXPECT_EQ(account.Gem(), 0);
        EXPECT_EQ(account.Stage(), 1);
        EXPECT_EQ(errors().size(), before + (c.error ? 1 : 0));
    }
}

}  // namespace
}  // namespace Slime::Common::SaveData
