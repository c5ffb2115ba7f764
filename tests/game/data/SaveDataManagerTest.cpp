/*
 * Checks the static manager that keeps one record per type and saves or loads them together.
 * Records are registered first, then loaded, and after that fetched by type, changed and saved,
 * either at once or through a reservation that is answered when all of them are done. The tests
 * also cover calls made with no registry or an empty one, the flag that blocks saving, and
 * progress carried across a restart of the runtime.
 */
#include "game/data/SaveDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/data/SaveData_Account.h"
#include "game/data/SaveData_Stage.h"
#include "studio/core/FileSaveUtil.h"
#include "tests/support/RuntimeFixture.h"

namespace Slime::Common::SaveData {
namespace {

namespace fs = std::filesystem;
using Quillfern::Core::FileSaveUtil;
using UpgradeType = SaveData_Stage::UpgradeType;

class SaveDataManagerTest : public RuntimeFixture {
protected:
    // The runtime has to be up before records are registered, so it is started here and again
    // after each Restart().
    SaveDataManagerTest() { rt(); }

    // What the game scene's loading step does.
    void RegisterAndLoad() {
        // An ASSERT in a helper leaves only the helper, so after a refused registration the test
        // body would carry on without LoadAll().
        ASSERT_TRUE(SaveDataManager::TryRegistData(std::make_shared<SaveData_Account>()));
        ASSERT_TRUE(SaveDataManager::TryRegistData(std::make_shared<SaveData_Stage>()));
        SaveDataManager::LoadAll();
    }
};

TEST_F(SaveDataManagerTest, CallsBeforeTheFirstRegistrationAreInvalid) {
    int done = 0;
    EXPECT_EQ(SaveDataManager::GetData<SaveData_Account>(), nullptr);
    SaveDataManager::SaveAll();
    SaveDataManager::LoadAll();
    SaveDataManager::ReserveSaveAll([&] { ++done; });
    SaveDataManager::ReserveLoadAll([&] { ++done; });
    // Both callbacks have run without a frame passing. A caller that waits for the answer is
    // released even though nothing was saved or loaded.
    EXPECT_EQ(done, 2);
    // One warning for each of the five calls above, in call order.
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              "[SaveDataManager - OnGetData] Invalid access !",
                              "[SaveDataManager - OnSave] Invalid access !",
                              "[SaveDataManager - OnLoad] Invalid access !",
                              "[SaveDataManager - OnReserveSaveAll] Invalid access !",
                              "[SaveDataManager - OnReserveLoadAll] Invalid access !",
                          }));
}

TEST_F(SaveDataManagerTest, RegistersEachTypeOnce) {
    EXPECT_FALSE(SaveDataManager::TryRegistData(nullptr));
    auto account = std::make_shared<SaveData_Account>();
    EXPECT_TRUE(SaveDataManager::TryRegistData(account));
    // The second account is refused and the first stays registered, which the lookups below
    // confirm both by template type and by type_info.
    EXPECT_FALSE(SaveDataManager::TryRegistData(std::make_shared<SaveData_Account>()));
    EXPECT_EQ(SaveDataManager::GetData<SaveData_Account>(), account);
    EXPECT_EQ(SaveDataManager::GetData(typeid(SaveData_Account)), account);
    // With a registry present, an unregistered type still gives null, but with a different warning
    // from the one for having no registry.
    EXPECT_EQ(SaveDataManager::GetData<SaveData_Stage>(), nullptr);
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              "[SaveDataManager - OnTryRegistData] Data is null !",
                              "[SaveDataManager - OnTryRegistData] SaveData_Account is already contains !",
                              "[SaveDataManager - OnGetData] SaveData_Stage is not contained !",
                          }));
}

TEST_F(SaveDataManagerTest, AnEmptyRegistryAnswersReservationsAtOnce) {
    EXPECT_FALSE(SaveDataManager::TryRegistData(nullptr));  // the registry now exists, empty
    int done = 0;
    SaveDataManager::ReserveSaveAll([&] { ++done; });
    SaveDataManager::ReserveLoadAll([&] { ++done; });
    EXPECT_EQ(done, 2);
    // The one warning comes from registering null. Reservations on an empty registry are answered
    // at once and, unlike those without a registry, add no warning.
    EXPECT_EQ(warnings().size(), 1u);
}

TEST_F(SaveDataManagerTest, ReserveSaveAllAnswersOnceWhenEveryRecordHasSaved) {
    RegisterAndLoad();
    int done = 0;
    SaveDataManager::GetData<SaveData_Account>()->SetCoin(30);
    SaveDataManager::ReserveSaveAll([&] { ++done; });
    // The answer waits for the frame on which the records write, and two records still give one
    // call.
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(FileSaveUtil::Load("save_account"), R"({"coin":"30", "gem":"0", "stage":"1"})");
    EXPECT_EQ(FileSaveUtil::Load("save_stage"), R"({"upgrade_dict":[]})");
    // A later save of a single record must not trigger the old answer again.
    SaveDataManager::GetData<SaveData_Account>()->ReserveSave(1);
    Frames(20);
    EXPECT_EQ(done, 1);
}

