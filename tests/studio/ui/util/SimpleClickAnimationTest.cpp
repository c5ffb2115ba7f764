/*
 * Plays a click bounce on an image and samples its scale frame by frame. The component multiplies
 * the scale the object started with by a curve that leaves 1 and returns to it, so both ends of
 * the bounce match the resting scale.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "studio/ui/util/SimpleClickAnimation.h"
#include "tests/studio/ui/UIKitFixture.h"

using Quillfern::UI::Util::SimpleClickAnimation;

namespace {

class SimpleClickAnimationTest : public UIKitFixture {};

TEST_F(SimpleClickAnimationTest, AClickBouncesTheButtonAndRestoresItsScale) {
    Engine::Image* image = UITestKit::MakeImage("Bouncy", canvas->transform(), 100, 100, 300, 200);
    // A resting scale other than 1 shows that the curve multiplies the scale: the peak is 2 * 1.2
    // = 2.4, not 1.2.
    image->transform().SetLocalScale({2, 2, 2});
    image->gameObject().AddComponent<Engine::Button>();
    auto* bounce = image->gameObject().AddComponent<SimpleClickAnimation>();

    input().Tap({150, 150});
    float peak = 0;
    // Twenty frames, a third of a second, cover the tap and the whole bounce. Frames may step over
    // the exact top, hence the tolerance.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        peak = std::max(peak, image->transform().localScale().x);
    }
    EXPECT_NEAR(peak, 2 * 1.2f, 0.02f);
    EXPECT_FALSE(bounce->IsPlaying());
    EXPECT_EQ(image->transform().localScale(), Engine::Vector3(2, 2, 2));
}

TEST_F(SimpleClickAnimationTest, DisablingStopsTheBounceAndEnablingRestoresTheScale) {
    Engine::Image* image = UITestKit::MakeImage("Bouncy", canvas->transform(), 100, 100, 300, 200);
    auto* bounce = image->gameObject().AddComponent<SimpleClickAnimation>();
    // No Button is needed here; the handler is called directly and accepts a null argument.
    bounce->OnClickButton(nullptr);
    Frames(3);
    EXPECT_NE(image->transform().localScale(), Engine::Vector3::one());
    // Disabling in mid-bounce ends the playing at once; the scale is checked again after enabling.
    image->gameObject().SetActive(false);
    EXPECT_FALSE(bounce->IsPlaying());
    image->gameObject().SetActive(true);
    EXPECT_EQ(image->transform().localScale(), Engine::Vector3::one());

    image->gameObject().SetActive(false);
    bounce->OnClickButton(nullptr);  // not in the scene: nothing
    EXPECT_FALSE(bounce->IsPlaying());
}

TEST_F(SimpleClickAnimationTest, BasicCurveRisesToAboutOneFifthAndSettles) {
    const Engine::AnimationCurve curve = SimpleClickAnimation::BasicCurve();
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 1);
    EXPECT_NEAR(curve.Evaluate(0.2984212f), 1.200003f, 1e-5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
}

}  // namespace
