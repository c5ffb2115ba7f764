/*
 * Checks how the player record moves between memory and storage. A test puts text into
 * FileSaveUtil where it needs an earlier state, lets User::Init or a getter load it, then reads
 * the result through User's accessors or straight from the stored JSON. User is called statically,
 * so Restart() followed by rt() is what separates values that reached storage from values that
 * only lived in memory. Logged errors add up over a test, so later counts include earlier ones.
 */
#include "studio/core/User.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "studio/core/FileSaveUtil.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Core {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

class UserTest : public RuntimeFixture {
protected:
    UserTest() { rt(); }

    // Parses with exceptions off: unreadable text gives a discarded value, which is not an object,
    // so an is_object() check fails instead of the test throwing. The ordered JSON type keeps the
    // members in stored order.
    Json Stored() { return Json::parse(FileSaveUtil::Load("UserData"), nullptr, false); }
    fs::path PathOf(const char* name) { return *FileSaveUtil::PathOf(name); }
};

TEST_F(UserTest, AFirstRunWritesTheDefaultRecordAtOnce) {
    User::Init();
    EXPECT_TRUE(User::IsInitialize());
    const Json stored = Stored();
    ASSERT_TRUE(stored.is_object());
    std::vector<std::string> members;
    for (const auto& [key, value] : stored.items()) members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{
                           "score", "last_ranking", "fb_id", "color", "skin", "item", "coin", "key", "stage",
                           "adimpressionCount", "rvimpressionCount", "isimpressionCount", "nick_name", "country",
                           "createTime", "updateTime", "banner_total_cnt", "banner_daily_cnt", "banner_daily_time",
                           "skin_piece_cnt", "skin_unlock", "skin_find", "is_country_unlocked", "is_reward_shown",
                           "roundCoin", "isOnOpenAppAds"}));
    EXPECT_EQ(stored["stage"], 1);
    EXPECT_EQ(stored["adimpressionCount"], 0);
    EXPECT_EQ(stored["rvimpressionCount"], 0);
    EXPECT_EQ(stored["isimpressionCount"], 0);
    EXPECT_EQ(stored["color"], -1);
    EXPECT_EQ(stored["country"], "US");
    EXPECT_EQ(stored["fb_id"], "");
    EXPECT_EQ(stored["is_reward_shown"], false);
    // One entry per id, counting from 0: banner ids 0 to 10 and skin ids 0 to 100.
    // CountersCheckTheirIds uses 11 and 101 as the first ids out of range.
    EXPECT_EQ(stored["banner_daily_cnt"].size(), 11u);
    EXPECT_EQ(stored["skin_find"].size(), 101u);
    const std::regex dateTime(R"(\d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d{2}:\d{2} (AM|PM))");
    EXPECT_TRUE(std::regex_match(stored["createTime"].get<std::string>(), dateTime)) << stored["createTime"];
    EXPECT_TRUE(std::regex_match(stored["updateTime"].get<std::string>(), dateTime)) << stored["updateTime"];
    EXPECT_EQ(User::BigCoin(), "0");
    EXPECT_TRUE(errors().empty());
}

TEST_F(UserTest, AGetterInitialisesASetterDoesNot) {
    // A setter before initialisation logs an error and drops the value: the getter below loads the
    // record and returns the default 1, not 4.
    User::SetStage(4);
    EXPECT_FALSE(User::IsInitialize());
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0].rfind("[Quillfern.Core.User.Stage] ", 0), 0u) << errors()[0];
    EXPECT_EQ(User::Stage(), 1);
    EXPECT_TRUE(User::IsInitialize());
    EXPECT_TRUE(fs::exists(PathOf("UserData")));
}

TEST_F(UserTest, OnlySaveWritesAChange) {
    User::Init();
    User::SetStage(5);
    User::SetAdImpressionCount(3);
    // Restarting without a Save throws away the 5 and the 3, so the getters find the defaults that
    // Init stored.
    Restart();
    rt();
    EXPECT_EQ(User::Stage(), 1);
    EXPECT_EQ(User::AdImpressionCount(), 0);

    User::SetStage(5);
    User::SetIsRewardShown(true);
    User::Save();
    Restart();
    rt();
    EXPECT_EQ(User::Stage(), 5);
    EXPECT_TRUE(User::IsRewardShown());

    // Nothing changed since: Save writes nothing.
    fs::remove(PathOf("UserData"));
    User::Save();
    EXPECT_FALSE(fs::exists(PathOf("UserData")));
}

