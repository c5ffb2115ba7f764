/*
 * Drives a full-screen cover and a partial overlay frame by frame and checks alpha, rotation,
 * callbacks and logged errors. Content fills a folder with a view template and settings, and the
 * tests that use it call it before rt(), so loading sees exactly that content. The helpers then
 * find the instantiated view by name and read its state. The expected numbers take a frame as 1/60
 * second, so a fade of 0.25 seconds lasts 15 frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "studio/QuillfernTypes.h"
#include "studio/util/SimpleLoading.h"
#include "studio/util/SimpleLoadingView.h"
#include "tests/support/RuntimeFixture.h"

using Quillfern::Util::SimpleLoading;

namespace {

constexpr const char* SETTINGS_ERROR = "[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.";
constexpr const char* VIEW_ERROR = "[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.";

class SimpleLoadingTest : public RuntimeFixture {
protected:
    SimpleLoadingTest() { _options.typeRegistrars.push_back(&Quillfern::RegisterTypes); }

    // A content folder of the test's own: the shipped view template (when asked) and the given
    // settings (none: no settings asset).
    void Content(bool withView, const std::string& settings) {
        _content = dataDir() / "content";
        std::filesystem::create_directories(_content / "Quillfern");
        if (withView)
            std::filesystem::copy_file(SLIME_SOURCE_DIR "/content/SimpleLoadingView.json",
                                       _content / "SimpleLoadingView.json");
        if (!settings.empty()) std::ofstream(_content / "Quillfern/SimpleLoadingSettings.json") << settings;
        UseContent(_content);
    }

    static std::string Settings(float show, float hide, const char* style = "Rotation", float speed = 1) {
        // std::to_string writes six decimals, so 0.25f becomes 0.250000, which is a valid JSON
        // number.
        return std::string(R"({"_fullOfScreen": {"DimdColor": [0, 0, 0, 1], "Duration_show": )") +
               std::to_string(show) + ", \"Duration_hide\": " + std::to_string(hide) +
               R"(}, "_partsOfScreen": {"DimdColor": [0, 0, 0, 0.5], "DirectingStyle": ")" + style +
               "\", \"DirectingSpeed\": " + std::to_string(speed) + "}}";
    }

    Engine::GameObject* ViewObject() { return Engine::GameObject::Find("SimpleLoadingView(Clone)"); }
    // Usable only once a SimpleLoading call has created the view, since the result of the lookup
    // is dereferenced directly.
    Engine::GameObject* Cover() { return &ViewObject()->transform().Find("FullOfScreen")->gameObject(); }
    Engine::GameObject* Overlay() { return &ViewObject()->transform().Find("PartsOfScreen")->gameObject(); }
    float CoverAlpha() { return Cover()->GetComponent<Engine::CanvasGroup>()->alpha(); }
    float IconAngle() { return ViewObject()->transform().Find("PartsOfScreen/Icon")->localEulerAngles().z; }

    std::filesystem::path _content;
};

TEST_F(SimpleLoadingTest, CoverFadesInOverItsDurationThenCallsBack) {
    Content(true, Settings(0.25f, 0.5f));
    rt();
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
    int done = 0;
    SimpleLoading::ShowFullOfScreen([&] { ++done; });
    EXPECT_TRUE(SimpleLoading::IsVisibleFullOfScreen());
    EXPECT_TRUE(Cover()->activeSelf());
    EXPECT_FLOAT_EQ(CoverAlpha(), 0);

    Frames(6);
    // Six of 15 frames give an alpha of about 0.4, and the tolerance is smaller than one frame's
    // step of about 0.067.
    EXPECT_NEAR(CoverAlpha(), 6.0f / 15.0f, 0.02f);
    EXPECT_EQ(done, 0);
    // 14 frames stop just short of the end and 16 are just past it, so rounding in frame 15 cannot
    // decide the result.
    Frames(8);
    EXPECT_EQ(done, 0);
    Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(CoverAlpha(), 1);

    SimpleLoading::HideFullOfScreen([&] { done += 10; });
    // Visibility turns false with the call itself, while the cover is still active and fading.
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
    // Hiding takes 0.5 seconds, or 30 frames: 15 reach half and 31 are past the end. The callback
    // adds 10, so a total of 11 means that each callback ran once.
    Frames(15);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(CoverAlpha(), 0.5f, 0.04f);
    Frames(16);
    EXPECT_EQ(done, 11);
    EXPECT_FALSE(Cover()->activeSelf());
    EXPECT_TRUE(errors().empty());
}

TEST_F(SimpleLoadingTest, NothingToDoCallsBackAtOnce) {
    Content(true, Settings(0.25f, 0.25f));
    rt();
    int hidden = 0;
    // The cover is not up, so there is no fade to wait for and the callback runs inside the call.
    SimpleLoading::HideFullOfScreen([&] { ++hidden; });
    EXPECT_EQ(hidden, 1);

    SimpleLoading::ShowFullOfScreen(nullptr);
    Frames(20);
    int shown = 0;
    SimpleLoading::ShowFullOfScreen([&] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(CoverAlpha(), 1);
}

TEST_F(SimpleLoadingTest, HideDuringFadeInRunsTheFirstCallbackAndFadesOutFromWhereItWas) {
    Content(true, Settings(0.25f, 0.25f));
    rt();
    std::vector<std::string> calls;
    SimpleLoading::ShowFullOfScreen([&] { calls.push_back("first"); });
    Frames(6);
    const float reached = CoverAlpha();
    SimpleLoading::HideFullOfScreen([&] { calls.push_back("second"); });
    // The interrupted show gets its callback inside the Hide call, so a caller waiting for it is
    // not left hanging. The second callback waits for the fade-out.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_FLOAT_EQ(CoverAlpha(), reached);
    Frames(1);
    EXPECT_LT(CoverAlpha(), reached);
    // This makes 13 frames since the hide, and the second callback is still pending. The fade-out
    // takes its full 15 frames from whatever alpha it starts at; it is not cut to the 6 frames
    // that the fade-in had run.
    Frames(12);
    EXPECT_EQ(calls.size(), 1u);
    Frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FLOAT_EQ(CoverAlpha(), 0);
}

TEST_F(SimpleLoadingTest, ZeroDurationEndsBeforeTheCallReturns) {
    Content(true, Settings(0, 0));
    rt();
    int done = 0;
    SimpleLoading::ShowFullOfScreen([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(CoverAlpha(), 1);
    SimpleLoading::HideFullOfScreen([&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(Cover()->activeSelf());
    // The finished fade left no handle behind: a new fade is not mistaken for an interruption.
    SimpleLoading::ShowFullOfScreen(nullptr);
    EXPECT_EQ(done, 2);
}

TEST_F(SimpleLoadingTest, CoverTakesPrecedenceOverTheOverlay) {
    Content(true, Settings(0.25f, 0.25f, "Rotation", 1));
    rt();
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_TRUE(Overlay()->activeSelf());
    Frames(15);  // a quarter turn clockwise
    // Clockwise turning lowers z: at one turn per second each frame takes off 6 degrees, so 15
    // frames give 360 - 90 = 270.
    EXPECT_NEAR(IconAngle(), 270, 1.0f);

    SimpleLoading::ShowPartsOfScreen();  // already up: the icon keeps turning from where it is
    Frames(15);
    EXPECT_NEAR(IconAngle(), 180, 1.0f);

    SimpleLoading::ShowFullOfScreen(nullptr);
    // The cover takes the overlay down at once, without waiting for its own fade to finish.
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_FALSE(Overlay()->activeSelf());

    // Refused while the cover is up, and the request is not kept for later. The Hide after it has
    // nothing to take down.
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    SimpleLoading::HidePartsOfScreen();
    EXPECT_FALSE(Overlay()->activeSelf());

    Frames(20);
    SimpleLoading::HideFullOfScreen(nullptr);
    // The cover is still fading out here, but it no longer counts as visible, so the overlay may
    // start.
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
    // Started again from 0, and already turned by the first step of the routine (one frame).
    EXPECT_NEAR(IconAngle(), 354, 0.1f);
    SimpleLoading::HidePartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_FALSE(Overlay()->activeSelf());
}

TEST_F(SimpleLoadingTest, HeartBeatLeavesTheIconStill) {
    Content(true, Settings(0.25f, 0.25f, "HeartBeat", 1));
    rt();
    SimpleLoading::ShowPartsOfScreen();
    Frames(10);
    // With the Rotation style, 10 frames would have turned the icon by 60 degrees.
    EXPECT_NEAR(IconAngle(), 0, 0.01f);
}

TEST_F(SimpleLoadingTest, WithoutSettingsTheFadesTakeAQuarterSecondAndEveryCallRetriesTheLoad) {
    Content(true, "");
    rt();
    int done = 0;
    SimpleLoading::ShowFullOfScreen([&] { ++done; });
    EXPECT_EQ(errors(), (std::vector<std::string>{SETTINGS_ERROR}));
    // Without settings the cover still shows, but its Thumbnail child is switched off.
    EXPECT_FALSE(Cover()->transform().Find("Thumbnail")->gameObject().activeSelf());
    Frames(14);
    EXPECT_EQ(done, 0);
    Frames(2);
    EXPECT_EQ(done, 1);
    // The failed settings load is not remembered: this call tries again and logs a second error.
    // The view did load, so it adds none.
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_EQ(errors().size(), 2u);
}

TEST_F(SimpleLoadingTest, WithoutSettingsOrTemplateCallbacksStillRun) {
    Content(false, "");
    rt();
    int done = 0;
    SimpleLoading::ShowFullOfScreen([&] { ++done; });
    // With no view there is nothing to fade, so the callback runs inside the call and a caller
    // waiting for it can go on.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(errors(), (std::vector<std::string>{SETTINGS_ERROR, VIEW_ERROR}));
    SimpleLoading::HideFullOfScreen([&] { ++done; });
    EXPECT_EQ(done, 2);
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
}

TEST_F(SimpleLoadingTest, ShippedContentLoadsWithoutErrors) {
    rt();
    // No Content() call comes first, so this uses the fixture's default content. Init alone must
    // create the view, with both parts inactive.
    SimpleLoading::Init();
    EXPECT_TRUE(errors().empty());
    ASSERT_NE(ViewObject(), nullptr);
    EXPECT_FALSE(Cover()->activeSelf());
    EXPECT_FALSE(Overlay()->activeSelf());
    const auto* icon = Overlay()->transform().Find("Icon")->gameObject().GetComponent<Engine::Image>();
    ASSERT_TRUE(icon->sprite());
    EXPECT_EQ(icon->sprite()->width(), 96);
}

}  // namespace
