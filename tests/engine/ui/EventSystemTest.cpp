/*
 * Feeds scripted pointer and touch input through the runtime and checks which UI objects receive
 * which events, and in which order. Input is queued on the ScriptedInput, frames are run so that
 * the event system delivers it, and recorder components append lines such as "Front:Click" to the
 * shared log, which Take() hands over and empties. Other tests ask UIModule directly: RaycastAll
 * lists hits from front to back, while BuildDrawList runs from back to front.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIModule.h"
#include "tests/engine/ui/UITestKit.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;
using namespace UITestKit;
using Log = std::vector<std::string>;

class EventSystemTest : public RuntimeFixture {
protected:
    // The event system made here is the first one, which OnlyOneEventSystemIsCurrent relies on.
    // rt() is called before any object is made.
    void SetUp() override {
        rt();
        system = MakeEventSystem();
        canvas = MakeCanvas();
    }
    // The engine goes first: disabling the event system sends exits into `log`.
    void TearDown() override { Restart(); }
    ScriptedInput& input() { return rt().FindModule<InputModule>()->Scripted(); }
    // The recorder keeps a pointer to the fixture's log, so the log has to outlive the image. The
    // corners are given in the parent's space: an image at 50 inside a viewport that starts at 200
    // lies at 250 on the canvas.
    Image* Recorded(const std::string& name, Transform& parent, float x0, float y0, float x1, float y1) {
        Image* image = MakeImage(name, parent, x0, y0, x1, y1);
        image->gameObject().AddComponent<PointerRecorder>()->log = &log;
        return image;
    }
    // Runs at least one frame even when the queue is already empty, because the extra frame gives
    // the last input time to take effect before the log is read.
    void RunUntilIdle() {
        while (!input().idle()) Frames(1);
        Frames(1);
    }
    // Swapping leaves the log empty, so each check sees only what happened since the one before.
    Log Take() {
        Log out;
        out.swap(log);
        return out;
    }

    EventSystem* system = nullptr;
    Canvas* canvas = nullptr;
    Log log;
};

TEST_F(EventSystemTest, TapEntersPressesAndClicksTheTopmostTarget) {
    Recorded("Back", canvas->transform(), 0, 0, 400, 400);
    Recorded("Front", canvas->transform(), 100, 100, 300, 300);
    input().Tap({200, 200});
    RunUntilIdle();
    EXPECT_EQ(Take(), (Log{"Front:Enter", "Front:Down", "Front:Up", "Front:Click"}));
    EXPECT_TRUE(system->IsPointerOverGameObject());

    // This point is inside Back but outside Front, which starts at 100. The exit from the old
    // target comes before the enter of the new one.
    input().Tap({50, 50});
    RunUntilIdle();
    EXPECT_EQ(Take(), (Log{"Front:Exit", "Back:Enter", "Back:Down", "Back:Up", "Back:Click"}));
    input().PointerMove({600, 900});
    RunUntilIdle();
    EXPECT_EQ(Take(), (Log{"Back:Exit"}));
    EXPECT_FALSE(system->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, HigherSortingOrderAndLaterSiblingsAreOnTop) {
    Canvas* top = MakeCanvas("Top", 5);
    Recorded("OnTop", top->transform(), 0, 0, 100, 100);
    Recorded("Below", canvas->transform(), 0, 0, 100, 100);  // made later, on a lower canvas
    Image* first = Recorded("First", canvas->transform(), 200, 0, 300, 100);
    Recorded("Second", canvas->transform(), 200, 0, 300, 100);
    const UIModule& ui = *rt().FindModule<UIModule>();
    const auto hits = ui.RaycastAll({50, 50});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->gameObject().name(), "OnTop");
    EXPECT_EQ(ui.RaycastAll({250, 50}).front()->gameObject().name(), "Second");
    // No frame runs between this move and the next cast, so the sibling order has to be up to date
    // at the time of the call.
    first->transform().SetAsLastSibling();
    EXPECT_EQ(ui.RaycastAll({250, 50}).front()->gameObject().name(), "First");
}

TEST_F(EventSystemTest, NonTargetsGroupsThatDoNotBlockAndMasksLetPointersThrough) {
    Recorded("Back", canvas->transform(), 0, 0, 400, 400);
    Image* decoration = MakeImage("Decoration", canvas->transform(), 0, 0, 100, 100);
    decoration->SetRaycastTarget(false);
    Image* ghost = Recorded("Ghost", canvas->transform(), 100, 0, 200, 100);
    ghost->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Image* viewport = MakeImage("Viewport", canvas->transform(), 200, 0, 300, 100);
    viewport->SetRaycastTarget(false);
    viewport->gameObject().AddComponent<RectMask2D>();
    Recorded("Clipped", viewport->transform(), 50, 0, 150, 100);  // 250..350: half outside the mask

    const UIModule& ui = *rt().FindModule<UIModule>();
    // The three points lie on the decoration, on the ghost, and on the part of Clipped beyond the
    // mask edge at 300. Each must fall through to Back.
    for (Vector2 p : {Vector2{50, 50}, Vector2{150, 50}, Vector2{320, 50}}) {
        const auto hits = ui.RaycastAll(p);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front()->gameObject().name(), "Back") << p.x;
    }
    EXPECT_EQ(ui.RaycastAll({270, 50}).front()->gameObject().name(), "Clipped");
    EXPECT_TRUE(ui.RaycastAll({500, 500}).empty());
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstAncestorThatHandlesThem) {
    Image* card = MakeImage("Card", canvas->transform(), 0, 0, 200, 200);
    card->gameObject().AddComponent<ClickRecorder>()->log = &log;
    Image* label = MakeImage("Label", card->transform(), 10, 10, 100, 50);
    MakeImage("Icon", label->transform(), 0, 0, 20, 20);
    // The tap lands on Icon, which covers 10 to 30 on the canvas. Neither Icon nor Label has a
    // recorder, so the events climb two levels to Card.
    input().Tap({15, 15});
    RunUntilIdle();
    EXPECT_EQ(Take(), (Log{"Card:Down", "Card:Up", "Card:Click"}));
}

TEST_F(EventSystemTest, HoldDeliversDownThenUpOnRelease) {
    Recorded("Button", canvas->transform(), 0, 0, 100, 100);
    input().PointerDown({50, 50});
    Frames(1);
    EXPECT_EQ(Take(), (Log{"Button:Enter", "Button:Down"}));
    Frames(30);
    EXPECT_TRUE(Take().empty());
    input().PointerUp({50, 50});
    Frames(1);
    EXPECT_EQ(Take(), (Log{"Button:Up", "Button:Click"}));

    input().PointerDown({50, 50});
    Frames(1);
    input().PointerMove({300, 300});  // released elsewhere: no click (no drag handler took over)
    input().PointerUp({300, 300}, 0);
    RunUntilIdle();
    const Log l = Take();
    EXPECT_EQ(std::count(l.begin(), l.end(), "Button:Click"), 0);
    EXPECT_EQ(std::count(l.begin(), l.end(), "Button:Up"), 1);
}

TEST_F(EventSystemTest, DragPastTheThresholdBecomesADragAndCancelsTheClick) {
    Image* list = Recorded("List", canvas->transform(), 0, 0, 400, 400);
    Image* item = MakeImage("Item", list->transform(), 0, 0, 400, 100);
    item->gameObject().AddComponent<ClickRecorder>()->log = &log;

    input().Drag({100, 50}, {100, 250}, 10);
    RunUntilIdle();
    Log l = Take();
    EXPECT_EQ(std::count(l.begin(), l.end(), "List:BeginDrag"), 1);
    EXPECT_EQ(std::count(l.begin(), l.end(), "List:EndDrag"), 1);
    EXPECT_GE(std::count(l.begin(), l.end(), "List:Drag"), 8);
    EXPECT_EQ(std::count(l.begin(), l.end(), "Item:Down"), 1);
    EXPECT_EQ(std::count(l.begin(), l.end(), "Item:Up"), 1);   // taken away by the drag
    EXPECT_EQ(std::count(l.begin(), l.end(), "Item:Click"), 0);
    // The order is BeginDrag on List, then Up on Item, then EndDrag: the press is taken back once
    // the drag has begun, without waiting for it to end.
    const auto begin = std::find(l.begin(), l.end(), "List:BeginDrag");
    EXPECT_LT(std::find(l.begin(), l.end(), "Item:Up"), std::find(l.begin(), l.end(), "List:EndDrag"));
    EXPECT_LT(begin, std::find(l.begin(), l.end(), "Item:Up"));

    // Five pixels on each axis make about 7.07 in a straight line, which is under 10.
    input().Drag({100, 50}, {105, 55}, 5);  // within the 10-pixel threshold: still a click
    RunUntilIdle();
    l = Take();
    EXPECT_EQ(std::count(l.begin(), l.end(), "List:BeginDrag"), 0);
    EXPECT_EQ(std::count(l.begin(), l.end(), "Item:Click"), 1);
}

TEST_F(EventSystemTest, TouchesAreSeparatePointers) {
    Recorded("Left", canvas->transform(), 0, 0, 100, 100);
    Recorded("Right", canvas->transform(), 200, 0, 300, 100);
    // Both taps are queued before any frame runs, and the ids 1 and 2 keep their presses apart.
    // Unlike the pointer in the first test, which stays over its target after a tap, a finger
    // exits when it is lifted.
    input().TouchTap(1, {50, 50});
    input().TouchTap(2, {250, 50});
    RunUntilIdle();
    const Log l = Take();
    EXPECT_EQ(std::count(l.begin(), l.end(), "Left:Click"), 1);
    EXPECT_EQ(std::count(l.begin(), l.end(), "Right:Click"), 1);
    EXPECT_EQ(std::count(l.begin(), l.end(), "Left:Exit"), 1);  // a lifted finger leaves
}

TEST_F(EventSystemTest, ADisabledEventSystemDeliversNothing) {
    Recorded("Button", canvas->transform(), 0, 0, 100, 100);
    // Disabling clears current at once. The queued tap is still used up, since RunUntilIdle would
    // otherwise not return.
    system->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    input().Tap({50, 50});
    RunUntilIdle();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(system->IsPointerOverGameObject());

    system->SetEnabled(true);
    EXPECT_EQ(EventSystem::current(), system);
    input().Tap({50, 50});
    RunUntilIdle();
    EXPECT_EQ(Take().back(), "Button:Click");
}

TEST_F(EventSystemTest, OnlyOneEventSystemIsCurrent) {
    EventSystem* second = MakeEventSystem();
    EXPECT_EQ(EventSystem::current(), system);
    EXPECT_EQ(std::count_if(warnings().begin(), warnings().end(),
                            [](const std::string& w) { return w.find("another event system") != std::string::npos; }),
              1);
    // Once the first is inactive, the second takes over without having to be enabled again.
    system->gameObject().SetActive(false);
    EXPECT_EQ(EventSystem::current(), second);
}

TEST_F(EventSystemTest, DrawListFollowsCanvasOrderWithAlphaAndClip) {
    Canvas* top = MakeCanvas("Top", 1);
    MakeImage("TopImage", top->transform(), 0, 0, 10, 10);
    Image* viewport = MakeImage("Viewport", canvas->transform(), 0, 0, 100, 100);
    viewport->gameObject().AddComponent<RectMask2D>();
    viewport->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* fill = MakeImage("Fill", viewport->transform(), 20, 0, 200, 50);
    fill->SetType(ImageType::Filled);
    fill->SetFillAmount(0.4f);
    Frames(1);
    const auto items = rt().FindModule<UIModule>()->BuildDrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic->gameObject().name(), "Viewport");
    EXPECT_EQ(items[1].graphic->gameObject().name(), "Fill");
    EXPECT_EQ(items[2].graphic->gameObject().name(), "TopImage");
    EXPECT_EQ(items[2].canvas.get(), top);
    // The half alpha comes from the group on Viewport. The corners keep their full extent to 200
    // although the clip ends at 100: the item carries the clip rectangle and the fill amount
    // beside its uncut corners.
    EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);
    EXPECT_TRUE(items[1].clipped);
    EXPECT_EQ(items[1].clipRect, (Rect{0, 0, 100, 100}));
    EXPECT_FLOAT_EQ(items[1].fillAmount, 0.4f);
    EXPECT_FLOAT_EQ(items[1].corners[2].x, 200);
}

TEST_F(EventSystemTest, WorldSpaceCanvasIsHitThroughItsEventCamera) {
    GameObject* eye = GameObject::Create("Camera");
    eye->transform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    Canvas* world = MakeCanvas("World");
    world->SetRenderMode(RenderMode::WorldSpace);
    world->SetWorldCamera(camera);
    auto& plane = RectOf(*world);
    plane.SetSizeDelta({400, 200});
    plane.SetLocalScale({0.01f, 0.01f, 0.01f});  // 4 x 2 units
    plane.SetPosition({1, 0.5f, 2});
    plane.SetRotation(Quaternion::Euler(0, 40, 0));  // turned away: the ray meets it off its centre line
    Recorded("Left", world->transform(), 0, 0, 200, 200);
    Recorded("Right", world->transform(), 200, 0, 400, 200);

    // Finds the screen point for a place on the turned plane by projecting it through the same
    // camera. Local x runs from -200 to 200 around the centre, so -150 is on Left, 150 on Right
    // and 250 past the edge.
    const auto screenOf = [&](float localX) {
        const Vector3 p = plane.TransformPoint({localX, 0, 0});
        const Vector3 s = camera->WorldToScreenPoint(p);
        return Vector2{s.x, s.y};
    };
    input().Tap(screenOf(-150));
    RunUntilIdle();
    input().Tap(screenOf(150));
    RunUntilIdle();
    input().Tap(screenOf(250));  // beyond the right edge
    RunUntilIdle();
    std::vector<std::string> clicks;
    for (const std::string& e : Take())
        if (e.ends_with(":Click")) clicks.push_back(e);
    EXPECT_EQ(clicks, (Log{"Left:Click", "Right:Click"}));

    // The camera itself stays alive, so screenOf still gives the point that hit Left before.
    world->SetWorldCamera(nullptr);  // and no main camera: nothing to cast from
    EXPECT_TRUE(rt().FindModule<UIModule>()->RaycastAll(screenOf(-150)).empty());
}

TEST_F(EventSystemTest, NestedCanvasThatOverridesSortingTakesItsOwnPlace) {
    Canvas* middle = MakeCanvas("Middle", 5);
    Recorded("InRoot", canvas->transform(), 0, 0, 100, 100);
    GameObject* nestedObject = GameObject::CreateUI("Nested", &canvas->transform());
    auto& nestedRect = static_cast<RectTransform&>(nestedObject->transform());
    // Anchors from 0 to 1 with a zero size delta make the nested canvas fill its parent, so the
    // same coordinates cover the same pixels on both.
    nestedRect.SetAnchorMin({0, 0});
    nestedRect.SetAnchorMax({1, 1});
    nestedRect.SetSizeDelta({0, 0});
    auto* nested = nestedObject->AddComponent<Canvas>();
    // Order 10 has no effect until overriding is switched on; then it beats Middle's 5.
    nested->SetSortingOrder(10);
    Recorded("InNested", nestedObject->transform(), 0, 0, 100, 100);
    Recorded("InMiddle", middle->transform(), 0, 0, 100, 100);
    const UIModule& ui = *rt().FindModule<UIModule>();
    const auto names = [&] {
        std::vector<std::string> out;
        for (const Graphic* g : ui.RaycastAll({50, 50})) out.push_back(g->gameObject().name());
        return out;
    };
    EXPECT_EQ(names(), (Log{"InMiddle", "InNested", "InRoot"}));  // without override it sorts with its root

    nested->SetOverrideSorting(true);
    EXPECT_EQ(names(), (Log{"InNested", "InMiddle", "InRoot"}));
    std::vector<std::string> drawn;
    for (const UIDrawItem& item : ui.BuildDrawList()) {
        drawn.push_back(item.graphic->gameObject().name());
        if (drawn.back() == "InNested") {
            EXPECT_EQ(item.canvas.get(), canvas);  // drawn the way its root draws
        }
    }
    EXPECT_EQ(drawn, (Log{"InRoot", "InMiddle", "InNested"}));
}
