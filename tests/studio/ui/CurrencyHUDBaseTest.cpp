/*
 * Checks how a currency counter follows its stored amount: directly, by counting up, or through
 * icons that fly in and raise the number as they land. The tests change the amount through Wallet,
 * whose event reaches the counters, or call the refresh methods directly. They then step frames
 * and compare Value, the settled amount, with ShownValue, the number on display. Most waits are
 * 120 frames, or 2 s, which outlasts a whole play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "studio/QuillfernTypes.h"
#include "studio/ui/CurrencyEffector.h"
#include "tests/studio/ui/CurrencyTestKit.h"
#include "tests/support/RuntimeFixture.h"

using CurrencyTestKit::TestCoinHUD;
using CurrencyTestKit::Wallet;
using Quillfern::UI::CurrencyHUDBase;

namespace {

class CurrencyHUDBaseTest : public RuntimeFixture {
protected:
    // The pool starts at 40 because growth stops at 20 in this content, while a large gain needs
    // 30 icons at once.
    CurrencyHUDBaseTest() {
        _options.typeRegistrars.push_back(&Quillfern::RegisterTypes);
        Register<TestCoinHUD>("TestCoinHUD");
        CurrencyTestKit::WriteContent(dataDir() / "content", 40, true);
        UseContent(dataDir() / "content");
    }

    // Each call adds another copy of the scene with its own effector, and the newest counter takes
    // the focus.
    TestCoinHUD* MakeCounter() {
        rt();
        Engine::GameObject* root =
            Engine::Object::Instantiate(*Engine::Resources::Load<Engine::GameObject>("CurrencyTest"));
        return root->transform().Find("Counter")->gameObject().GetComponent<TestCoinHUD>();
    }

    static int Flying(const CurrencyHUDBase& hud) {
        const auto& list = hud.Fx()->ParticleList();
        return static_cast<int>(
            std::count_if(list.begin(), list.end(), [](const auto& p) { return p && p->IsUsed(); }));
    }
    static std::string Shown(const TestCoinHUD& hud) {
        return hud.transform().Find("Value")->gameObject().GetComponent<Engine::Text>()->text();
    }
};

TEST_F(CurrencyHUDBaseTest, EnablingShowsTheStoredAmountAtOnce) {
    // The wallet is a service of the running engine, so the runtime has to exist before the amount
    // is stored.
    rt();
    // Written without the change event, so the counter can learn the amount only by reading it
    // when enabled.
    Wallet::Get().coins = 1234;
    TestCoinHUD* hud = MakeCounter();
    EXPECT_EQ(hud->Value(), 1234);
    EXPECT_EQ(Shown(*hud), "1234");
    EXPECT_EQ(hud->applied, 1234);
    EXPECT_EQ(CurrencyHUDBase::GetFocusedHUD<TestCoinHUD>(), hud);
}

TEST_F(CurrencyHUDBaseTest, IconsPerGainAreBounded) {
    // A gain of 1 flies one icon, a gain of 10 flies 8, and 1000 is held at 30.
    const struct { int gain, icons; } cases[] = {{1, 1}, {10, 8}, {1000, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gain);
        Restart();
        TestCoinHUD* hud = MakeCounter();
        Wallet::Set(c.gain);
        EXPECT_EQ(Flying(*hud), c.icons);
        // The number has not moved yet; it rises as icons arrive.
        EXPECT_EQ(hud->ShownValue(), 0);
        Frames(120);
        EXPECT_EQ(Wallet::Get().arrivals, c.icons);
        EXPECT_EQ(hud->Value(), c.gain);
        EXPECT_EQ(Shown(*hud), std::to_string(c.gain));
    }
}

TEST_F(CurrencyHUDBaseTest, QuickGainsRiseToTheirSumAndALossAppliesAtOnce) {
    TestCoinHUD* hud = MakeCounter();
    Wallet::Set(100);
    Frames(3);
    // This adds 200 while the first 100 is still flying, so both gains overlap and must end at
    // 300.
    Wallet::Set(300);
    int last = 0;
    bool rising = true;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        // Once false, the flag stays false, so a single drop in any frame fails the test.
        rising = rising && hud->ShownValue() >= last;
        last = hud->ShownValue();
    }
    EXPECT_TRUE(rising);
    EXPECT_EQ(hud->Value(), 300);
    EXPECT_EQ(Shown(*hud), "300");

    // A loss while a gain flies lowers the settled amount at once; the number never shows below 0.
    Wallet::Set(350);
    Frames(2);
    Wallet::Set(0);
    // The gain of 50 is still in flight, so the settled amount is 300. The drop from 350 to 0
    // takes off 350 and leaves -50, and the landing gain brings it back to 0.
    EXPECT_EQ(hud->Value(), -50);
    bool neverNegative = hud->ShownValue() >= 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        neverNegative = neverNegative && hud->ShownValue() >= 0 && hud->applied >= 0;
    }
    EXPECT_TRUE(neverNegative);
    EXPECT_EQ(hud->Value(), 0);
    EXPECT_EQ(Shown(*hud), "0");
}

TEST_F(CurrencyHUDBaseTest, OnlyTheLastEnabledCounterAnimates) {
    TestCoinHUD* first = MakeCounter();
    TestCoinHUD* second = MakeCounter();
    TestCoinHUD* third = MakeCounter();
    EXPECT_EQ(CurrencyHUDBase::GetFocusedHUD<TestCoinHUD>(), third);
    Wallet::Set(500);
    // Counters without the focus take the new amount at once, with no icons.
    EXPECT_EQ(first->ShownValue(), 500);
    EXPECT_EQ(second->ShownValue(), 500);
    EXPECT_EQ(third->ShownValue(), 0);
    EXPECT_EQ(Flying(*third), 30);
    Frames(120);
    EXPECT_EQ(third->ShownValue(), 500);

    third->gameObject().SetActive(false);
    // Disabling the focused counter passes the focus to the one enabled before it.
    EXPECT_EQ(CurrencyHUDBase::GetFocusedHUD<TestCoinHUD>(), second);
    Wallet::Set(600);
    EXPECT_EQ(first->ShownValue(), 600);
    // The second counter now animates, so it still shows the old amount, while the inactive third
    // is not updated.
    EXPECT_EQ(second->ShownValue(), 500);
    EXPECT_EQ(third->ShownValue(), 500);
}

TEST_F(CurrencyHUDBaseTest, GroupRefreshesOncePerFrameUnlessForced) {
    TestCoinHUD* hud = MakeCounter();
    CurrencyHUDBase::RefreshAll<TestCoinHUD>(10, false);
    CurrencyHUDBase::RefreshAll<TestCoinHUD>(20, false);  // same frame: ignored
    Frames(120);
    EXPECT_EQ(hud->Value(), 10);
    CurrencyHUDBase::RefreshAll<TestCoinHUD>(70, false);
    CurrencyHUDBase::RefreshAll<TestCoinHUD>(40, true);  // forced: applies in the same frame
    EXPECT_EQ(hud->Value(), -20);                        // the settled 10 less the 30 by which 40 falls short of 70
    Frames(120);
    // The 60 gained from 10 to 70 was still in flight; landing on -20 it gives 40.
    EXPECT_EQ(hud->Value(), 40);
}

TEST_F(CurrencyHUDBaseTest, WithoutAbsorbFxTheNumberCountsUpAlone) {
    TestCoinHUD* hud = MakeCounter();
    hud->SetUseAbsorbFx(false);
    Wallet::Set(40);
    EXPECT_EQ(Flying(*hud), 0);
    // After 8 frames the count is under way, and 10 frames later, at 0.3 s in total, it is done.
    Frames(8);
    EXPECT_GT(hud->ShownValue(), 0);
    EXPECT_LT(hud->ShownValue(), 40);
    Frames(10);
    EXPECT_EQ(hud->ShownValue(), 40);
    EXPECT_EQ(Wallet::Get().arrivals, 0);
}

TEST_F(CurrencyHUDBaseTest, IconsShowTheOverrideOrElseTheCountersIcon) {
    TestCoinHUD* hud = MakeCounter();
    auto counterIcon = Engine::Sprite::Solid(4, 4, Engine::Color::yellow());
    auto override = Engine::Sprite::Solid(8, 8, Engine::Color::red());
    hud->SetIcon(counterIcon.get());
    // Collects the sprites of icons in use; parked ones may still hold a sprite from an earlier
    // play.
    auto usedIcons = [&] {
        std::vector<Engine::Sprite*> icons;
        for (const auto& p : hud->Fx()->ParticleList())
            if (p->IsUsed()) icons.push_back(p->IconSprite().get());
        return icons;
    };
    Wallet::Set(1);
    EXPECT_EQ(usedIcons(), (std::vector<Engine::Sprite*>{counterIcon.get()}));
    // Lets the first icon land, or it would be counted among those of the next gain.
    Frames(120);

    hud->SetFxInfo(override.get(), {24, 24});
    Wallet::Set(3);  // a gain of 2: two icons
    const auto icons = usedIcons();
    // Stops here on a wrong count, because the next line reads the first element.
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0], override.get());
    for (const auto& p : hud->Fx()->ParticleList()) {
        if (p->IsUsed()) {
            EXPECT_EQ(p->SizeDelta(), Engine::Vector2(24, 24));
        }
    }
    Frames(120);

    hud->ClearFxInfo();
    Wallet::Set(4);
    EXPECT_EQ(usedIcons(), (std::vector<Engine::Sprite*>{counterIcon.get()}));
}

TEST_F(CurrencyHUDBaseTest, SkipRefreshDropsGainsInFlight) {
    TestCoinHUD* hud = MakeCounter();
    Wallet::Set(100);
    Frames(5);
    // The second argument asks to skip the animation: the amount jumps to 250 and the flying 100
    // is dropped, not added on top.
    hud->Refresh(250, true);
    EXPECT_EQ(hud->Value(), 250);
    EXPECT_EQ(hud->ShownValue(), 250);
    EXPECT_EQ(Flying(*hud), 0);
    Frames(120);
    EXPECT_EQ(hud->Value(), 250);
    EXPECT_EQ(Wallet::Get().arrivals, 0);
}

}  // namespace
