/*
 * Sends each raw event on to the UI event system or to the gesture input, after noting it for the
 * session record. A pointer's side is chosen once, at its press, and remembered in toWidgets,
 * which its moves and its release then look up. Wheel turns are offered to the widgets first, text
 * goes straight to them, and the back key reaches the gestures unless it ends a text edit.
 */
#include "view/input/InputRouter.h"

#include "view/input/GestureInput.h"
#include "platform/SessionTap.h"
#include "platform/UIEventSystem.h"

namespace Management {

using Engine::SessionTap;
using Engine::UIEventSystem;
using Engine::Vector2;
using Kind = Engine::Record::InputKind;

namespace {

// Every event is noted for the session record as it enters, and what the game does with it
// counts as the game's own (its clock reads are recorded).
void Note(Kind kind, int id = 0, Vector2 pos = {}, float value = 0, const std::string& text = {}) {
    Engine::Record::InputEvent e;
    e.kind = kind;
    e.id = id;
    e.x = pos.x;
    e.y = pos.y;
    e.value = value;
    e.text = text;
    SessionTap::Input(e);
}

}  // namespace

InputRouter& InputRouter::Main() {
    static InputRouter instance(GestureInput::Main());
    return instance;
}

void InputRouter::PointerDown(int id, Vector2 pos) {
    Note(Kind::PointerDown, id, pos);
    SessionTap::GameScope scope;
    if (UIEventSystem::Get().PointerDown(id, pos)) {
        toWidgets.insert(id);
        return;
    }
    gestures.PointerDown(id, pos);
}

bool InputRouter::AnyPointerHeld() const {
    // The widget part changes as soon as an event arrives, the gesture part only at the next
    // BeginFrame. The mouse is asked for separately because GetPrimary follows the first finger
    // while one is listed.
    return !toWidgets.empty() || gestures.GetPrimary() || gestures.TouchCount() > 0 ||
           gestures.IsPointerDown(GestureInput::kMouse);
}

void InputRouter::PointerMove(int id, Vector2 pos) {
    Note(Kind::PointerMove, id, pos);
    SessionTap::GameScope scope;
    if (toWidgets.count(id)) {
        UIEventSystem::Get().PointerMove(id, pos);
        return;
    }
    gestures.PointerMove(id, pos);
}

void InputRouter::PointerUp(int id, Vector2 pos) {
    Note(Kind::PointerUp, id, pos);
    SessionTap::GameScope scope;
    // The erase tests the owner and forgets it in one step, so the next press with this id is
    // routed afresh.
    if (toWidgets.erase(id)) {
        UIEventSystem::Get().PointerUp(id, pos);
        return;
    }
    gestures.PointerUp(id, pos);
}

void InputRouter::Wheel(Vector2 pos, float notches) {
    Note(Kind::Wheel, 0, pos, notches);
    SessionTap::GameScope scope;
    if (UIEventSystem::Get().Wheel(pos, notches)) return;
    gestures.Wheel(notches);
}

void InputRouter::BackKey(bool down) {
    Note(Kind::BackKey, 0, {}, down ? 1.f : 0.f);
    SessionTap::GameScope scope;
    // While a text field is being edited the back key ends the edit instead.
    if (down && TextEditing()) {
        UIEventSystem::Get().Submit();
        return;
    }
    gestures.BackKey(down);
}

void InputRouter::TextInput(const std::string& utf8) {
    Note(Kind::Text, 0, {}, 0, utf8);
    SessionTap::GameScope scope;
    UIEventSystem::Get().TextInput(utf8);
}
void InputRouter::Backspace() {
    Note(Kind::Backspace);
    SessionTap::GameScope scope;
    UIEventSystem::Get().Backspace();
}
void InputRouter::Submit() {
    Note(Kind::Submit);
    SessionTap::GameScope scope;
    UIEventSystem::Get().Submit();
}
bool InputRouter::TextEditing() const {
    return UIEventSystem::Get().FocusedField() != nullptr;
}

void InputRouter::FocusLost() {
    Note(Kind::FocusLost);
    SessionTap::GameScope scope;
    // The release is placed far outside the window, so the widgets let go of the pointer away from
    // where it was pressed. The set is cleared only after the loop that walks it.
    for (int id : toWidgets) UIEventSystem::Get().PointerUp(id, {-1e6f, -1e6f});
    toWidgets.clear();
    gestures.CancelAll();
}

}  // namespace Management
