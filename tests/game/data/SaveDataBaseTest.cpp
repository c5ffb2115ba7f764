/*
 * Checks when a save record writes and reads its file, by stepping a runtime frame by frame. A
 * test reserves a save or load on a record, advances with Frames(n), and then looks at a write
 * counter, the callbacks and the text on disk. Records have to be loaded before they write, so the
 * save tests mostly start from LoadedAccount(). The later tests cover the scene object that hosts
 * the routines, files that do not parse, and a writer killed at random moments.
 */
#include "game/data/SaveDataBase.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/data/SaveDataManager.h"
#include "game/data/SaveData_Account.h"
#include "game/data/SaveData_Stage.h"
#include "studio/core/FileSaveUtil.h"
#include "tests/support/KillMidWrite.h"
#include "tests/support/RuntimeFixture.h"

namespace Slime::Common::SaveData {
namespace {

namespace fs = std::filesystem;
using Quillfern::Core::FileSaveUtil;

// The account record, counting its writes.
class CountingAccount : public SaveData_Account {
public:
    // Counts each time the record is turned into JSON, not each file that reached the disk, so a
    // failed write may still raise it.
    void OnSave(nlohmann::ordered_json& node) const override {
        ++saves;
        SaveData_Account::OnSave(node);
    }
    // Mutable because OnSave is const.
    mutable int saves = 0;
};

class SaveDataBaseTest : public RuntimeFixture {
protected:
    // Brings the runtime up before the test body runs. A test that calls Restart() calls rt()
    // again for the same reason.
    SaveDataBaseTest() { rt(); }

