// The engine instance's services seen from game code: clocks, the log and its filter, the random
// generator, the application's notifications, preferences across runs, hidden objects.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

// Tests that need special settings write them to _options before the rt() or Restart() that brings
// up the runtime they examine.
class RuntimeServicesTest : public RuntimeFixture {};

// Sixty default frames make one second, so a frame lasts 1/60 s. Game time runs at half speed and
// reaches 0.5, while the unscaled and real clocks reach 1.0.
TEST_F(RuntimeServicesTest, ClocksFollowTheTimeScaleAndTheDeltaClamp) {
    rt();
    Time::SetTimeScale(0.5f);
    Frames(60);
    EXPECT_NEAR(Time::timeAsDouble(), 0.5, 1e-9);
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 1.0, 1e-9);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 1.0, 1e-9);
    EXPECT_EQ(Time::frameCount(), 60);
    // Back to full speed first, or the clamped delta of the next frame would read 1/6 and not 1/3.
    Time::SetTimeScale(1);
    Frames(1, 2.0);  // a hitch is clamped to the maximum delta
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 3.0, 1e-9);  // real time is not clamped
}

TEST_F(RuntimeServicesTest, ReleaseBuildsLogOnlyErrorsUnlessToldOtherwise) {
    struct Case {
        bool development;
        // Empty leaves the threshold to the development flag: everything in development, errors
        // and exceptions in release. A set level takes its place, so Warning lets a third message
        // through in release.
        std::optional<LogType> level;
        int expected;  // messages of the four calls below that get through
    };
    for (const Case& c : {Case{true, std::nullopt, 4}, Case{false, std::nullopt, 2}, Case{false, LogType::Warning, 3}}) {
        _options.development = c.development;
        _options.logLevel = c.level;
        // The options belong to a run, so each case needs a new one. The handler is added after
        // this, to the log of that run, and the error count starts again from zero.
        Restart();
        int seen = 0;
        rt().Log().logMessageReceived.Add([&](const std::string&, const std::string&, LogType) { ++seen; });
        Debug::Log("info");
        Debug::LogWarning("warn");
        Debug::LogError("error");
        Debug::LogException("exception");
        EXPECT_EQ(seen, c.expected) << c.development;
        // One and not two: the exception is counted under a type of its own, although it passes
        // the same filter as an error.
        EXPECT_EQ(rt().Log().Count(LogType::Error), 1);
    }
}

// Each rt() after a Restart begins a run with a new slime.log and moves the last one to
// slime.log.prev.
TEST_F(RuntimeServicesTest, TheLogFileLivesInTheDataFolderAndKeepsThePreviousRun) {
    _options.logFile = true;
    rt();
    Debug::LogWarning("first run");
    Restart();
    rt();
    Debug::Log("second run");
    // Ends the second run before its file is read. No rt() may follow here, since a third run
    // would move the second run's text to slime.log.prev.
    Restart();
    // A file that cannot be opened reads as an empty string, so a missing log shows up as a text
    // mismatch below.
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    EXPECT_EQ(read(dataDir() / "slime.log"), "[Log] second run\n");
    EXPECT_EQ(read(dataDir() / "slime.log.prev"), "[Warning] first run\n");
}

// Starting with seed 42 and calling InitState(42) later must give the same sequence. The first
// five values are drawn right after startup, so a draw made by the engine before them would break
// the match.
TEST_F(RuntimeServicesTest, RandomIsSeededAndKeepsItsRangeRules) {
    _options.seed = 42;
    rt();
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::value());
    Random::InitState(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::value(), first[i]);

    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        // For integers the first bound is included and the second is not, in whichever order they
        // come: (3, 6) gives 3 to 5 and (6, 3) gives 4 to 6. The float form below may return both
        // ends.
        const int v = Random::Range(3, 6);
        EXPECT_TRUE(v >= 3 && v < 6);
        // Proves that the lower bound can be drawn at all; the seed is fixed, so the outcome is
        // the same on each run.
        sawMin |= v == 3;
        const int reversed = Random::Range(6, 3);
        EXPECT_TRUE(reversed > 3 && reversed <= 6);
        const float f = Random::Range(-1.f, 1.f);
        EXPECT_TRUE(f >= -1.f && f <= 1.f);
        EXPECT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.f);
        const Quaternion q = Random::rotation();
        // The dot product of a quaternion with itself is its squared length, which is 1 for a
        // valid rotation.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.f, 1e-4f);
    }
    EXPECT_TRUE(sawMin);
    // Equal bounds return the bound, although a range without its end would be empty.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST_F(RuntimeServicesTest, ApplicationFactsAndNotifications) {
    // Writes both kinds of notification to one list, so that their relative order is checked too.
    struct Listener : Component {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    };
    _options.language = "ko_KR.UTF-8";
    rt();
    EXPECT_EQ(Application::persistentDataPath(), dataDir().string());
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    EXPECT_EQ(LanguageFromLocale("zh_TW"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // Unknown names add no bit to a mask: layers 8 and 9 give 256 + 512 = 768, and "Nope" is
    // skipped although its lookup returns -1.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Prey", "Nope"}), (1 << 8) | (1 << 9));

    auto* listener = GameObject::Create("l")->AddComponent<Listener>();
    int events = 0;
    // Subscribed to pause changes alone, so it counts two events where the component sees three.
    Application::pauseChanged().Add([&](bool) { ++events; });
    rt().NotifyPause(true);
    rt().NotifyFocus(false);
    rt().NotifyPause(false);
    EXPECT_EQ(listener->seen, (std::vector<std::string>{"pause", "blur", "resume"}));
    EXPECT_EQ(events, 2);

    // Quit records the request and the exit code and then returns; the runtime is still there to
    // be asked for both.
    Application::Quit(3);
    EXPECT_TRUE(rt().quitRequested());
    EXPECT_EQ(rt().exitCode(), 3);
}

// Checks two ways to storage: values set before a completed frame, and a deletion followed
// directly by shutdown with no frame between.
TEST_F(RuntimeServicesTest, PreferencesSetDuringAFrameSurviveTheNextRun) {
    rt();
    PlayerPrefs::SetInt("stage", 4);
    PlayerPrefs::SetString("name", "슬라임");
    Frames(1);
    Restart();
    rt();
    EXPECT_EQ(PlayerPrefs::GetInt("stage"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "슬라임");
    PlayerPrefs::DeleteAll();
    Restart();  // shutdown flushes too
    rt();
    EXPECT_FALSE(PlayerPrefs::HasKey("stage"));
}

// The flag affects listings, not lookup: the hidden root is missing from the scene's roots, but
// Find still returns it by name.
TEST_F(RuntimeServicesTest, HiddenObjectsWorkButStayOutOfListings) {
    rt();
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetHideFlags(HideFlags::HideInHierarchy);
    GameObject::Create("shown");
    std::vector<GameObject*> roots;
    SceneManager::GetActiveScene().GetRootGameObjects(roots);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name(), "shown");
    EXPECT_EQ(GameObject::Find("hidden"), hidden);
}
