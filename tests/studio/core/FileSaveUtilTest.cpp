/*
 * Saves and loads text through FileSaveUtil and compares the result with the raw files in the data
 * folder. By default both the file name and the content are stored as Base64 of their UTF-16LE
 * bytes, and two flags turn either encoding off. Load returns an empty string for several
 * different conditions, so the tests also read the errors and warnings the fixture collects to
 * tell them apart. The failure tests check that existing data survives a bad read or an
 * interrupted write.
 */
#include "studio/core/FileSaveUtil.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "studio/util/Base64.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Core {
namespace {

namespace fs = std::filesystem;

// Builds expected content from literal bytes, so the expectation does not depend on the UTF-16
// conversion under test.
std::string Base64Of(std::vector<std::uint8_t> bytes) { return Util::Base64::Encode(bytes); }

class FileSaveUtilTest : public RuntimeFixture {
protected:
    // Brings the runtime up before a test body makes its first Save or Load call.
    FileSaveUtilTest() { rt(); }

    // Returns a sorted set, so the order in which the directory is walked does not matter.
    // prefs.json is dropped because the tests compare the whole listing with the saved files
    // alone.
    std::set<std::string> Listing() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dataDir())) names.insert(entry.path().filename().string());
        names.erase("prefs.json");
        return names;
    }
    // The "<missing>" marker keeps a file that cannot be read distinct from one that exists and is
    // empty.
    std::string Raw(const std::string& storedName) const { return Engine::AtomicFile::Read(dataDir() / storedName).value_or("<missing>"); }
    void PutRaw(const std::string& storedName, const std::string& bytes) const {
        ASSERT_TRUE(Engine::AtomicFile::Write(dataDir() / storedName, bytes));
    }
};

TEST_F(FileSaveUtilTest, TheSaveRecordsFileNamesComeOutExactly) {
    // The first three bytes of "save_account" in UTF-16LE are 73 00 61, which give "cwBh". Its 12
    // characters make 24 bytes and need no padding, while the 20 bytes of "save_stage" leave two
    // over and end in one "=".
    EXPECT_EQ(FileSaveUtil::EncodeFileName("save_account"), "cwBhAHYAZQBfAGEAYwBjAG8AdQBuAHQA");
    EXPECT_EQ(FileSaveUtil::EncodeFileName("save_stage"), "cwBhAHYAZQBfAHMAdABhAGcAZQA=");
    ASSERT_TRUE(FileSaveUtil::Save("save_account", "{}"));
    ASSERT_TRUE(FileSaveUtil::Save("save_stage", "{}"));
    // Atomic replacement leaves no temporary behind.
    EXPECT_EQ(Listing(), (std::set<std::string>{"cwBhAHYAZQBfAGEAYwBjAG8AdQBuAHQA", "cwBhAHYAZQBfAHMAdABhAGcAZQA="}));
}

TEST_F(FileSaveUtilTest, ContentIsTheBase64OfTheUtf16LeBytes) {
    ASSERT_TRUE(FileSaveUtil::Save("save_account", "A한"));
    // U+0041 becomes 41 00 and U+D55C becomes 5C D5, low byte first.
    EXPECT_EQ(Raw("cwBhAHYAZQBfAGEAYwBjAG8AdQBuAHQA"), Base64Of({0x41, 0x00, 0x5C, 0xD5}));
    // A character beyond the BMP is stored as its surrogate pair.
    ASSERT_TRUE(FileSaveUtil::Save("save_account", "\xF0\x9F\x98\x80"));
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, give D83D and its lower ten,
    // 0x200, give DE00.
    EXPECT_EQ(Raw("cwBhAHYAZQBfAGEAYwBjAG8AdQBuAHQA"), Base64Of({0x3D, 0xD8, 0x00, 0xDE}));
}