TEST_F(UserTest, MembersMissingFromTheDocumentKeepTheirDefaults) {
    // Mixes a number given as text ("3" reads as 3), arrays shorter than the record needs, and
    // absent members such as color and country. None of them counts as an error.
    ASSERT_TRUE(FileSaveUtil::Save("UserData", R"({"stage":"3", "adimpressionCount":4, "rvimpressionCount":2,
        "nick_name":"슬라임", "skin_unlock":[true], "banner_total_cnt":[]})"));
    User::Init();
    EXPECT_EQ(User::IsImpressionCount(), 0);
    EXPECT_EQ(User::AdImpressionCount(), 4);
    EXPECT_EQ(User::RvImpressionCount(), 2);
    EXPECT_EQ(User::Stage(), 3);
    EXPECT_EQ(User::Color(), -1);
    EXPECT_EQ(User::Country(), "US");
    EXPECT_EQ(User::NickName(), "슬라임");
    // Short arrays are filled up: the stored entries stay, the rest read as 0 / false.
    EXPECT_TRUE(User::IsSkinUnlocked(0));
    EXPECT_FALSE(User::IsSkinUnlocked(User::SKIN_ID_MAX));
    EXPECT_EQ(User::GetBannerCount(User::BANNER_ID_MAX), 0);
    EXPECT_TRUE(errors().empty());
}

