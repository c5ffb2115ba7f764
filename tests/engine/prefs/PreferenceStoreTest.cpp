/*
 * Runs PreferenceStore against real files in a temporary folder made for each test and removed
 * after it. Values are set on one store and written with Save or Flush, then Reloaded opens a
 * second store on the same path, so the checks see what reached the disk. Other tests write the
 * file directly through AtomicFile to imitate hand editing, damage or a cut. ErrorsFrom wraps the
 * calls whose log output matters, so that tests can count and search the lines. The dirty flag
 * ties changes to saving: a Flush with nothing changed must leave the disk alone.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The lines a call writes to stderr, where errors go when no engine instance runs.
template <typename F>
std::vector<std::string> ErrorsFrom(F&& call) {
    ::testing::internal::CaptureStderr();
    // Google Test allows one stderr capture at a time, so calls to ErrorsFrom must not be nested.
    // Blank lines are dropped, so the size of the result counts messages as long as each message
    // takes one line.
    call();
    std::istringstream text(::testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs-XXXXXX").string();
        // mkdtemp replaces the six X characters in place and creates the folder, so pattern must
        // be a writable buffer and holds the real path only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "prefs.json";
    }
    void TearDown() override {
        // With an error_code a failed removal does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // A store read back from the file, as the next run of the game would see it.
    PreferenceStore Reloaded() const {
        PreferenceStore store(file);
        store.Load();
        return store;
    }

    fs::path dir;
    fs::path file;
};

// Comparing bits tells -0.0f from 0.0f and lets a NaN match itself; == does neither.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

TEST_F(PreferenceStoreTest, EveryValueComesBackExactlyInTheNextRun) {
    // 16777217 is 2^24 + 1, which a float cannot hold, so that constant is already 16777216 when
    // it is stored. The last value is a negative NaN with a payload, and both its sign and payload
    // must survive.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            16777217.0f,
                            // Its shortest decimal, read through a double, rounds to a neighbour.
                            std::bit_cast<float>(0x15ae43fdu),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(),
                            std::bit_cast<float>(0xffc12345u)};
    const int ints[] = {0, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // The explicit length keeps the embedded NUL: 3 + 1 + 6 = 10 bytes, where a plain literal
    // would end after "nul". The last string looks like a stored entry and must still come back as
    // text.
    const std::string strings[] = {"", "슬라임 왕국", "emoji 🐌", "quote \" backslash \\ newline \n tab \t",
                                   std::string("nul\0inside", 10), "{\"t\":\"int\",\"v\":1}"};
    // "entries" and "version" are also the names of the file's own top-level fields, and a
    // preference of that name must not clash with them.
    const std::string keys[] = {"", "볼륨", "a.b/c\\d", std::string("k\0ey", 4), "entries", "version"};

    PreferenceStore store(file);
    store.Load();
    // The prefixes f, i and s keep the three groups from overwriting one another, since a key
    // holds one value whatever its type.
    for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(strings); ++i) store.SetString("s" + std::to_string(i), strings[i]);
    for (size_t i = 0; i < std::size(keys); ++i) store.SetInt(keys[i], static_cast<int>(i));
    ASSERT_TRUE(store.Save());

    // The optional lets the store be built inside the captured call and still be used after it.
    std::optional<PreferenceStore> next;
    EXPECT_EQ(ErrorsFrom([&] { next.emplace(Reloaded()); }), std::vector<std::string>{});
    // The defaults passed from here on, 7 for numbers and -1 for the named keys, are not among the
    // stored values, so a lost key cannot pass by luck.
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(Bits(next->GetFloat("f" + std::to_string(i), 7.f)), Bits(floats[i])) << "float " << i;
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(next->GetInt("i" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(next->GetString("s" + std::to_string(i)), strings[i]);
    for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(next->GetInt(keys[i], -1), static_cast<int>(i)) << keys[i];
}

TEST_F(PreferenceStoreTest, ReadsAFileWrittenByHand) {
    // "volume" is a float entry holding the integer 1, which must be accepted as 1.0.
    ASSERT_TRUE(AtomicFile::Write(file, R"({"version": 1, "entries": {
        "level": {"t": "int", "v": 12},
        "volume": {"t": "float", "v": 1},
        "gamma": {"t": "float", "v": 2.2},
        "name": {"t": "string", "v": "슬라임", "note": "fields beyond t and v are ignored"}}})"));
    const PreferenceStore store = Reloaded();
    EXPECT_EQ(store.GetInt("level"), 12);
    EXPECT_EQ(store.GetFloat("volume"), 1.f);
    EXPECT_EQ(store.GetFloat("gamma"), 2.2f);
    EXPECT_EQ(store.GetString("name"), "슬라임");
}

TEST_F(PreferenceStoreTest, AGetOfAnotherTypeReturnsTheDefaultAndASetReplacesTheType) {
    // No Load is called here: a fresh store starts empty and can be set and saved at once.
    PreferenceStore store(file);
    store.SetInt("k", 5);
    EXPECT_EQ(store.GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("k", "none"), "none");
    store.SetString("k", "five");
    // The integer 5 is gone for good once the key becomes a string; the store does not keep one
    // value per type.
    EXPECT_EQ(store.GetInt("k", -3), -3);
    store.SetFloat("k", 5.5f);
    ASSERT_TRUE(store.Save());

    const PreferenceStore next = Reloaded();
    EXPECT_EQ(next.GetFloat("k"), 5.5f);
    EXPECT_EQ(next.GetInt("k", -3), -3);
    EXPECT_EQ(next.GetString("k", "none"), "none");
    EXPECT_EQ(next.GetInt("missing", 9), 9);
    EXPECT_FALSE(next.HasKey("missing"));
}

TEST_F(PreferenceStoreTest, DeletionsPersist) {
    PreferenceStore store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "3");
    ASSERT_TRUE(store.Save());
    store.DeleteKey("b");
    // Flush writes only if the deletion itself counted as a change, since nothing was set after
    // the Save.
    ASSERT_TRUE(store.Flush());
    {
        const PreferenceStore next = Reloaded();
        EXPECT_TRUE(next.HasKey("a"));
        EXPECT_FALSE(next.HasKey("b"));
        EXPECT_TRUE(next.HasKey("c"));
    }
    store.DeleteAll();
    ASSERT_TRUE(store.Flush());
    const PreferenceStore next = Reloaded();
    EXPECT_FALSE(next.HasKey("a"));
    EXPECT_FALSE(next.HasKey("c"));
}

TEST_F(PreferenceStoreTest, WritesOnlyWhatChanged) {
    PreferenceStore store(file);
    store.Load();
    // Deleting a missing key, or clearing an empty store, changes nothing and must not mark the
    // store dirty.
    store.DeleteKey("missing");
    store.DeleteAll();
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(file)) << "nothing was set, so nothing may be written";

    const float nan = std::numeric_limits<float>::quiet_NaN();
    store.SetInt("n", 1);
    store.SetFloat("nan", nan);
    store.SetFloat("zero", 0.f);
    ASSERT_TRUE(store.Flush());
    ASSERT_TRUE(fs::exists(file));
    // Setting the same values again must leave the store clean. With == the NaN would look changed
    // each time, because NaN never equals itself.
    store.SetInt("n", 1);
    store.SetFloat("nan", nan);
    store.SetFloat("zero", 0.f);
    EXPECT_FALSE(store.dirty()) << "every value set is the value already stored";
    // The opposite trap: 0.0f == -0.0f is true, yet the bits differ, so this has to count as a
    // change.
    store.SetFloat("zero", -0.f);
    EXPECT_TRUE(store.dirty());
}

// One damaged file: its exact bytes, the integer entries Load must still recover from it, and text
// the single error line must contain.
struct Damage {
    const char* what;
    std::string content;
    std::map<std::string, int> kept;
    std::vector<std::string> mentions;  // besides the file's name
};

TEST_F(PreferenceStoreTest, ADamagedFileIsReportedOnceAndKeptUntilAPreferenceChanges) {
    const std::string good = R"("a":{"t":"int","v":1},"b":{"t":"int","v":2})";
    // Byte positions count from 1. The cut entry's text is 46 bytes long, so the error is at byte
    // 47, just past the end. In the UTF-8 case 0xC3 is byte 80, and byte 81 fails because it
    // cannot continue the sequence. The last case has 13 bad entries: eight are named and "and 5
    // more" covers the rest. Its second "b" has no value and also discards the valid first one, so
    // only "a" is kept.
    const Damage cases[] = {
        {"empty", "", {}, {"byte 1"}},
        {"binary garbage", std::string("\x7f\0\xff\x01", 4), {}, {"byte 1"}},
        {"cut inside an entry", R"({"entries":{"a":{"t":"int","v":1},"b":{"t":"in)", {{"a", 1}}, {"byte 47"}},
        {"ill-formed UTF-8", "{\"entries\":{" + good + ",\"c\":{\"t\":\"string\",\"v\":\"\xc3\x28\"}}}",
         {{"a", 1}, {"b", 2}}, {"byte 81", "UTF-8"}},
        {"number overflow", R"({"version":1,"entries":{)" + good + R"(,"c":{"t":"float","v":1e400}}})",
         {{"a", 1}, {"b", 2}}, {"1e400"}},
        {"top level is an array", "[{" + good + "}]", {}, {"top level"}},
        {"no entries object", R"({"version":1,"entries":[1,2]})", {}, {"\"entries\""}},
        {"unknown version", R"({"version":2,"entries":{)" + good + "}}", {{"a", 1}, {"b", 2}}, {"version 2"}},
        {"no version", R"({"entries":{)" + good + "}}", {{"a", 1}, {"b", 2}}, {"no version"}},
        {"entries of the wrong shape",
         R"({"version":1,"entries":{"a":{"t":"int","v":1},
             "str5":{"t":"int","v":"5"}, "big":{"t":"int","v":4294967296}, "frac":{"t":"int","v":1.5},
             "yes":{"t":"float","v":true}, "huge":{"t":"float","v":1e300}, "bits":{"t":"float","v":"0x7f80"},
             "num":{"t":"string","v":3}, "bool":{"t":"bool","v":1}, "untyped":{"v":1}, "empty":{"t":"int"},
             "bare":5, "list":[1], "b":{"t":"int","v":2}, "b":{"t":"int"}}})",
         {{"a", 1}},
         {"\"str5\"", "\"big\"", "\"frac\"", "\"yes\"", "\"huge\"", "\"bits\"", "\"num\"", "\"bool\"",
          "and 5 more"}},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(AtomicFile::Write(file, c.content));
        // The copy set aside by the previous case would otherwise make the check for its absence
        // below fail.
        fs::remove(dir / "prefs.json.corrupt");

        PreferenceStore store(file);
        const std::vector<std::string> errors = ErrorsFrom([&] { store.Load(); });
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        for (const std::string& mention : c.mentions)
            EXPECT_NE(errors[0].find(mention), std::string::npos) << mention << " in " << errors[0];
        // "c" is in no kept map, so this also proves that a broken entry does not appear with some
        // default value.
        for (const char* key : {"a", "b", "c"})
            EXPECT_EQ(store.HasKey(key), c.kept.count(key) == 1) << key;
        for (const auto& [key, value] : c.kept) EXPECT_EQ(store.GetInt(key), value) << key;

        // Loading damage must not count as a change, or this Flush would overwrite a file the user
        // might still repair.
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(AtomicFile::Read(file), c.content) << "a flush with nothing set replaced the damaged file";
        EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt"));

        // The first real change triggers the write: the damaged bytes move to the .corrupt file
        // unaltered, and the new file holds the recovered entries plus this one, so the next load
        // is silent.
        store.SetInt("new", 3);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(AtomicFile::Read(dir / "prefs.json.corrupt"), c.content);
        std::optional<PreferenceStore> next;
        EXPECT_EQ(ErrorsFrom([&] { next.emplace(Reloaded()); }), std::vector<std::string>{});
        EXPECT_EQ(next->GetInt("new"), 3);
        for (const auto& [key, value] : c.kept) EXPECT_EQ(next->GetInt(key), value) << key;
    }
}

// Whatever cuts a file short, every entry that was whole before the cut survives with its value.
TEST_F(PreferenceStoreTest, AFileCutAnywhereKeepsTheEntriesBeforeTheCut) {
    {
        PreferenceStore store(file);
        store.SetInt("coins", 1234567);
        store.SetFloat("volume", 0.75f);
        store.SetString("name", "슬라임");
        store.SetFloat("sky", std::numeric_limits<float>::infinity());
        store.SetString("path", "a\\b \"c\"");
        ASSERT_TRUE(store.Save());
    }
    const std::string whole = *AtomicFile::Read(file);
    // Loaded before the loop starts overwriting the file, so it keeps the uncut values to compare
    // with.
    const PreferenceStore reference = Reloaded();
    const std::string keys[] = {"coins", "volume", "name", "sky", "path"};
    // No value above holds a brace, so an entry ends at the first one after its key.
    std::map<std::string, size_t> entryEnd;
    // The stored position is one past the brace. With the brace at index 40 the end is 41, and a
    // cut of 41 keeps bytes 0 to 40, so the entry is whole exactly when cut >= end.
    for (const std::string& key : keys) entryEnd[key] = whole.find('}', whole.find('"' + key + '"')) + 1;

    // Starts at 0, the empty file, and stops one byte short of the whole file.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        ASSERT_TRUE(AtomicFile::Write(file, whole.substr(0, cut)));
        std::optional<PreferenceStore> store;
        const std::vector<std::string> errors = ErrorsFrom([&] { store.emplace(Reloaded()); });
        // Only the trailing newline may go without the JSON being cut.
        const bool complete = whole.find_first_not_of(" \n", cut) == std::string::npos;
        ASSERT_EQ(errors.size(), complete ? 0u : 1u);

        for (const std::string& key : keys) {
            ASSERT_EQ(store->HasKey(key), cut >= entryEnd[key]) << key;
            if (!store->HasKey(key)) continue;
            // Each key is read as all three types. Two of the reads give the default on both
            // sides, so the loop needs no record of which type a key has.
            EXPECT_EQ(store->GetInt(key, -1), reference.GetInt(key, -1)) << key;
            EXPECT_EQ(Bits(store->GetFloat(key, -1)), Bits(reference.GetFloat(key, -1))) << key;
            EXPECT_EQ(store->GetString(key, "-"), reference.GetString(key, "-")) << key;
        }
    }
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsMovedAsideOnTheFirstWrite) {
    // The preferences path is itself a folder with something in it, so it can neither be read as a
    // file nor simply be replaced by one.
    fs::create_directories(file / "inside");
    PreferenceStore store(file);
    const std::vector<std::string> errors = ErrorsFrom([&] { store.Load(); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];

    store.SetInt("n", 1);
    ASSERT_TRUE(store.Save());
    // The whole folder was renamed, contents included, rather than deleted.
    EXPECT_TRUE(fs::is_directory(dir / "prefs.json.corrupt" / "inside"));
    EXPECT_EQ(Reloaded().GetInt("n"), 1);
}

TEST_F(PreferenceStoreTest, AFailingSaveIsLoggedEachTimeButAFailingFlushOnce) {
    // "blocked" is a plain file, so no folder of that name can be created and each write below it
    // fails.
    file = dir / "blocked" / "prefs.json";
    ASSERT_TRUE(AtomicFile::Write(dir / "blocked", "a file where the folder should be"));
    PreferenceStore store(file);
    store.SetInt("n", 1);

    EXPECT_EQ(ErrorsFrom([&] { EXPECT_FALSE(store.Flush()); }).size(), 1u);
    // Flush stays quiet after its first reported failure, so repeated calls do not fill the log.
    // Save reports each failure, even in the middle of such a streak.
    EXPECT_EQ(ErrorsFrom([&] { EXPECT_FALSE(store.Flush()); EXPECT_FALSE(store.Flush()); }).size(), 0u);
    EXPECT_EQ(ErrorsFrom([&] { EXPECT_FALSE(store.Save()); EXPECT_FALSE(store.Save()); }).size(), 2u);
    // A failed write keeps the change pending, which is why the Flush after the obstacle is
    // removed can still store it.
    EXPECT_TRUE(store.dirty());

    fs::remove(dir / "blocked");
    EXPECT_TRUE(ErrorsFrom([&] { EXPECT_TRUE(store.Flush()); }).empty());
    EXPECT_EQ(Reloaded().GetInt("n"), 1);

    // The successful Flush created "blocked" as a folder, so it takes remove_all to put a file
    // back in its place.
    fs::remove_all(dir / "blocked");
    ASSERT_TRUE(AtomicFile::Write(dir / "blocked", "blocked again"));
    store.SetInt("n", 2);
    EXPECT_EQ(ErrorsFrom([&] { EXPECT_FALSE(store.Flush()); }).size(), 1u) << "a new failure after a success is news";
}

TEST_F(PreferenceStoreTest, BytesThatAreNotUtf8AreSavedAsReplacementCharacters) {
    PreferenceStore store(file);
    // 0xFF is never valid in UTF-8, and 0xC3 needs a continuation byte that "(" is not. Each
    // becomes U+FFFD, the bytes EF BF BD, while the "(" itself survives. The key changes too, so
    // it is looked up under its new spelling.
    store.SetString("bad\xff", "x\xc3(y");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Reloaded().GetString("bad\xEF\xBF\xBD"), "x\xEF\xBF\xBD(y");
}

}  // namespace
}  // namespace Engine