TEST_F(SaveDataManagerTest, ReserveLoadAllAnswersOnceWhenEveryRecordHasLoaded) {
    ASSERT_TRUE(SaveDataManager::TryRegistData(std::make_shared<SaveData_Account>()));
    ASSERT_TRUE(SaveDataManager::TryRegistData(std::make_shared<SaveData_Stage>()));
    // Only the account has a file. The stage record counts as loaded without one, so the shared
    // answer still comes.
    ASSERT_TRUE(FileSaveUtil::Save("save_account", R"({"coin":"8", "gem":"1", "stage":"3"})"));
    int done = 0;
    SaveDataManager::ReserveLoadAll([&] { ++done; });
    EXPECT_FALSE(SaveDataManager::GetData<SaveData_Stage>()->IsLoaded());
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(SaveDataManager::GetData<SaveData_Stage>()->IsLoaded());
    EXPECT_EQ(SaveDataManager::GetData<SaveData_Account>()->Stage(), 3);
}

TEST_F(SaveDataManagerTest, SaveAllWritesNothingWhileDoNotSaveIsSet) {
    RegisterAndLoad();
    SaveDataManager::SetIsDoNotSave(true);
    // No frame is stepped in this test, because SaveAll() writes before it returns. While the flag
    // is set the call leaves no account file, and the call is repeated once the flag is cleared.
    SaveDataManager::SaveAll();
    EXPECT_FALSE(fs::exists(*FileSaveUtil::PathOf("save_account")));
    SaveDataManager::SetIsDoNotSave(false);
    SaveDataManager::SaveAll();
    EXPECT_TRUE(fs::exists(*FileSaveUtil::PathOf("save_account")));
    EXPECT_TRUE(fs::exists(*FileSaveUtil::PathOf("save_stage")));
}

TEST_F(SaveDataManagerTest, ProgressSurvivesARestartAndDeletingTheFilesResetsIt) {
    RegisterAndLoad();
    auto account = SaveDataManager::GetData<SaveData_Account>();
    auto stage = SaveDataManager::GetData<SaveData_Stage>();
    account->SetCoin(500);
    account->SetGem(12);
    account->SetStage(4);
    account->ReserveSave(1);
    stage->AddUpgrade(UpgradeType::Exp);
    stage->AddUpgrade(UpgradeType::Exp);
    stage->ReserveSave(1);
    Frames(1);
    // These shared pointers would otherwise keep the old runtime's records alive across Restart().
    account.reset();
    stage.reset();

    Restart();
    rt();
    // Registration succeeds again, so the registry did not outlive the old runtime, and the values
    // below can only come from the files.
    RegisterAndLoad();
    EXPECT_EQ(SaveDataManager::GetData<SaveData_Account>()->Coin(), 500);
    EXPECT_EQ(SaveDataManager::GetData<SaveData_Account>()->Gem(), 12);
    EXPECT_EQ(SaveDataManager::GetData<SaveData_Account>()->Stage(), 4);
    EXPECT_EQ(SaveDataManager::GetData<SaveData_Stage>()->GetUpgradeIndex(UpgradeType::Exp), 2);

    // The paths are worked out before Restart(), and the files are removed before the next rt()
    // and load, so the records find nothing to read and start from their defaults.
    const fs::path accountFile = *FileSaveUtil::PathOf("save_account");
    const fs::path stageFile = *FileSaveUtil::PathOf("save_stage");
    Restart();
    ASSERT_TRUE(fs::remove(accountFile));
    ASSERT_TRUE(fs::remove(stageFile));
    rt();
    RegisterAndLoad();
    EXPECT_EQ(SaveDataManager::GetData<SaveData_Account>()->Coin(), 0);
    EXPECT_EQ(SaveDataManager::GetData<SaveData_Account>()->Gem(), 0);
    EXPECT_EQ(SaveDataManager::GetData<SaveData_Account>()->Stage(), 1);
    EXPECT_EQ(SaveDataManager::GetData<SaveData_Stage>()->GetUpgradeIndex(UpgradeType::Exp), 0);
    EXPECT_TRUE(errors().empty());
}

TEST_F(SaveDataManagerTest, ADamagedRecordDoesNotCostTheOtherOne) {
    ASSERT_TRUE(FileSaveUtil::Save("save_account", R"({"coin":"700", "gem":"3", "stage":"9"})"));
    // The stage text breaks off inside its list and cannot be parsed. That costs one logged error
    // and resets the stage alone, while the account keeps its 700 coins.
    ASSERT_TRUE(FileSaveUtil::Save("save_stage", R"({"upgrade_dict":[{"type":"1")"));
    RegisterAndLoad();
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_EQ(SaveDataManager::GetData<SaveData_Account>()->Coin(), 700);
    EXPECT_EQ(SaveDataManager::GetData<SaveData_Stage>()->GetUpgradeIndex(UpgradeType::Time), 0);
}

}  // namespace
}  // namespace Slime::Common::SaveData
