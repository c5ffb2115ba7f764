/*
 * Checks that a resource pool keeps successful loads but not failed ones, and that its cache ends
 * with the engine instance. SetUp points the engine at a folder under dataDir() and starts it;
 * WriteText adds files to that folder later, so a test decides when a path becomes loadable.
 */
#include "studio/util/SimpleResourcePool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util {
namespace {

// Content the test writes as it goes, to tell a cached failure from a retried one.
class SimpleResourcePoolTest : public RuntimeFixture {
protected:
    void SetUp() override {
        UseContent(dataDir() / "content");
        rt();
    }

    void WriteText(const std::string& path, const std::string& text) {
        const std::filesystem::path file = dataDir() / "content" / (path + ".txt");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the next load.
        std::ofstream(file) << text;
    }

    using Texts = SimpleResourcePool<Engine::TextAsset>;
};

TEST_F(SimpleResourcePoolTest, AFailedLoadIsLoggedAndTriedAgainNextTime) {
    EXPECT_EQ(Texts::GetResource("text/news"), nullptr);
    WriteText("text/news", "fresh");

    Engine::TextAsset* news = Texts::GetResource("text/news");

    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->text(), "fresh");
    // The same pointer means a cache hit, and the single error below belongs to the first attempt.
    EXPECT_EQ(Texts::GetResource("text/news"), news);
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "[ResourcePool<TextAsset>.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: text/news"}));
}

TEST_F(SimpleResourcePoolTest, EachEngineInstanceStartsWithAnEmptyCache) {
    WriteText("text/a", "first");
    ASSERT_NE(Texts::GetResource("text/a"), nullptr);
    Restart();
    rt();
    // The same path now holds other text, so a cache that survived the restart would show up as
    // "first".
    WriteText("text/a", "second");

    Engine::TextAsset* again = Texts::GetResource("text/a");

    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text(), "second");
}

}  // namespace
}  // namespace Quillfern::Util
