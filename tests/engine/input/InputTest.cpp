/*
 * Checks what game code sees of mouse, keys, touches, scroll and text from frame to frame. Tests
 * queue events on a ScriptedInput, step the runtime with Frames, and read the result through the
 * static Input functions. An event may be given a delay in frames, and an edge lasts for one
 * frame, so most results are compared as timelines with one string per frame. Input and the script
 * belong to the running runtime, which is why table tests restart it between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

namespace {

// One frame of a button or key as the game sees it: D = down edge, H = held, U = up edge.
std::string ButtonFrame(bool down, bool held, bool up) {
    std::string s;
    if (down) s += 'D';
    if (held) s += 'H';
    if (up) s += 'U';
    // An idle frame still gives an entry, so that a position in a timeline equals a frame number.
    return s.empty() ? "-" : s;
}

// Records what Update sees, to show the input of a frame is there before any component runs.
class PointerProbe : public Component {
public:
    // Runs inside the frame, unlike the timeline helpers below, which sample after it.
    void Update() override {
        seen.push_back(ButtonFrame(Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)));
    }
    std::vector<std::string> seen;
};

}  // namespace

class InputTest : public RuntimeFixture {
protected:
    // Looks up the module on each call, so after a Restart it reaches the new runtime. A reference
    // kept from before would belong to the old one.
    ScriptedInput& input() { return rt().FindModule<InputModule>()->Scripted(); }

    // Steps first and samples afterwards, so entry 0 is the first frame after the events were
    // queued.
    std::vector<std::string> MouseTimeline(int frames, int button = 0) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            out.push_back(ButtonFrame(Input::GetMouseButtonDown(button), Input::GetMouseButton(button),
                                      Input::GetMouseButtonUp(button)));
        }
        return out;
    }
    std::vector<std::string> KeyTimeline(int frames, KeyCode key) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            out.push_back(ButtonFrame(Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)));
        }
        return out;
    }
    // Gives entries such as "1:Began 2:Began", with the fingers in the order that Input lists
    // them.
    std::vector<std::string> TouchTimeline(int frames) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            std::string frame;
            for (const Touch& t : Input::touches())
                frame += (frame.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" + std::string(ToString(t.phase));
            out.push_back(frame.empty() ? "-" : frame);
        }
        return out;
    }
};

using Timeline = std::vector<std::string>;

TEST_F(InputTest, EdgesLastExactlyOneFrame) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*script)(ScriptedInput&);
        Timeline expected;
    };
    const Case cases[] = {
        {"tap", [](ScriptedInput& in) { in.Tap({10, 10}); }, {"DH", "U", "-"}},
        {"held three frames",
         [](ScriptedInput& in) {
             in.PointerDown({10, 10});
             // The delay counts from the first frame to come: the press falls in frame 0 and the
             // release in frame 3, which leaves two frames of plain hold between them.
             in.Queue(InputEvent::Mouse(InputEvent::Type::MouseUp, {10, 10}), 3);
         },
         {"DH", "H", "H", "U", "-"}},
        // A click shorter than a frame is split so that it is seen held, then released.
        {"down and up in one frame",
         [](ScriptedInput& in) {
             in.PointerDown({10, 10});
             in.PointerUp({10, 10});
         },
         {"DH", "U", "-"}},
        {"release without press", [](ScriptedInput& in) { in.PointerUp({10, 10}); }, {"-", "-"}},
        {"second press while held is no edge",
         [](ScriptedInput& in) {
             in.PointerDown({10, 10});
             in.Queue(InputEvent::Mouse(InputEvent::Type::MouseDown, {10, 10}), 1);
         },
         {"DH", "H", "H"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left behind; the last one, for example, ends with the button
        // still held.
        Restart();
        c.script(input());
        EXPECT_EQ(MouseTimeline(static_cast<int>(c.expected.size())), c.expected);
    }
}

TEST_F(InputTest, ComponentsSeeTheFramesInputInUpdate) {
    rt();
    auto* probe = GameObject::Create("probe")->AddComponent<PointerProbe>();
    input().Tap({5, 5});
    Frames(3);
    EXPECT_EQ(probe->seen, (Timeline{"DH", "U", "-"}));
}

// The index kMouseButtons is one past the last button. It and -1 must read as not pressed.
TEST_F(InputTest, ButtonsAreIndependentAndOutOfRangeIsNeverPressed) {
    input().Tap({1, 1}, 1);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetMouseButton(InputModule::kMouseButtons));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse1));  // the engine's key alias of the button
}

// The way is split into equal steps: 300 units in 3 steps make 100 per frame. The press has a
// frame of its own at the start, and the release comes one frame after the pointer arrives, so 3
// steps take 5 frames.
TEST_F(InputTest, DragMovesThePointerEvenlyAndReleasesAtTheEnd) {
    input().Drag({100, 50}, {400, 50}, 3);
    std::vector<float> xs;
    Timeline buttons;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        xs.push_back(Input::mousePosition().x);
        buttons.push_back(ButtonFrame(Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)));
    }
    EXPECT_EQ(xs, (std::vector<float>{100, 200, 300, 400, 400}));
    EXPECT_EQ(buttons, (Timeline{"DH", "H", "H", "H", "U"}));
    EXPECT_EQ(Input::mousePosition().y, 50);
    // Idle means that the whole script has been played, with no event left for a later frame.
    EXPECT_TRUE(input().idle());
}

TEST_F(InputTest, KeysHaveEdgesAndCountAsAnyKey) {
    input().PressKey(KeyCode::Space);
    Frames(1);
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    // In the release frame the key has its up edge but no longer counts as held, so anyKey is
    // already false.
    Frames(1);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));

    // Repeated key-downs of a held key (auto-repeat) are one press.
    input().KeyDown(KeyCode::Escape);
    input().Queue(InputEvent::Key(InputEvent::Type::KeyDown, KeyCode::Escape), 1);
    input().Queue(InputEvent::Key(InputEvent::Type::KeyUp, KeyCode::Escape), 2);
    EXPECT_EQ(KeyTimeline(4, KeyCode::Escape), (Timeline{"DH", "H", "U", "-"}));

    // A mouse press is "any key" too, as in the engine.
    input().Tap({3, 3});
    Frames(1);
    EXPECT_TRUE(Input::anyKeyDown());
}

TEST_F(InputTest, KeyNamesRoundTrip) {
    for (KeyCode key : EnumValues(KeyCode{})) {
        // Starts as None, so a Parse that reports success without writing its result fails for the
        // other keys.
        KeyCode parsed = KeyCode::None;
        ASSERT_TRUE(Parse(ToString(key), parsed)) << ToString(key);
        EXPECT_EQ(parsed, key);
    }
    KeyCode out = KeyCode::A;
    EXPECT_FALSE(Parse("NoSuchKey", out));
    EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);  // the engine's numbering, used by content
    EXPECT_EQ(static_cast<int>(KeyCode::A), 97);
}

// A finger that stays down without moving reports Stationary, as in frame 1. The touch is still
// listed in the frame it ends and is gone in the next one.
TEST_F(InputTest, TouchGoesThroughItsPhases) {
    input().SetTouchSupported(true);
    input().TouchDown(7, {10, 20});
    input().Queue(InputEvent::Finger(InputEvent::Type::TouchMove, 7, {15, 20}), 2);
    input().Queue(InputEvent::Finger(InputEvent::Type::TouchUp, 7, {15, 20}), 3);
    EXPECT_EQ(TouchTimeline(5), (Timeline{"7:Began", "7:Stationary", "7:Moved", "7:Ended", "-"}));
    EXPECT_TRUE(Input::touchSupported());
}

// Three steps from (0, 0) to (30, 60) move (10, 20) each. The end is a frame of its own at the
// last position, so its delta is zero.
TEST_F(InputTest, TouchDragReportsPositionsAndDeltas) {
    input().TouchDrag(2, {0, 0}, {30, 60}, 3);
    struct Frame {
        TouchPhase phase;
        Vector2 position, delta;
    };
    const Frame expected[] = {
        {TouchPhase::Began, {0, 0}, {0, 0}},
        {TouchPhase::Moved, {10, 20}, {10, 20}},
        {TouchPhase::Moved, {20, 40}, {10, 20}},
        {TouchPhase::Moved, {30, 60}, {10, 20}},
        {TouchPhase::Ended, {30, 60}, {0, 0}},
    };
    for (const Frame& f : expected) {
        Frames(1);
        // Stops here if there is no touch, since GetTouch(0) would then log an error and return an
        // empty one.
        ASSERT_EQ(Input::touchCount(), 1);
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 2);
        EXPECT_EQ(t.phase, f.phase);
        EXPECT_EQ(t.position, f.position);
        EXPECT_EQ(t.deltaPosition, f.delta);
    }
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

// Began must not be lost when a finger lifts in the same frame, so the end is put off to the next
// frame. This holds for cancelled touches and for several fingers at once.
TEST_F(InputTest, TouchesEndedInTheFrameTheyBeganAreSeenFirst) {
    input().TouchDown(1, {5, 5});
    input().TouchUp(1, {5, 5});
    input().TouchDown(2, {50, 5});
    input().TouchCancel(2);
    EXPECT_EQ(TouchTimeline(3), (Timeline{"1:Began 2:Began", "1:Ended 2:Canceled", "-"}));
}

// Simulation is on by default. Finger 4 came first and owns the mouse until it lifts, so finger 9
// neither moves the pointer to 90 nor releases the button when it goes up in frame 2.
TEST_F(InputTest, FirstFingerDrivesTheMouseWhenSimulating) {
    input().TouchDown(4, {10, 10});
    input().Queue(InputEvent::Finger(InputEvent::Type::TouchDown, 9, {90, 90}), 1);
    input().Queue(InputEvent::Finger(InputEvent::Type::TouchMove, 4, {20, 10}), 1);
    input().Queue(InputEvent::Finger(InputEvent::Type::TouchUp, 9, {90, 90}), 2);
    input().Queue(InputEvent::Finger(InputEvent::Type::TouchUp, 4, {25, 10}), 3);
    const Timeline expected = {"DH", "H", "H", "U"};
    const float expectedX[] = {10, 20, 20, 25};
    for (size_t i = 0; i < expected.size(); ++i) {
        Frames(1);
        EXPECT_EQ(ButtonFrame(Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)),
                  expected[i])
            << "frame " << i;
        EXPECT_EQ(Input::mousePosition().x, expectedX[i]) << "frame " << i;
    }
}

// With simulation off, a tap leaves both the buttons and the pointer position unchanged.
TEST_F(InputTest, TouchesLeaveTheMouseAloneWithoutSimulation) {
    rt();
    Input::SetSimulateMouseWithTouches(false);
    input().TouchTap(0, {10, 10});
    EXPECT_EQ(MouseTimeline(2), (Timeline{"-", "-"}));
    EXPECT_EQ(Input::mousePosition(), Vector3::zero());
}

// A second tap raises the count if it is near the first in time and place: one idle frame and 2
// units apart count, 30 frames or 190 units do not.
TEST_F(InputTest, QuickTapsAtOnePlaceCountUp) {
    struct Case {
        const char* name;
        int gapFrames;
        Vector2 second;
        int expectedCount;
    };
    const Case cases[] = {
        {"quick and close", 1, {12, 10}, 2},
        {"too late", 30, {10, 10}, 1},
        {"too far", 1, {200, 10}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        input().TouchTap(0, {10, 10});
        // The first tap itself takes two frames, one to begin and one to end; the gap comes on top
        // of them.
        Frames(2 + c.gapFrames);
        input().TouchTap(0, c.second);
        Frames(1);
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).tapCount, c.expectedCount);
    }
}

// A bad index gives a default touch and one logged error that names the call, so game code can
// carry on.
TEST_F(InputTest, TouchOutOfRangeIsLoggedAndEmpty) {
    rt();
    const Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("GetTouch(0)"), std::string::npos);
}

// Events of one kind in the same frame add up: scrolling 2 and 1 gives 3, and the two texts are
// joined in order. Both are empty again in the next frame, so they do not repeat.
TEST_F(InputTest, ScrollAndTextLastOneFrame) {
    input().Scroll({0, 2});
    input().Scroll({0, 1});
    input().TypeText("슬");
    input().TypeText("a");
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    EXPECT_EQ(Input::inputString(), "슬a");
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());
    EXPECT_EQ(Input::inputString(), "");
}
