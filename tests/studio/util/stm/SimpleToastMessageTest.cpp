/*
 * Tests the toast popup from its static entry points down to the objects on screen. Show() is
 * called, frames of 1/60 s are run, and the position, alpha and text of the box are read from the
 * scene. The timings rest on a toast of about 150 frames: it rises and fades in, holds, then rises
 * further while fading out, and calls back at the end. The last tests take away the settings or
 * the template and look at the logged errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "studio/QuillfernTypes.h"
#include "studio/util/stm/SimpleToastMessage.h"
#include "tests/support/RuntimeFixture.h"

using Engine::Vector2;
using Quillfern::Util::STM::SimpleToastMessage;

namespace {

// Both texts are compared whole with the logged message, so a change of wording in the code has to
// be made here too.
constexpr const char* SETTINGS_ERROR = "[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.";
constexpr const char* VIEW_ERROR = "[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.";

class SimpleToastMessageTest : public RuntimeFixture {
protected:
    // Registered here because the engine is built at the first rt(), which each test calls itself.
    SimpleToastMessageTest() { _options.typeRegistrars.push_back(&Quillfern::RegisterTypes); }

    // Copies just the chosen files into a folder of the test's own, so the engine finds the others
    // missing. Call it before rt(); tests that skip it run on the real content.
    void Content(bool withSettings, bool withView) {
        const auto dir = dataDir() / "content";
        std::filesystem::create_directories(dir / "Quillfern");
        if (withSettings)
            std::filesystem::copy_file(SLIME_SOURCE_DIR "/content/Quillfern/SimpleToastMessageSettings.json",
                                       dir / "Quillfern/SimpleToastMessageSettings.json");
        if (withView)
            std::filesystem::copy_file(SLIME_SOURCE_DIR "/content/SimpleToastMessageView.json",
                                       dir / "SimpleToastMessageView.json");
        UseContent(dir);
    }

    // Finds the box by name in the live scene. The results are not checked for null, so call it
    // only once a view exists.
    Engine::Transform& Item() {
        return *Engine::GameObject::Find("SimpleToastMessageView(Clone)")->transform().Find("Align/Item");
    }
    Vector2 BoxPosition() { return static_cast<Engine::RectTransform&>(Item()).anchoredPosition(); }
    float BoxAlpha() { return Item().gameObject().GetComponent<Engine::CanvasGroup>()->alpha(); }
    std::string BoxText() { return Item().Find("Message")->gameObject().GetComponent<Engine::Text>()->text(); }
};

TEST_F(SimpleToastMessageTest, RisesHoldsAndFadesOutThenCallsBack) {
    rt();
    int done = 0;
    SimpleToastMessage::Show("Hello", [&] { ++done; });
    EXPECT_EQ(BoxText(), "Hello");
    const auto* bg = Item().Find("Bg")->gameObject().GetComponent<Engine::Image>();
    ASSERT_TRUE(bg->sprite());
    EXPECT_EQ(bg->color(), Engine::Color(0, 0, 0, 0.5f));
    EXPECT_EQ(BoxPosition(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(BoxAlpha(), 0);
    // The fade in takes 15 frames, so after 8 of them alpha is about 8/15, while the height is
    // still between 0 and 50.
    Frames(8);
    EXPECT_GT(BoxPosition().y, 0);
    EXPECT_LT(BoxPosition().y, 50);
    EXPECT_NEAR(BoxAlpha(), 8.0f / 15.0f, 0.02f);
    Frames(60);  // held
    EXPECT_EQ(BoxPosition(), Vector2(0, 50));
    EXPECT_FLOAT_EQ(BoxAlpha(), 1);
    // Frame 140 in all: the box has left its resting height of 50, but the callback is not due
    // yet.
    Frames(60 + 12);  // fading out
    EXPECT_GT(BoxPosition().y, 50);
    EXPECT_LT(BoxAlpha(), 1);
    EXPECT_EQ(done, 0);
    // Frame 160, past the end, so the box has reached its final place and the callback has run
    // once.
    Frames(20);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(BoxPosition(), Vector2(0, 120));
    EXPECT_FLOAT_EQ(BoxAlpha(), 0);
    EXPECT_TRUE(errors().empty());
}

TEST_F(SimpleToastMessageTest, ASecondToastReplacesTheFirstWhoseCallbackNeverRuns) {
    rt();
    std::vector<std::string> calls;
    SimpleToastMessage::Show("first", [&] { calls.push_back("first"); });
    // Long enough for the first toast to be at rest, so the zero position and alpha below prove
    // that the second starts over.
    Frames(60);
    SimpleToastMessage::Show("second", [&] { calls.push_back("second"); });
    EXPECT_EQ(BoxText(), "second");
    EXPECT_EQ(BoxPosition(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(BoxAlpha(), 0);
    // The first toast would have ended 90 frames into this wait, so an empty list also shows that
    // its callback was dropped.
    Frames(145);  // 2.5 s minus a frame or so of rounding
    EXPECT_TRUE(calls.empty());
    Frames(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    // Runs on well past the end to show that the callback does not repeat.
    Frames(120);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(SimpleToastMessageTest, EmptyMessageDoesNothing) {
    rt();
    bool called = false;
    SimpleToastMessage::Show("", [&] { called = true; });
    // Longer than a whole toast, so a callback that was merely delayed would have come by now.
    Frames(200);
    EXPECT_FALSE(called);
    EXPECT_EQ(SimpleToastMessage::View(), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("SimpleToastMessageView(Clone)"), nullptr);
}

TEST_F(SimpleToastMessageTest, OffsetIsTakenFromTheTemplatePlaceEachTime) {
    rt();
    // Creates the view without showing a toast, so the template's own position can be read before
    // an offset is applied.
    SimpleToastMessage::Init();
    auto* view = SimpleToastMessage::View();
    ASSERT_NE(view, nullptr);
    auto& align = static_cast<Engine::RectTransform&>(*view->transform().Find("Align"));
    const Vector2 original = align.anchoredPosition();
    view->Init({10, 20}, {}, Engine::Color::white(), {}, {});
    EXPECT_EQ(align.anchoredPosition(), original + Vector2(10, 20));
    // Offsets do not add up: after (10, 20) this one gives the original plus (-5, 0), not plus (5,
    // 20).
    view->Init({-5, 0}, {}, Engine::Color::white(), {}, {});
    EXPECT_EQ(align.anchoredPosition(), original + Vector2(-5, 0));
}

TEST_F(SimpleToastMessageTest, WithoutSettingsEveryCallRetriesAndShowsNothing) {
    Content(false, true);
    rt();
    bool called = false;
    SimpleToastMessage::Show("a", [&] { called = true; });
    SimpleToastMessage::SetFont({}, {});
    SimpleToastMessage::Show("b", [&] { called = true; });
    Frames(200);
    EXPECT_FALSE(called);
    EXPECT_EQ(SimpleToastMessage::View(), nullptr);
    // One error for each of the three calls, Show, SetFont and Show, as each tries to load the
    // settings again.
    EXPECT_EQ(errors(), (std::vector<std::string>(3, SETTINGS_ERROR)));
}

TEST_F(SimpleToastMessageTest, WithoutTemplateTheFailureIsLoggedOnceAndNeverRetried) {
    Content(true, false);
    rt();
    bool called = false;
    SimpleToastMessage::Show("a", [&] { called = true; });
    // The count is taken rather than assumed to be 1, since other errors may be logged before
    // VIEW_ERROR. The later calls must leave it unchanged.
    const size_t first = errors().size();
    SimpleToastMessage::Show("b", [&] { called = true; });
    SimpleToastMessage::SetFont({}, {});
    Frames(200);
    EXPECT_FALSE(called);
    EXPECT_EQ(SimpleToastMessage::View(), nullptr);
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ(errors().back(), VIEW_ERROR);
    EXPECT_EQ(errors().size(), first);
}

}  // namespace
