/*
 * Drives an InputField with scripted taps, text and keys, then checks its text, focus and
 * callbacks. The fixture wires a text, a placeholder and a caret to one field and writes three
 * callbacks to one log, so the log shows their order as well as their values. Scripted input takes
 * effect as frames run, and typing needs Focus() first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestKit.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;
using namespace UITestKit;

class InputFieldTest : public RuntimeFixture {
protected:
    void SetUp() override {
        rt();
        MakeEventSystem();
        canvas = MakeCanvas();
        Image* box = MakeImage("Field", canvas->transform(), 0, 0, 300, 60);
        shown = MakeImage("Text", box->transform(), 10, 0, 290, 60)->gameObject().AddComponent<Text>();
        placeholder = MakeImage("Placeholder", box->transform(), 10, 0, 290, 60)->gameObject().AddComponent<Text>();
        caret = MakeImage("Caret", box->transform(), 0, 0, 2, 30);
        field = box->gameObject().AddComponent<InputField>();
        field->SetTextComponent(shown);
        field->SetPlaceholder(placeholder);
        field->SetCaret(caret);
        field->onValueChanged.Add([this](const std::string& s) { log.push_back("changed:" + s); });
        field->onSubmit.Add([this](const std::string& s) { log.push_back("submit:" + s); });
        field->onEndEdit.Add([this](const std::string& s) { log.push_back("end:" + s); });
    }
    // The engine goes first: a field disabled on the way out ends its edit into `log`.
    void TearDown() override { Restart(); }
    ScriptedInput& input() { return rt().FindModule<InputModule>()->Scripted(); }
    void RunUntilIdle() {
        while (!input().idle()) Frames(1);
        Frames(1);
    }
    // Taps the middle of the 300 x 60 field, so focus comes from a pointer press and not from a
    // direct call. The result is not checked here: a field that is not interactable stays
    // unfocused.
    void Focus() {
        input().Tap({150, 30});
        RunUntilIdle();
    }

    Canvas* canvas = nullptr;
    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* placeholder = nullptr;
    Image* caret = nullptr;
    std::vector<std::string> log;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndShowsTheTextInsteadOfThePlaceholder) {
    input().TypeText("ignored");
    RunUntilIdle();
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->enabled());
    EXPECT_FALSE(caret->enabled());

    Focus();
    ASSERT_TRUE(field->isFocused());
    input().TypeText("Sl");
    Frames(1);
    input().TypeText("ime\n");  // a line break is not part of a one-line field
    Frames(1);
    EXPECT_EQ(field->text(), "Slime");
    EXPECT_EQ(shown->text(), "Slime");
    EXPECT_FALSE(placeholder->enabled());
    EXPECT_EQ(field->caretPosition(), 5);
    // Each batch of text gives one change, not one per character, and the dropped line break
    // neither submits nor ends the edit.
    EXPECT_EQ(log, (std::vector<std::string>{"changed:Sl", "changed:Slime"}));
    // The caret sits after the text and blinks.
    EXPECT_TRUE(caret->enabled());
    // The text box starts at 10, so the caret stands at 10 plus the width of the last laid-out
    // line.
    EXPECT_NEAR(caret->rectTransform()->position().x, 10 + shown->LayoutLines().back().width, 1e-3f);
    Frames(36);
    EXPECT_FALSE(caret->enabled());
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharactersAndTheLimitCountsCharacters) {
    field->SetCharacterLimit(4);
    Focus();
    // A Hangul syllable takes three bytes in UTF-8, so four characters are twelve bytes and one
    // Backspace has to remove three.
    input().TypeText("가나다라마");
    Frames(1);
    EXPECT_EQ(field->text(), "가나다라");
    input().PressKey(KeyCode::Backspace);
    RunUntilIdle();
    EXPECT_EQ(field->text(), "가나다");
    // Three characters are left, so only the first of the new ones fits under the limit of four.
    input().TypeText("xyz");
    Frames(1);
    EXPECT_EQ(field->text(), "가나다x");
    field->SetText("abcdef");
    EXPECT_EQ(field->text(), "abcd");
    log.clear();
    for (int i = 0; i < 5; ++i) {
        input().PressKey(KeyCode::Backspace);
        RunUntilIdle();
    }
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->enabled());
    EXPECT_EQ(log.size(), 4u);  // nothing changes once it is empty
}

TEST_F(InputFieldTest, ReturnSubmitsEscapeCancelsAndAPressElsewhereEndsTheEdit) {
    Focus();
    input().TypeText("one");
    Frames(1);
    input().PressKey(KeyCode::Return);
    RunUntilIdle();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(log, (std::vector<std::string>{"changed:one", "submit:one", "end:one"}));

    log.clear();
    Focus();
    input().TypeText("two");
    Frames(1);
    input().PressKey(KeyCode::Escape);
    RunUntilIdle();
    // Escape goes back to the text the field had on focus, "one", which is reported as a change
    // and ends the edit without a submit.
    EXPECT_EQ(field->text(), "one");
    EXPECT_EQ(log, (std::vector<std::string>{"changed:onetwo", "changed:one", "end:one"}));

    log.clear();
    Focus();
    input().Tap({600, 600});
    RunUntilIdle();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(log, (std::vector<std::string>{"end:one"}));

    field->SetInteractable(false);
    Focus();
    EXPECT_FALSE(field->isFocused());
}
