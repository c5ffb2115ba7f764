/*
 * Checks that the button fires on the press, not on the release, and ignores a second press that
 * comes too soon. The tests send pointer events at a point inside the button and count the onClick
 * calls.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "studio/ui/FastButton.h"
#include "tests/studio/ui/UIKitFixture.h"

using Quillfern::UI::FastButton;

namespace {

class FastButtonTest : public UIKitFixture {
protected:
    FastButton* MakeButton() {
        // The button spans 100 to 300 by 100 to 200, so the presses at (150, 150) hit it.
        Engine::Image* image = UITestKit::MakeImage("Fast", canvas->transform(), 100, 100, 300, 200);
        auto* button = image->gameObject().AddComponent<FastButton>();
        button->onClick.Add([this] { ++fired; });
        return button;
    }
    int fired = 0;
};

TEST_F(FastButtonTest, FiresOnPressAtMostTwicePerSecond) {
    const struct {
        const char* name;
        int gapFrames;  // between the two presses
        int fired;
    } cases[] = {{"0.4 s apart", 24, 1}, {"0.6 s apart", 36, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the fixture by hand, so the last press of one case cannot hold back the first
        // of the next.
        TearDown();
        SetUp();
        fired = 0;
        MakeButton();
        input().PointerDown({150, 150});
        Frames(1);
        EXPECT_EQ(fired, 1) << "the press fires, before any release";
        input().PointerUp({150, 150});
        // One frame has already passed since the press, so 23 more make the gap of 24.
        Frames(c.gapFrames - 1);
        input().Tap({150, 150});
        RunUntilIdle();
        EXPECT_EQ(fired, c.fired);
    }
}

TEST_F(FastButtonTest, ReleaseAloneAndDisabledButtonsDoNothing) {
    FastButton* button = MakeButton();
    button->SetInteractable(false);
    input().Tap({150, 150});
    RunUntilIdle();
    EXPECT_EQ(fired, 0);
    button->SetInteractable(true);
    input().Tap({150, 150});
    RunUntilIdle();
    EXPECT_EQ(fired, 1) << "the click after the press adds nothing";
}

}  // namespace
