/*
 * Keeps the edited string and mirrors it into the text, placeholder and caret graphics. Changes
 * from code and from typing pass through Set, which applies the limit and raises the event. Update
 * runs Edit while the field is focused, and End is the single way out of focus. Show also runs on
 * focused frames without a change, which is what makes the caret blink.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// UTF-8 bytes after the first of a character have the top bits 10; skipping them counts
// characters, so a two-byte letter counts once.
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int CountCharacters(const std::string& s) {
    int count = 0;
    for (const char c : s)
        if (!Continuation(static_cast<unsigned char>(c))) ++count;
    return count;
}

// The first `limit` characters of `s` (all of it when limit is 0).
std::string Limit(std::string s, int limit) {
    if (limit <= 0) return s;
    int count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (Continuation(static_cast<unsigned char>(s[i]))) continue;
        // True at the first byte of the character past the limit, so the cut never splits a
        // character: limit 2 cuts where the third begins.
        if (count++ == limit) {
            s.resize(i);
            break;
        }
    }
    return s;
}

void RemoveLastCharacter(std::string& s) {
    while (!s.empty() && Continuation(static_cast<unsigned char>(s.back()))) s.pop_back();
    if (!s.empty()) s.pop_back();
}

// Typed text without control characters (line breaks, tabs, delete) a single line cannot hold.
std::string Printable(const std::string& typed) {
    // Bytes from 0x80 up are kept, so multi-byte characters pass whole.
    std::string out;
    for (const char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}
}  // namespace

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Set(std::string text, bool notify) {
    text = Limit(std::move(text), _characterLimit);
    // Compared after the cut, so typing into a full field raises nothing. Show comes before the
    // event, so listeners find the graphics up to date.
    const bool changed = text != _text;
    _text = std::move(text);
    Show();
    if (changed && notify) onValueChanged.Invoke(_text);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit > 0 ? limit : 0;
    // A lower limit cuts the present text at once and reports the change.
    Set(_text, true);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = Ref<Text>(text);
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = Ref<Graphic>(placeholder);
    Show();
}

void InputField::SetCaret(Graphic* caret) {
    _caret = Ref<Graphic>(caret);
    Show();
}

int InputField::caretPosition() const { return CountCharacters(_text); }

bool InputField::caretVisible() const {
    if (!_focused) return false;
    if (_caretBlinkRate <= 0) return true;
    const float period = 1 / _caretBlinkRate;
    // Shown for the first half of each period since focus: a rate of 2 gives 0.25 seconds on and
    // 0.25 off. A rate of 0 or less keeps it steady.
    return std::fmod(Time::unscaledTime() - _focusedAt, period) < period * 0.5f;
}

void InputField::ActivateInputField() {
    if (_focused || !isActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
    _textBeforeEdit = _text;
    _focusedAt = Time::unscaledTime();
    Show();
}

void InputField::DeactivateInputField() { End(false); }

void InputField::End(bool cancelled) {
    if (!_focused) return;
    // Cleared before any event is raised, so a listener that ends the edit or disables the field
    // does not raise onEndEdit twice.
    _focused = false;
    if (cancelled) Set(_textBeforeEdit, true);
    Show();
    onEndEdit.Invoke(_text);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Applies the limit to text that serialization put straight into the member, without raising
    // an event.
    Set(_text, false);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    End(false);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    _pressFrame = Time::frameCount();
    ActivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    if (!_focused) return;
    // The press that focused the field may still read as down in this frame's Update; without the
    // frame check it would end the edit at once.
    if (!IsInteractable() || (Input::GetMouseButtonDown(0) && _pressFrame != Time::frameCount())) {
        End(false);
        return;
    }
    Edit();
}

void InputField::Edit() {
    if (Input::GetKeyDown(KeyCode::Escape)) {
        End(true);
        return;
    }
    // Works on a copy, so Backspace and typed text in the same frame raise one change event, with
    // the removal done first.
    std::string edited = _text;
    if (Input::GetKeyDown(KeyCode::Backspace)) RemoveLastCharacter(edited);
    edited += Printable(Input::inputString());
    if (edited != _text) Set(std::move(edited), true);
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        onSubmit.Invoke(_text);
        End(false);
        return;
    }
    Show();
}

void InputField::Show() {
    if (Text* t = _textComponent.get()) t->SetText(_text);
    if (Graphic* p = _placeholder.get()) p->SetEnabled(_text.empty());
    Graphic* caret = _caret.get();
    if (!caret) return;
    caret->SetEnabled(caretVisible());
    const Text* t = _textComponent.get();
    auto* caretRect = caret->rectTransform();
    const RectTransform* textRect = t ? t->rectTransform() : nullptr;
    if (!caretRect || !textRect || !caret->enabled()) return;
    // After the last character of the last line, centred on that line.
    const std::vector<TextLine> lines = t->LayoutLines();
    const Rect r = textRect->rect();
    const float size = static_cast<float>(t->fontSize());
    const float x = lines.empty() ? 0 : lines.back().x + lines.back().width;
    const float baseline = lines.empty() ? size : lines.back().baseline;
    // Baselines count down from the top edge while y runs up: yMax 20, baseline 16 and font size
    // 10 give 20 - 16 + 3.5 = 7.5. With no lines the baseline is one font size below the top.
    const Vector3 local{r.xMin() + x, r.yMax() - baseline + size * 0.35f, 0};
    caretRect->SetPosition(textRect->TransformPoint(local));
}

}  // namespace Engine
