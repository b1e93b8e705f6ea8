/*
 * Holds the text of an entry field as UTF-8 and edits it only at its end. Typed input passes
 * through SetText, which trims it to the character limit and reports a real change; Backspace cuts
 * the stored string itself and reports too. Typing and deleting work only between Focus and
 * EndEdit, and disabling the field also ends the edit.
 */
#include "platform/UIInputField.h"

#include "platform/SceneLoader.h"

namespace Engine {
namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character: in C3 A9 only A9 matches, so the pair
// counts as one.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

int CountChars(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

// The first `chars` characters of `s`, never splitting one.
std::string Head(const std::string& s, int chars) {
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        // The cut is made at the next lead byte, so the last kept character keeps all its bytes:
        // two characters of "aéb" are the first three bytes.
        if (n == chars) return s.substr(0, i);
        ++n;
    }
    return s;
}

}  // namespace

void UIInputField::SetText(const std::string& t) {
    std::string limited = characterLimit > 0 ? Head(t, characterLimit) : t;
    if (limited == text) return;
    text = limited;
    OnValueChanged.Raise(text);
}

void UIInputField::Focus() {
    if (interactable && isActiveAndEnabled()) focused = true;
}

void UIInputField::EndEdit() {
    if (!focused) return;
    // Cleared before the event, so a handler that calls EndEdit again returns at once.
    focused = false;
    OnEndEdit.Raise(text);
}

void UIInputField::Type(const std::string& utf8) {
    if (!focused) return;
    if (characterLimit > 0 && CountChars(text) >= characterLimit) return;
    SetText(text + utf8);
}

void UIInputField::Backspace() {
    if (!focused || text.empty()) return;
    // Steps back from the last byte to the lead byte, so a multi-byte character goes as a whole.
    size_t i = text.size() - 1;
    while (i > 0 && IsContinuation(static_cast<unsigned char>(text[i]))) --i;
    text.erase(i);
    OnValueChanged.Raise(text);
}

void UIInputField::OnDisable() {
    EndEdit();
}

void UIInputField::LoadFields(const nlohmann::json& f) {
    text = SceneFields::String(f, "text", text);
    placeholder = SceneFields::String(f, "placeholder", placeholder);
    characterLimit = SceneFields::Int(f, "characterLimit", characterLimit);
    interactable = SceneFields::Bool(f, "interactable", interactable);
}

}  // namespace Engine