    // A loaded record (there is no file yet), so that it may write.
    std::unique_ptr<CountingAccount> LoadedAccount() {
        auto account = std::make_unique<CountingAccount>();
        account->Load();
        return account;
    }
    std::string AccountText() { return FileSaveUtil::Load("save_account"); }
    // Collects the root objects of the scene that survives scene changes, keeping those with a
    // SaveOwner component. The pointers are borrowed from that scene, so fetch them again after a
    // Restart().
    std::vector<Engine::GameObject*> Owners() {
        std::vector<Engine::GameObject*> owners;
        Engine::Scene& survivors = rt().Scenes().dontDestroyOnLoad();
        for (size_t i = 0; i < survivors.rootCount(); ++i)
            if (survivors.rootAt(i).GetComponent<SaveOwner>()) owners.push_back(&survivors.rootAt(i));
        return owners;
    }
};

TEST_F(SaveDataBaseTest, ChangesInOneFrameMakeOneWriteOnTheNextFrame) {
    auto account = LoadedAccount();
    // Three changes with three reservations must merge into one write, and that write carries the
    // last value, 3.
    for (int coin = 1; coin <= 3; ++coin) {
        account->SetCoin(coin);
        account->ReserveSave(1);
    }
    EXPECT_EQ(account->saves, 0);
    Frames(1);
    EXPECT_EQ(account->saves, 1);
    EXPECT_EQ(AccountText(), R"({"coin":"3", "gem":"0", "stage":"1"})");
    // Idle frames show that the two merged reservations did not leave a later write behind.
    Frames(30);
    EXPECT_EQ(account->saves, 1);
}

TEST_F(SaveDataBaseTest, AnEarlierReservationIsNeverPostponed) {
    struct Case {
        const char* what;
        std::vector<int> waits;  // reserved in one frame, in this order
        int savedAfterFrames;
    };
    // The shortest wait wins in either order, so {600, 1} and {1, 600} both save after 1 frame. A
    // wait of 0 is raised to 1, which keeps a save from running in the frame that asked for it.
    // The last row pins the loose wait to 600 frames.
    const Case cases[] = {
        {"600 then 1", {600, 1}, 1},
        {"1 then 600", {1, 600}, 1},
        {"0 counts as 1", {0}, 1},
        {"5 then 600", {5, 600}, 5},
        {"loose save alone", {SaveDataBase::LOOSY_SAVE_WATTING_FRAME_COUNT}, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto account = LoadedAccount();
        for (int wait : c.waits) account->ReserveSave(wait);
        // Stops one frame short of the due frame and then takes the last step, so a save that is
        // early or late by one frame fails. For {5, 600} that is 4 frames without a write and the
        // write on the fifth.
        Frames(c.savedAfterFrames - 1);
        EXPECT_EQ(account->saves, 0);
        Frames(1);
        EXPECT_EQ(account->saves, 1);
    }
}

TEST_F(SaveDataBaseTest, ALaterRequestDoesNotPostponeAPendingSave) {
    auto account = LoadedAccount();
    account->ReserveSave(5);
    Frames(2);
    // The loose request comes on frame 2 and alone would be due hundreds of frames later. The
    // first reservation still falls due on frame 5, which is 2 + 2 + 1.
    account->ReserveLoosySave();
    Frames(2);
    EXPECT_EQ(account->saves, 0);
    Frames(1);
    EXPECT_EQ(account->saves, 1);
}

TEST_F(SaveDataBaseTest, SaveCallbacksRunOnceAfterTheWrite) {
    auto account = LoadedAccount();
    std::vector<std::string> calls;
    // The callback reads the file itself, which proves that the write is finished before callbacks
    // run. The coin is set after this reservation and still appears in the text, because the
    // record is serialised when it is written, not when it is reserved.
    account->ReserveSave(1, [&] { calls.push_back("a:" + AccountText()); });
    account->SetCoin(9);
    // Its wait of 3 does not hold it back: the write on frame 1 answers both callbacks, in the
    // order they were added.
    account->ReserveSave(3, [&] { calls.push_back("b"); });
    Frames(1);
    ASSERT_EQ(calls, (std::vector<std::string>{"a:" + std::string(R"({"coin":"9", "gem":"0", "stage":"1"})"), "b"}));
    // A second write without a callback of its own shows that the list was emptied: saves reaches
    // 2 while calls stays at 2.
    account->ReserveSave(1);
    Frames(20);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(account->saves, 2);
}

TEST_F(SaveDataBaseTest, ARecordThatNeverLoadedNeverWrites) {
    CountingAccount account;
    int saved = 0;
    // Neither a reservation nor a direct Save() may write before a load, since the defaults in
    // memory would replace progress that was not read yet.
    account.ReserveSave(1, [&] { ++saved; });
    account.Save();
    Frames(20);
    EXPECT_EQ(account.saves, 0);
    EXPECT_FALSE(fs::exists(*FileSaveUtil::PathOf("save_account")));

    // Loading enables writing; the reservation still waits for the next request, callback and all.
    account.Load();
    Frames(20);
    EXPECT_EQ(account.saves, 0);
    // This request brings no callback, yet saved becomes 1, so the callback handed over before the
    // load was kept.
    account.ReserveSave(1);
    Frames(1);
    EXPECT_EQ(account.saves, 1);
    EXPECT_EQ(saved, 1);
}

TEST_F(SaveDataBaseTest, SavesReservedWhileDoNotSaveIsSetWaitForItToClear) {
    auto account = LoadedAccount();
    int saved = 0;
    SaveDataManager::SetIsDoNotSave(true);
    account->ReserveSave(1, [&] { ++saved; });
    // The wait of 1 has long run out by frame 3, so the save is overdue and held back by the flag
    // alone.
    Frames(3);
    EXPECT_EQ(account->saves, 0);
    // The routine is still running: its next step writes.
    SaveDataManager::SetIsDoNotSave(false);
    Frames(1);
    EXPECT_EQ(account->saves, 1);
    EXPECT_EQ(saved, 1);

    // Cleared after the routine ended: the next reservation writes.
    SaveDataManager::SetIsDoNotSave(true);
    account->ReserveSave(1, [&] { ++saved; });
    // Long enough for the routine to give up while the flag is set. Clearing the flag afterwards
    // starts nothing by itself, which the 5 frames without a write confirm.
    Frames(20);
    SaveDataManager::SetIsDoNotSave(false);
    Frames(5);
    EXPECT_EQ(account->saves, 1);
    // The new reservation also answers the callback left over from the blocked one, so saved goes
    // from 1 to 2.
    account->ReserveSave(1);
    Frames(1);
    EXPECT_EQ(account->saves, 2);
    EXPECT_EQ(saved, 2);
}

TEST_F(SaveDataBaseTest, AFailedWriteStaysPendingAndItsCallbacksWait) {
    auto account = LoadedAccount();
    const fs::path file = *FileSaveUtil::PathOf("save_account");
    // A non-empty folder at the target path makes the write fail, because a file cannot replace
    // it.
    fs::create_directories(file / "occupied");  // a folder where the file must go
    int saved = 0;
    account->ReserveSave(1, [&] { ++saved; });
    Frames(1);
    EXPECT_EQ(saved, 0);
    ASSERT_FALSE(errors().empty());
    // rfind with position 0 compares only at the start of the string, so this is a prefix test.
    EXPECT_EQ(errors().back().rfind("[FileSaveUtil - Save] ", 0), 0u) << errors().back();

    fs::remove_all(file);
    // No new reservation is made here: the pending save tries again on the next frame, and only
    // its success releases the callback.
    Frames(1);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(AccountText(), R"({"coin":"0", "gem":"0", "stage":"1"})");
}

TEST_F(SaveDataBaseTest, ReservedLoadsReadTheFileOnceOnTheNextFrame) {
    ASSERT_TRUE(FileSaveUtil::Save("save_account", R"({"coin":"7", "gem":"2", "stage":"4"})"));
    SaveData_Account account;
    int loaded = 0;
    // Both requests are met by the load on the next frame and both callbacks run, once each. Until
    // then the record counts as not loaded.
    account.ReserveLoad([&] { ++loaded; });
    account.ReserveLoad([&] { ++loaded; });
    EXPECT_FALSE(account.IsLoaded());
    Frames(1);
    EXPECT_TRUE(account.IsLoaded());
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(account.Coin(), 7);
    EXPECT_EQ(account.Gem(), 2);
    EXPECT_EQ(account.Stage(), 4);
    Frames(20);
    EXPECT_EQ(loaded, 2);
}

TEST_F(SaveDataBaseTest, OneHiddenPersistentOwnerHostsTheRoutinesWhileTheyAreNeeded) {
    auto account = LoadedAccount();
    SaveData_Stage stage;
    stage.Load();
    EXPECT_TRUE(Owners().empty());
    const size_t before = rt().Routines().RunningCount();
    account->ReserveSave(1);
    stage.ReserveSave(1);
    // Two records share one owner, named after the type of the record that reserved first, while
    // each record runs a routine of its own.
    ASSERT_EQ(Owners().size(), 1u);
    EXPECT_EQ(Owners()[0]->name(), "SaveOwner_CountingAccount");
    EXPECT_TRUE(Engine::HasFlag(Owners()[0]->hideFlags(), Engine::HideFlags::HideInHierarchy));
    EXPECT_EQ(rt().Routines().RunningCount(), before + 2);

    // A routine lives CHECK_RESERVATION_LIFE_CYCLE frames past its last due save.
    Frames(1 + SaveDataBase::CHECK_RESERVATION_LIFE_CYCLE - 1);
    EXPECT_EQ(rt().Routines().RunningCount(), before + 2);
    Frames(1);
    EXPECT_EQ(rt().Routines().RunningCount(), before);
    EXPECT_EQ(Owners().size(), 1u);

    // The owner belongs to the engine instance.
    Restart();
    rt();
    SaveData_Account next;
    // A reserved load needs a host too, so it creates the owner in the new runtime, now named
    // after this record.
    next.ReserveLoad();
    ASSERT_EQ(Owners().size(), 1u);
    EXPECT_EQ(Owners()[0]->name(), "SaveOwner_SaveData_Account");
}

TEST_F(SaveDataBaseTest, ARecordDestroyedWithAPendingReservationStopsItsRoutine) {
    const size_t before = rt().Routines().RunningCount();
    auto account = LoadedAccount();
    account->ReserveSave(5);
    // The routine must end together with its record, or it would go on to use a destroyed object.
    // The count is back at once, before a frame passes.
    account.reset();
    EXPECT_EQ(rt().Routines().RunningCount(), before);
    Frames(10);
    EXPECT_FALSE(fs::exists(*FileSaveUtil::PathOf("save_account")));
}

TEST_F(SaveDataBaseTest, AFileThatIsNotAJsonObjectLoadsTheDefaultsAndIsKeptAside) {
    // One cut-off object, one text that is no JSON, and three valid JSON values that are not
    // objects. All five take the same path: defaults, one logged error, and a copy.
    for (const char* text : {"{\"coin\":\"5\"", "not json", "[1, 2]", "\"text\"", "12"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(FileSaveUtil::Save("save_account", text));
        const size_t before = errors().size();
        SaveData_Account account;
        account.Load();
        EXPECT_TRUE(account.IsLoaded());
        EXPECT_EQ(account.Coin(), 0);
        EXPECT_EQ(account.Stage(), 1);
        ASSERT_EQ(errors().size(), before + 1);
        EXPECT_EQ(errors().back().rfind("[SaveDataBase - Load] SaveData_Account: ", 0), 0u) << errors().back();
        EXPECT_EQ(FileSaveUtil::Load("save_account"), text);
        // The += appends to the file name without a separator, giving the save file's path plus
        // ".corrupt". The copy holds the encoded text as stored, and each round expects its own
        // text there, so a newer copy replaces the older.
        fs::path copy = *FileSaveUtil::PathOf("save_account");
        copy += ".corrupt";
        EXPECT_EQ(Engine::AtomicFile::Read(copy), FileSaveUtil::EncodeData(text));
    }
}

// A writer killed at any moment, hundreds of times, leaves each record file holding the old or
// the new record, never a mix.
TEST_F(SaveDataBaseTest, KillingTheWriterAtAnyMomentLeavesTheOldOrTheNewRecord) {
    using Clock = std::chrono::steady_clock;
    SaveData_Account account;
    SaveData_Stage stage;
    account.Load();
    stage.Load();
    // Version a is small, version b large, so that a kill often lands inside a write.
    const auto setVersion = [&](bool b) {
        account.SetCoin(b ? 2000000000 : 1);
        account.SetStage(b ? 77 : 2);
        stage.ClearUpgrade();
        for (int type = 0; type < (b ? 120 : 3); ++type)
            for (int level = 0; level <= type % 3; ++level)
                stage.AddUpgrade(static_cast<SaveData_Stage::UpgradeType>(type));
    };
    setVersion(true);
    const auto before = Clock::now();
    for (int i = 0; i < 4; ++i) {
        account.Save();
        stage.Save();
    }
    // Average time of one round, meaning an account save plus a stage save. It sets the range of
    // the kill delay below.
    const auto writeTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - before) / 4;
    const std::string accountB = FileSaveUtil::Load("save_account"), stageB = FileSaveUtil::Load("save_stage");
    // Version a is written last, so the files hold a complete known record before the first kill.
    setVersion(false);
    account.Save();
    stage.Save();
    const std::string accountA = FileSaveUtil::Load("save_account"), stageA = FileSaveUtil::Load("save_stage");
    ASSERT_NE(accountA, accountB);
    ASSERT_GT(stageB.size(), 10 * stageA.size());

    std::mt19937 rng(20240612);
    std::uniform_int_distribution<int> wholeWrites(1, 2);
    // Spans a whole average round plus 50 microseconds, so a kill can fall at any point of it. The
    // fixed seed repeats the chosen delays, though not the exact moment of each kill.
    std::uniform_int_distribution<long> delay(0, writeTime.count() + 50);
    const auto deadline = Clock::now() + std::chrono::milliseconds(4500);
    int kills = 0, sawA = 0, sawB = 0;
    for (; kills < 300 && Clock::now() < deadline; ++kills) {
        const std::string failure = KillMidWrite(
            [&](int n) {
                // Even rounds write version b and odd rounds version a, so successive writes
                // replace one version with the other.
                setVersion(n % 2 == 0);
                account.Save();
                stage.Save();
                return true;
            },
            100000, wholeWrites(rng), std::chrono::microseconds(delay(rng)));
        ASSERT_EQ(failure, "");

        const std::string accountText = FileSaveUtil::Load("save_account");
        const std::string stageText = FileSaveUtil::Load("save_stage");
        // Each file is checked by itself. The two saves are separate writes, so a kill between
        // them may leave the account from one version and the stage from the other.
        ASSERT_TRUE(accountText == accountA || accountText == accountB) << "kill " << kills << " left " << accountText;
        ASSERT_TRUE(stageText == stageA || stageText == stageB)
            << "kill " << kills << " left a stage record of " << stageText.size() << " characters";
        ++(stageText == stageA ? sawA : sawB);
    }
    // An idle machine reaches the 300 kills; a loaded one or a sanitizer build gets fewer.
    EXPECT_GE(kills, 30) << "too few kills in the time allowed";
    // Both versions must turn up, or a writer that never replaced the file would pass as well.
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);
    EXPECT_TRUE(errors().empty()) << errors().front();
    int interrupted = 0;
    for (const auto& entry : fs::directory_iterator(dataDir()))
        if (entry.path().filename().string().find(".tmp.") != std::string::npos) ++interrupted;
    EXPECT_GT(interrupted, 0) << "no kill landed inside a write";

    // What is left loads as one whole record.
    SaveData_Stage reloaded;
    reloaded.Load();
    const bool isB = FileSaveUtil::Load("save_stage") == stageB;
    // Type 2 has three upgrades in both versions, since 2 % 3 + 1 = 3. Type 119 exists only in
    // version b, also with three, so it tells the versions apart.
    EXPECT_EQ(reloaded.GetUpgradeIndex(static_cast<SaveData_Stage::UpgradeType>(2)), 3);
    EXPECT_EQ(reloaded.GetUpgradeIndex(static_cast<SaveData_Stage::UpgradeType>(119)), isB ? 3 : 0);
}

}  // namespace
}  // namespace Slime::Common::SaveData
