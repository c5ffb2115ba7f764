// InputField: a line of text the player edits. A press on the field focuses it (when
// interactable); while focused, the text typed each frame (Input::inputString, which the window
// fills from the platform's text input and tests fill through ScriptedInput::TypeText) goes in at
// the end, Backspace takes the last character away, Return / keypad Enter submits and Escape
// cancels back to the text from before the edit. A press anywhere else also ends the edit.
// characterLimit (0: none) counts characters, not bytes, and holds for text set in code too.
//
// textComponent shows the text, placeholder shows while it is empty, and the optional caret
// graphic sits after the last character while focused, blinking at caretBlinkRate per second.
//
//   field->onEndEdit.Add([](const std::string& name) { SaveName(name); });
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

class InputField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    // When focus leaves the field (submitted, cancelled, pressed elsewhere or disabled).
    Event<const std::string&> onEndEdit;
    // Return or keypad Enter, before onEndEdit.
    Event<const std::string&> onSubmit;

    const std::string& text() const { return _text; }
    // Cut to the character limit; raises onValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    Text* textComponent() const { return _textComponent.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return _placeholder.get(); }
    void SetPlaceholder(Graphic* placeholder);
    Graphic* caret() const { return _caret.get(); }
    void SetCaret(Graphic* caret);
    float caretBlinkRate() const { return _caretBlinkRate; }
    void SetCaretBlinkRate(float rate) { _caretBlinkRate = rate; }
    // In characters: editing happens at the end of the text.
    int caretPosition() const;
    bool caretVisible() const;

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(PointerEventData& eventData) override;

    template <class A>
    void Serialize(A& a) {
        Selectable::Serialize(a);
        a.Field("text", _text);
        a.Field("characterLimit", _characterLimit);
        a.Field("textComponent", _textComponent);
        a.Field("placeholder", _placeholder);
        a.Field("caret", _caret);
        a.Field("caretBlinkRate", _caretBlinkRate);
    }

private:
    void Set(std::string text, bool notify);
    void Edit();
    void End(bool cancelled);
    void Show();

    std::string _text;
    int _characterLimit = 0;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    Ref<Graphic> _caret;
    float _caretBlinkRate = 0.85f;
    bool _focused = false;
    std::string _textBeforeEdit;
    float _focusedAt = 0;
    int _pressFrame = -1;
};

}  // namespace Engine