TEST_F(UserTest, AnUnusableDocumentGivesAFreshRecordAndIsKeptAside) {
    struct Case {
        const char* what;
        std::string stored;
        bool raw;  // stored as it is rather than encoded
    };
    // The first two are encoded like a normal save and fail as JSON; the last two are stored raw
    // and fail while decoding. Four Base64 characters without padding carry three bytes, hence the
    // odd count.
    const Case cases[] = {
        {"not JSON", "{\"stage\":", false},
        {"not an object", "[3]", false},
        {"not Base64", "***", true},
        {"an odd byte count", "ewAi", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(FileSaveUtil::Save("UserData", c.stored, true, !c.raw));
        // The cases share one runtime, so each is measured by how much the error list grows, not
        // by its size.
        const size_t before = errors().size();
        const User::UserData data = User::UserData::LoadFromLocal();
        EXPECT_EQ(data.stage, 1);
        EXPECT_EQ(errors().size(), before + 1);
        EXPECT_EQ(Stored()["stage"], 1);
        fs::path copy = PathOf("UserData");
        copy += ".corrupt";
        EXPECT_TRUE(fs::exists(copy));
    }
}

TEST_F(UserTest, MembersThatCannotBeReadKeepTheirDefaultsWithOneLoggedLine) {
    ASSERT_TRUE(FileSaveUtil::Save("UserData", R"({"stage":"x", "coin":5, "skin_find":"all", "color":"2"})"));
    User::Init();
    EXPECT_EQ(User::Stage(), 1);
    EXPECT_EQ(User::Coin(), 5);
    EXPECT_EQ(User::Color(), 2);
    EXPECT_FALSE(User::IsSkinFound(0));
    ASSERT_EQ(errors().size(), 1u);
    // Both unreadable members share one line, each with its stored value. The color "2" is not
    // listed because it reads as 2.
    EXPECT_NE(errors()[0].find("stage (\"x\"), skin_find (\"all\")"), std::string::npos) << errors()[0];
}

TEST_F(UserTest, TheBigCoinBalanceIsStoredAsDecimalText) {
    // A balance can outgrow the integer types: this one has 30 digits, and a 64-bit integer holds
    // at most 20. Surrounding spaces and leading zeros are dropped on loading.
    ASSERT_TRUE(FileSaveUtil::Save("UserData_BigCoin", " 000123456789012345678901234567890 "));
    User::Init();
    EXPECT_EQ(User::BigCoin(), "123456789012345678901234567890");

    std::vector<std::string> heard;
    User::OnChangeBigCoinEvent().Add([&](const std::string& value) { heard.push_back(value); });
    User::SetBigCoin("-0042");
    // Rejected as a whole rather than read as 12: the balance stays at -42, no listener is called
    // and one error is logged.
    User::SetBigCoin("12 coins");
    EXPECT_EQ(User::BigCoin(), "-42");
    EXPECT_EQ(heard, std::vector<std::string>{"-42"});
    EXPECT_EQ(errors().size(), 1u);
    User::Save();
    EXPECT_EQ(FileSaveUtil::Load("UserData_BigCoin"), "-42");

    // Init loads again although the record is already initialised, and a stored balance that is
    // not a number becomes 0 with one more error.
    ASSERT_TRUE(FileSaveUtil::Save("UserData_BigCoin", "12x"));
    User::Init();
    EXPECT_EQ(User::BigCoin(), "0");
    EXPECT_EQ(errors().size(), 2u);
}

TEST_F(UserTest, CoinChangesAreAnnounced) {
    User::Init();
    std::vector<int> heard;
    User::OnChangedCoinEvent().Add([&](int coin) { heard.push_back(coin); });
    User::SetCoin(30);
    EXPECT_EQ(heard, std::vector<int>{30});
    EXPECT_EQ(User::Coin(), 30);
}

TEST_F(UserTest, LastAdTimeStartsAtTheFirstUseOfTheRecord) {
    const auto start = std::chrono::system_clock::now();
    const User::DateTime first = User::LastAdTime();
    EXPECT_GE(first, start - std::chrono::seconds(1));
    EXPECT_LE(first, std::chrono::system_clock::now());
    User::SetLastAdTime(User::DateTime{});
    EXPECT_EQ(User::LastAdTime(), User::DateTime{});
    Restart();
    rt();
    EXPECT_GE(User::LastAdTime(), start - std::chrono::seconds(1));
}

TEST_F(UserTest, CountersCheckTheirIds) {
    User::Init();
    User::IncreaseBannerCount(3);
    User::IncreaseBannerCount(3);
    User::IncreaseSkinCnt(100, 4);
    User::SetSkinFound(7);
    EXPECT_EQ(User::GetBannerCount(3), 2);
    EXPECT_EQ(User::GetDailyBannerCount(3), 2);
    EXPECT_EQ(User::GetSkinCnt(100), 4);
    EXPECT_TRUE(User::IsSkinFound(7));
    EXPECT_TRUE(errors().empty());

    User::IncreaseBannerCount(11);
    User::IncreaseSkinCnt(-1);
    EXPECT_EQ(User::GetBannerCount(11), 0);
    EXPECT_FALSE(User::IsSkinUnlocked(101));
    // One error for each of the four calls above with an id out of range; the two reads among them
    // still return 0 and false.
    EXPECT_EQ(errors().size(), 4u);
}

TEST_F(UserTest, TimeStampsUseTheUsEnglishGeneralFormat) {
    const auto at = [](int year, int month, int day, int hour, int minute, int second) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        // -1 lets mktime work out whether daylight saving applies on that date; a fixed 0 could
        // shift the July time by an hour in some zones.
        local.tm_isdst = -1;
        return std::chrono::system_clock::from_time_t(std::mktime(&local));
    };
    // Afternoon hours lose 12 (13 becomes 1 PM), midnight is written as 12 AM and noon stays 12
    // PM.
    EXPECT_EQ(User::FormatDateTime(at(2024, 3, 9, 13, 5, 7)), "3/9/2024 1:05:07 PM");
    EXPECT_EQ(User::FormatDateTime(at(2023, 12, 31, 0, 30, 0)), "12/31/2023 12:30:00 AM");
    EXPECT_EQ(User::FormatDateTime(at(2024, 7, 1, 12, 0, 59)), "7/1/2024 12:00:59 PM");
}

}  // namespace
}  // namespace Quillfern::Core
