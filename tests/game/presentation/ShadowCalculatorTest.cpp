/*
 * Checks how ShadowCalculator sets the global shadow distance from the target unit's scale at its
 * level: scale × 150, capped at 75. An immediate update applies the value at once, while the
 * unit's level-up event starts a blend that runs over the following frames.
 */
#include "game/presentation/ShadowCalculator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "tests/game/presentation/PresentationFixture.h"

namespace Slime::Ingame {
namespace {

using Engine::QualitySettings;

class ShadowCalculatorTest : public PresentationFixture {
protected:
    void SetUp() override {
        WriteContent();
        rt();
        unit = Spawn<Unit>("Prefabs/TestSlime");
        ASSERT_NE(unit, nullptr);
        unit->Init(1, scales, needs);
        shadow = Engine::GameObject::Create("Shadow")->AddComponent<ShadowCalculator>();
    }

    void LevelUp() {
        // The level changes before the event is raised, so listeners already see the new one.
        unit->SetLevel(unit->Level() + 1);
        unit->LevelUpEvent.Invoke();
    }

    const std::vector<float> scales{0.3f, 0.6f, 0.2f};
    const std::vector<int> needs{10, 10, 10};
    Unit* unit = nullptr;
    ShadowCalculator* shadow = nullptr;
};

TEST_F(ShadowCalculatorTest, LevelUpBlendsToTheCappedDistanceOverTheBlendingTime) {
    shadow->SetTarget(unit);
    shadow->UpdateShadow(true);
    EXPECT_NEAR(QualitySettings::shadowDistance(), 45, 1e-3);  // 0.3 × 150

    LevelUp();  // 0.6 × 150 = 90, capped at 75
    Frames(8);  // 0.13 s of 0.25 s
    EXPECT_GT(QualitySettings::shadowDistance(), 50);
    EXPECT_LT(QualitySettings::shadowDistance(), 70);
    Frames(8);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 75);

    LevelUp();  // back down: 0.2 × 150 = 30
    Frames(16);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 30);
}

TEST_F(ShadowCalculatorTest, NothingWithoutATargetOrForTheLevelAlreadyApplied) {
    QualitySettings::SetShadowDistance(100);
    shadow->UpdateShadow(true);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 100);

    shadow->SetTarget(unit);
    shadow->UpdateShadow(true);
    // No level here gives 100 (they give 45, 75 and 30), so an unwanted update would show.
    QualitySettings::SetShadowDistance(100);
    shadow->UpdateShadow(false);
    Frames(20);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 100);
}

TEST_F(ShadowCalculatorTest, AnImmediateUpdateWinsOverARunningBlend) {
    shadow->SetTarget(unit);
    shadow->UpdateShadow(true);
    LevelUp();
    Frames(3);
    // Level 3 is set without the event, so only the immediate update can bring 30. The 20 frames
    // outlast the old blend, which would end at 75 if it were still running.
    unit->SetLevel(3);
    shadow->UpdateShadow(true);
    Frames(20);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 30);
}

}  // namespace
}  // namespace Slime::Ingame
