/*
 * Covers the account facade, which reads and changes coin, gem and stage in a registered save
 * record and announces changes through events. A setter changes the value and announces at once,
 * while the stored text appears only after a frame has run. The tests therefore check values
 * directly, and call Frames before they look at storage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/Facade_Account.h"
#include "game/data/SaveDataManager.h"
#include "studio/core/FileSaveUtil.h"
#include "tests/support/RuntimeFixture.h"

namespace Slime::Common::Facade {
namespace {

using Quillfern::Core::FileSaveUtil;
using SaveData::SaveData_Account;
using SaveData::SaveDataManager;

class Facade_AccountTest : public RuntimeFixture {
protected:
    // The record must be registered before LoadAll, which fills it from storage. After a Restart
    // both steps are needed again.
    void LoadRecords() {
        rt();
        ASSERT_TRUE(SaveDataManager::TryRegistData(std::make_shared<SaveData_Account>()));
        SaveDataManager::LoadAll();
    }
    static std::string Stored() { return FileSaveUtil::Load("save_account"); }
};

TEST_F(Facade_AccountTest, SettingTheSameCoinStillSavesAndAnnounces) {
    LoadRecords();
    std::vector<int> announced;
    Facade_Account::OnChangeCoin().Add([&](std::int32_t coin) {
        // The save is reserved before the announcement.
        EXPECT_EQ(Stored(), "");
        announced.push_back(coin);
    });
    // A new account already has 0 coins, so this call changes nothing, yet it must announce and
    // save.
    Facade_Account::SetCoin(0);
    EXPECT_EQ(announced, std::vector<int>{0});
    Frames(1);
    EXPECT_EQ(Stored(), R"({"coin":"0", "gem":"0", "stage":"1"})");
}

TEST_F(Facade_AccountTest, ChangesInOneFrameMakeOneWriteWithTheLastValues) {
    LoadRecords();
    std::vector<int> gems;
    Facade_Account::OnChangeGem().Add([&](std::int32_t gem) { gems.push_back(gem); });
    Facade_Account::SetCoin(120);
    Facade_Account::SetCoin(-5);  // no bounds
    Facade_Account::SetGem(7);
    Facade_Account::SetStage(3);
    EXPECT_EQ(Facade_Account::Coin(), -5);
    EXPECT_EQ(Facade_Account::Gem(), 7);
    EXPECT_EQ(Facade_Account::Stage(), 3);
    EXPECT_EQ(gems, std::vector<int>{7});
    // Storage ends up with -5 and not the earlier 120. Numbers are written as JSON strings.
    Frames(1);
    EXPECT_EQ(Stored(), R"({"coin":"-5", "gem":"7", "stage":"3"})");

    // The values must come back from storage, as the record registered after this is a new object.
    Restart();
    LoadRecords();
    EXPECT_EQ(Facade_Account::Coin(), -5);
    EXPECT_EQ(Facade_Account::Stage(), 3);
}

TEST_F(Facade_AccountTest, WithoutARecordReadsAreDefaultsAndWritesDoNothing) {
    rt();
    int announced = 0;
    // The handler is added while there is no record, and still has to be called once a record
    // turns up.
    Facade_Account::OnChangeCoin().Add([&](std::int32_t) { ++announced; });
    Facade_Account::SetCoin(50);
    Facade_Account::SetGem(50);
    Facade_Account::SetStage(9);
    EXPECT_EQ(Facade_Account::Coin(), 0);
    EXPECT_EQ(Facade_Account::Gem(), 0);
    EXPECT_EQ(Facade_Account::Stage(), 1);
    EXPECT_EQ(announced, 0);
    Frames(2);
    EXPECT_EQ(Stored(), "");
    // Instance_() tries to initialise as well, and fails while no record is registered.
    EXPECT_FALSE(Facade_Account::Instance_().IsInited());

    // The record registered later is picked up by the next use.
    ASSERT_TRUE(SaveDataManager::TryRegistData(std::make_shared<SaveData_Account>()));
    SaveDataManager::LoadAll();
    Facade_Account::SetCoin(50);
    EXPECT_EQ(Facade_Account::Coin(), 50);
    EXPECT_EQ(announced, 1);
}

TEST_F(Facade_AccountTest, ReleaseEmptiesTheEventsAndDropsTheRecord) {
    LoadRecords();
    int announced = 0;
    Facade_Account::OnChangeCoin().Add([&](std::int32_t) { ++announced; });
    Facade_Account::OnChangeGem().Add([&](std::int32_t) { ++announced; });
    Facade_Account::TryRelease();
    EXPECT_EQ(Facade_Account::OnChangeCoin().Count(), 0u);
    EXPECT_EQ(Facade_Account::OnChangeGem().Count(), 0u);
    Facade_Account::SetCoin(10);  // initialises again from the registry
    // The new coin value arrives, but the handlers added before the release stay silent.
    EXPECT_EQ(Facade_Account::Coin(), 10);
    EXPECT_EQ(announced, 0);
}

}  // namespace
}  // namespace Slime::Common::Facade