TEST_F(FileSaveUtilTest, EveryFlagCombinationReadsBackWhatItWrote) {
    struct Case {
        bool encodeName, encodeData;
        const char* storedName;
        const char* storedContent;
    };
    // Neighbouring cases share a stored name, so the second and fourth saves also replace a file
    // written with the other content encoding.
    const Case cases[] = {
        {true, true, "VQBzAGUAcgBEAGEAdABhAA==", "ewAiAGsAIgA6ACIAEqwiAH0A"},
        {true, false, "VQBzAGUAcgBEAGEAdABhAA==", "{\"k\":\"값\"}"},
        {false, true, "UserData", "ewAiAGsAIgA6ACIAEqwiAH0A"},
        {false, false, "UserData", "{\"k\":\"값\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedName + std::string(c.encodeData ? " encoded" : " raw"));
        ASSERT_TRUE(FileSaveUtil::Save("UserData", "{\"k\":\"값\"}", c.encodeName, c.encodeData));
        EXPECT_EQ(Raw(c.storedName), c.storedContent);
        EXPECT_EQ(FileSaveUtil::Load("UserData", c.encodeName, c.encodeData), "{\"k\":\"값\"}");
    }
    EXPECT_TRUE(errors().empty());
}

// The third byte of the name is 0x3F, whose low six bits are 63, the "/" of standard Base64.
// Stored as "_", it keeps the name a single path component.
TEST_F(FileSaveUtilTest, ASlashOfBase64NeverBecomesAPathSeparator) {
    // The UTF-16 of "a?" is "YQA/AA==" in standard Base64.
    EXPECT_EQ(FileSaveUtil::EncodeFileName("a?"), "YQA_AA==");
    ASSERT_TRUE(FileSaveUtil::Save("a?", "data"));
    EXPECT_EQ(Listing(), std::set<std::string>{"YQA_AA=="});
    EXPECT_EQ(FileSaveUtil::Load("a?"), "data");
}

TEST_F(FileSaveUtilTest, UnencodedNamesStayInsideTheDataFolder) {
    for (const char* name : {"../escape", "sub/file", ".", "..", "back\\slash"}) {
        SCOPED_TRACE(name);
        const size_t before = errors().size();
        EXPECT_FALSE(FileSaveUtil::Save(name, "data", false, true));
        EXPECT_EQ(FileSaveUtil::Load(name, false, true), "");
        // One error comes from Save and one from Load, so a refused name is reported on reading
        // too, unlike a file that is merely absent.
        ASSERT_EQ(errors().size(), before + 2);
        // rfind with position 0 matches only at the start of the string, which makes this a prefix
        // check.
        EXPECT_EQ(errors()[before].rfind("[FileSaveUtil - Save] ", 0), 0u) << errors()[before];
    }
    EXPECT_TRUE(Listing().empty());
    EXPECT_FALSE(fs::exists(dataDir().parent_path() / "escape"));
}

TEST_F(FileSaveUtilTest, EmptyNamesAndEmptyDataAreReported) {
    EXPECT_FALSE(FileSaveUtil::Save("", "data"));
    EXPECT_EQ(FileSaveUtil::Load(""), "");
    EXPECT_EQ(errors(), (std::vector<std::string>{"[Quillfern.Core.FileSaveUtil.Save] 파일명이 비어있습니다.",
                                                  "[Quillfern.Core.FileSaveUtil.Load] 파일명이 비어있습니다."}));

    // Empty data is a valid save: it succeeds with a warning and leaves an empty file. Loading
    // that file adds the second warning but no error.
    EXPECT_TRUE(FileSaveUtil::Save("save_stage", ""));
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0], "[Quillfern.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
    EXPECT_EQ(Raw("cwBhAHYAZQBfAHMAdABhAGcAZQA="), "");
    EXPECT_EQ(FileSaveUtil::Load("save_stage"), "");
    EXPECT_EQ(warnings().size(), 2u);
    EXPECT_EQ(errors().size(), 2u);
}

TEST_F(FileSaveUtilTest, AMissingFileLoadsAsEmptyWithoutALogLine) {
    EXPECT_EQ(FileSaveUtil::Load("save_account"), "");
    EXPECT_TRUE(errors().empty());
    EXPECT_TRUE(warnings().empty());
}

TEST_F(FileSaveUtilTest, ContentThatDoesNotDecodeIsReportedAndKeptAside) {
    const std::string good = FileSaveUtil::EncodeData("{\"coin\":\"120\"}");
    struct Case {
        const char* what;
        std::string stored;
    };
    // The good text is 14 characters, so 28 bytes and 40 Base64 characters; cutting three leaves
    // 37, which is not a multiple of four. The last four entries are valid Base64 and fail only in
    // the UTF-16 step: three bytes are one and a half units, and the others hold a surrogate
    // without its partner.
    const Case cases[] = {
        {"truncated inside a Base64 quad", good.substr(0, good.size() - 3)},
        {"not Base64", "@@not base64@@"},
        {"an odd number of bytes", Base64Of({0x7B, 0x00, 0x7D})},
        {"an unpaired high surrogate", Base64Of({0x7B, 0x00, 0x00, 0xD8, 0x7D, 0x00})},
        {"an unpaired low surrogate", Base64Of({0x00, 0xDC, 0x7B, 0x00})},
        {"a high surrogate at the end", Base64Of({0x7B, 0x00, 0x3D, 0xD8})},
    };
    const std::string stored = "cwBhAHYAZQBfAGEAYwBjAG8AdQBuAHQA";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutRaw(stored, c.stored);
        const size_t before = errors().size();
        EXPECT_EQ(FileSaveUtil::Load("save_account"), "");
        ASSERT_EQ(errors().size(), before + 1);
        EXPECT_EQ(errors().back().rfind("[FileSaveUtil - Load] ", 0), 0u) << errors().back();
        // The bad file stays in place and a copy goes beside it. As the loop reuses one name, each
        // round must also replace the previous ".corrupt" copy.
        EXPECT_EQ(Raw(stored), c.stored);
        EXPECT_EQ(Raw(stored + ".corrupt"), c.stored);
    }
}

TEST_F(FileSaveUtilTest, AWriteThatFailsKeepsTheOldFile) {
    ASSERT_TRUE(FileSaveUtil::Save("save_account", "old"));
    // A file size limit makes the write fail partway, as a full disk would.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The limit is set in a child process so that it cannot affect the other tests. SIGXFSZ would
    // by default kill the child, and ignoring it turns the oversized write into an ordinary error.
    // The 65536 characters encode to 174764 bytes, far beyond the 4096 allowed.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const size_t before = errors().size();
        const bool saved = FileSaveUtil::Save("save_account", std::string(64 * 1024, 'x'));
        // Errors logged in the child stay in its own memory, so the outcome travels back as the
        // exit status. _exit ends the child without running the fixture's teardown or the test
        // runner's exit handlers.
        const bool reported = errors().size() == before + 1 && errors().back().rfind("[FileSaveUtil - Save] ", 0) == 0;
        ::_exit(!saved && reported ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write did not fail with one logged error";
    EXPECT_EQ(FileSaveUtil::Load("save_account"), "old");
    // The failed write must leave no partial or temporary file next to the old one.
    EXPECT_EQ(Listing(), std::set<std::string>{"cwBhAHYAZQBfAGEAYwBjAG8AdQBuAHQA"});
}

}  // namespace
}  // namespace Quillfern::Core
