/*
 * Checks that a horizontal scroll view comes to rest on an item after a slow drag, a fling or a
 * direct request. The fixture builds five items, initialises the view and records its index and
 * end events. Drag plays a pointer gesture whose hold time decides between a slow release and a
 * fling. Positions are normalised, from 0 at the first item to 1 at the last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "studio/ui/SnapScrollView.h"
#include "tests/studio/ui/UIKitFixture.h"

using Quillfern::UI::SnapScrollView;

namespace {

// A 400-wide viewport at (100..500, 100..300) over five 200-wide items, 20 apart, with 100 of
// padding on each side: the content is 1280 wide and scrolls 880.
class SnapScrollViewTest : public UIKitFixture {
protected:
    void SetUp() override {
        UIKitFixture::SetUp();
        Engine::Image* frame = UITestKit::MakeImage("Scroll", canvas->transform(), 100, 100, 500, 300);
        Engine::GameObject* contentGo = Engine::GameObject::CreateUI("Content", &frame->transform());
        auto& content = static_cast<Engine::RectTransform&>(contentGo->transform());
        // Anchors and pivot on the left edge make an anchored x of 0 line the content up with the
        // viewport's left side, the start of the scroll range.
        content.SetAnchorMin({0, 0.5f});
        content.SetAnchorMax({0, 0.5f});
        content.SetPivot({0, 0.5f});
        // The width is 100 + 5 * 200 + 4 * 20 + 100 = 1280 and has to change along with the item
        // count, spacing or padding.
        content.SetSizeDelta({1280, 200});
        content.SetAnchoredPosition({0, 0});
        auto* layout = contentGo->AddComponent<Engine::HorizontalLayoutGroup>();
        layout->SetSpacing(20);
        layout->SetPadding(100, 100, 0, 0);
        layout->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
        Engine::RectTransform* firstItem = nullptr;
        for (int i = 0; i < 5; ++i) {
            Engine::GameObject* item = Engine::GameObject::CreateUI("Item" + std::to_string(i), &content);
            auto& rtf = static_cast<Engine::RectTransform&>(item->transform());
            rtf.SetSizeDelta({200, 200});
            if (!firstItem) firstItem = &rtf;
        }
        view = frame->gameObject().AddComponent<SnapScrollView>();
        view->SetContent(&content);
        view->SetVertical(false);
        view->SetMovementType(Engine::MovementType::Clamped);
        // The layout and the first item are handed over before Init, and the listeners are added
        // after it, so the records hold just what the tests cause.
        view->HLG_Contents = layout;
        view->RTF_Item = firstItem;
        view->Init();
        view->OnChangeItemIndexEvent.Add([this](int i) { indexes.push_back(i); });
        view->OnEndedScrollEvent.Add([this] { ++ended; });
    }

    // Drags by dx over `frames` frames, then holds still for `hold` frames before letting go.
    void Drag(float dx, int frames, int hold) {
        const Engine::Vector2 from{300, 200};
        input().PointerDown(from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            // Each position is worked out from the start point, so the last move ends exactly dx
            // away, where the pointer is then released.
            input().PointerMove({from.x + dx * static_cast<float>(i) / static_cast<float>(frames), from.y});
            Frames(1);
        }
        // Holding still lets the drag speed die away; with a hold of 0 the release keeps it and
        // becomes a fling.
        Frames(hold);
        input().PointerUp({from.x + dx, from.y});
        Frames(1);
    }

    SnapScrollView* view = nullptr;
    std::vector<int> indexes;
    int ended = 0;
};

TEST_F(SnapScrollViewTest, ItemsSitAtEvenNormalisedPositions) {
    EXPECT_TRUE(view->IsInited());
    // Neighbouring items are 220 apart, and 220 / 880 gives steps of 0.25.
    EXPECT_EQ(view->ItemNormals(), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(view->TotalItemCount(), 5);
}

TEST_F(SnapScrollViewTest, ASlowReleaseSettlesOnTheNearestItemOnce) {
    // 0.7 of the way (between items 2 and 3, nearer 3), plus the drag threshold the press eats.
    Drag(-(0.7f * 880 + 10), 40, 40);
    Frames(30);
    // The drag scrolls 616 of 880. Item 3 at 660 is 44 away and item 2 at 440 is 176 away.
    // Comparing the whole list also proves that the index was reported once.
    EXPECT_EQ(indexes, (std::vector<int>{3}));
    EXPECT_EQ(view->ItemIndex(), 3);
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0.75f);
    EXPECT_EQ(ended, 1);
}

TEST_F(SnapScrollViewTest, AFlingCoastsThenSnaps) {
    // Moves 50 units per frame and lets go without a pause.
    Drag(-300, 6, 0);
    Frames(180);
    EXPECT_EQ(ended, 1);
    // Items passed while coasting are not reported. The resting item is left open, but the
    // position must match it exactly.
    EXPECT_EQ(indexes.size(), 1u);
    const float n = view->horizontalNormalizedPosition();
    EXPECT_FLOAT_EQ(n, view->ItemNormals()[static_cast<size_t>(view->ItemIndex())]);
    EXPECT_GT(view->ItemIndex(), 0);
}

TEST_F(SnapScrollViewTest, GoItemPosJumpsOrGlides) {
    view->GoItemPos(4, true);
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 1);
    EXPECT_EQ(indexes, (std::vector<int>{4}));
    EXPECT_EQ(ended, 0) << "a jump is no snap";

    view->GoItemPos(1, false);
    // Five frames into the glide the view must be strictly between the old and the new position.
    Frames(5);
    EXPECT_GT(view->horizontalNormalizedPosition(), 0.25f);
    EXPECT_LT(view->horizontalNormalizedPosition(), 1);
    Frames(20);
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0.25f);
    EXPECT_EQ(indexes, (std::vector<int>{4, 1}));

    // Valid indexes are 0 to 4, so both requests are ignored, whether as a jump or a glide.
    view->GoItemPos(5, true);
    view->GoItemPos(-1, false);
    Frames(20);
    EXPECT_EQ(view->ItemIndex(), 1);
}

TEST_F(SnapScrollViewTest, DragLockKeepsTheContentStill) {
    view->SetDragLock(true);
    int began = 0;
    view->OnBeginScrollEvent.Add([&] { ++began; });
    // The same distance without the lock would scroll the content, so a position of 0 shows that
    // the lock held.
    Drag(-300, 10, 5);
    Frames(30);
    EXPECT_EQ(began, 0);
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0);
}

}  // namespace
