/*
 * Checks that a file write either takes effect completely or leaves the previous content in place.
 * Each test works in its own temporary folder and looks at two things: what Read returns, and
 * which names are left in the folder. The harder cases make a write fail partway in a forked child
 * with a file size limit, and kill a writer at random moments. A failed write must clean up after
 * itself, whereas a killed one may leave a temporary file behind.
 */
#include "engine/core/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "tests/support/KillMidWrite.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "atomicfile-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable string,
        // and afterwards it holds the real path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(dir, ec);
    }

    // Hidden names are listed too, so a leftover temporary file beginning with a dot shows up in
    // the comparisons.
    std::set<std::string> Listing(const fs::path& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }

    fs::path dir;
};

TEST_F(AtomicFileTest, ReadsBackEveryWriteAndLeavesNoTemporary) {
    // The explicit length of 7 is needed because the text starts with a zero byte; without it the
    // string would come out empty.
    std::string binary("\0\x01\xff\xfe\r\n\x1a", 7);
    std::string large(1 << 20, '\0');
    // The pattern repeats after 251 bytes, which does not line up with power-of-two block sizes,
    // so a block that is lost, repeated or misplaced changes the content.
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 131 % 251);
    // Each write replaces the one before: longer, shorter, empty and back.
    const std::string contents[] = {"hello", large, "", binary, "슬라임 저장"};
    const fs::path file = dir / "save.bin";
    for (const std::string& content : contents) {
        std::string error;
        ASSERT_TRUE(AtomicFile::Write(file, content, &error)) << error;
        EXPECT_EQ(AtomicFile::Read(file), content);
    }
    EXPECT_EQ(Listing(dir), std::set<std::string>{"save.bin"});
}

TEST_F(AtomicFileTest, CreatesMissingFolders) {
    const fs::path file = dir / "a" / "b" / "c.txt";
    ASSERT_TRUE(AtomicFile::Write(file, "deep"));
    EXPECT_EQ(AtomicFile::Read(file), "deep");
}

TEST_F(AtomicFileTest, KeepsThePermissionsOfTheFileItReplaces) {
    const fs::path file = dir / "private.txt";
    ASSERT_TRUE(AtomicFile::Write(file, "old"));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(AtomicFile::Write(file, "new"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AtomicFileTest, FailureReportsAndLeavesTheFolderAsItWas) {
    std::ofstream(dir / "plain") << "not a folder";
    fs::create_directories(dir / "occupied" / "inside");
    struct Case {
        const char* what;
        fs::path target;
    };
    const Case cases[] = {
        {"a folder stands at the target", dir / "occupied"},
        {"a file stands where a parent folder must go", dir / "plain" / "child.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(AtomicFile::Write(c.target, "content", &error));
        // The message has to name the parent folder of the target, which is where both cases can
        // be told apart from a general failure.
        EXPECT_NE(error.find(c.target.parent_path().string()), std::string::npos) << error;
        EXPECT_EQ(Listing(dir), (std::set<std::string>{"plain", "occupied"}));
        EXPECT_TRUE(fs::is_directory(dir / "occupied" / "inside"));
        EXPECT_EQ(AtomicFile::Read(dir / "plain"), "not a folder");
    }
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldContent) {
    const fs::path file = dir / "save.bin";
    ASSERT_TRUE(AtomicFile::Write(file, "old"));
    // A file size limit makes the write itself fail partway, as a full disk would.
    const pid_t child = ::fork();
    // The limit is set in a child because it applies to the whole process and, once the hard limit
    // is lowered, an ordinary process cannot raise it again.
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit of 4096 bytes is far below the 65536 being written. SIGXFSZ is ignored above
        // because its default action would kill the child; with it ignored, the system call
        // returns an error that Write can report.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        const bool wrote = AtomicFile::Write(file, std::string(64 * 1024, 'x'), &error);
        ::_exit(!wrote && !error.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child leaves through _exit, which skips the test framework's exit handlers, so its exit
    // code is the one sign of whether Write returned false with a message.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write did not fail cleanly";
    EXPECT_EQ(AtomicFile::Read(file), "old");
    EXPECT_EQ(Listing(dir), std::set<std::string>{"save.bin"});
}

TEST_F(AtomicFileTest, ReadReportsWhatIsNotAReadableFile) {
    for (const fs::path& path : {dir / "missing.txt", dir}) {
        std::string error;
        EXPECT_EQ(AtomicFile::Read(path, &error), std::nullopt) << path;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
}

// A writer killed at random moments, again and again, must always leave one whole version.
TEST_F(AtomicFileTest, KillAtAnyMomentLeavesTheOldOrTheNewContent) {
    const std::string a(10 * 1024, 'A');
    // The versions differ in length and letter, and b has marked ends, so a truncated file or a
    // mix of the two equals neither.
    std::string b(50 * 1024, 'B');
    b.front() = b.back() = 'b';
    const fs::path file = dir / "save.bin";

    // The kill lands after one or two whole writes, so both versions come up however slow the disk
    // is, and then somewhere inside the next write or two.
    const auto before = Clock::now();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(AtomicFile::Write(file, b));
    // The average of four writes of the larger version sets the range for the random delay, so
    // kills tend to land within a write on fast and slow disks alike.
    const auto writeTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - before) / 4;
    ASSERT_TRUE(AtomicFile::Write(file, a));

    // The fixed seed repeats the same draws on each run, although the moment a kill lands still
    // depends on scheduling.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> wholeWrites(1, 2);
    std::uniform_int_distribution<long> delay(0, writeTime.count() + 50);
    const auto deadline = Clock::now() + std::chrono::seconds(4);
    int kills = 0, sawA = 0, sawB = 0;
    // Ends after 200 kills or about four seconds, whichever comes first; the check below then asks
    // for at least 50.
    for (; kills < 200 && Clock::now() < deadline; ++kills) {
        // Odd writes store a and even ones store b, so successive writes differ and an interrupted
        // one can be told from its predecessor.
        const std::string failure = KillMidWrite([&](int n) { return AtomicFile::Write(file, n % 2 ? a : b); }, 2000,
                                                 wholeWrites(rng), std::chrono::microseconds(delay(rng)));
        ASSERT_EQ(failure, "");

        const std::optional<std::string> content = AtomicFile::Read(file);
        ASSERT_TRUE(content == a || content == b) << "kill " << kills << " left " << (content ? content->size() : 0)
                                                  << " bytes that are neither version";
        ++(content == a ? sawA : sawB);
    }
    EXPECT_GE(kills, 50) << "too few kills in the time allowed";
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);

    std::set<std::string> stale = Listing(dir);
    ASSERT_EQ(stale.erase("save.bin"), 1u);
    EXPECT_FALSE(stale.empty()) << "no kill landed inside a write";
    // rfind with position 0 is a prefix test. Besides the save file, only temporaries named after
    // it may remain.
    for (const std::string& name : stale) EXPECT_EQ(name.rfind(".save.bin.tmp.", 0), 0u) << name;
    // Leftovers from killed writers must not get in the way of a later write.
    ASSERT_TRUE(AtomicFile::Write(file, "after"));
    EXPECT_EQ(AtomicFile::Read(file), "after");
}

}  // namespace
}  // namespace Engine
