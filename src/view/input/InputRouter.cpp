#include "view/input/InputRouter.h"

#include "view/input/GestureInput.h"
#include "platform/UIEventSystem.h"

namespace Management {

using Engine::UIEventSystem;
using Engine::Vector2;

InputRouter& InputRouter::Main() {
    static InputRouter instance(GestureInput::Main());
    return instance;
}

void InputRouter::PointerDown(int id, Vector2 pos) {
    if (UIEventSystem::Get().PointerDown(id, pos)) {
        toWidgets.insert(id);
        return;
    }
    gestures.PointerDown(id, pos);
}

bool InputRouter::AnyPointerHeld() const {
    return !toWidgets.empty() || gestures.GetPrimary() || gestures.TouchCount() > 0 ||
           gestures.IsPointerDown(GestureInput::kMouse);
}

void InputRouter::PointerMove(int id, Vector2 pos) {
    if (toWidgets.count(id)) {
        UIEventSystem::Get().PointerMove(id, pos);
        return;
    }
    gestures.PointerMove(id, pos);
}

void InputRouter::PointerUp(int id, Vector2 pos) {
    if (toWidgets.erase(id)) {
        UIEventSystem::Get().PointerUp(id, pos);
        return;
    }
    gestures.PointerUp(id, pos);
}

void InputRouter::Wheel(Vector2 pos, float notches) {
    if (UIEventSystem::Get().Wheel(pos, notches)) return;
    gestures.Wheel(notches);
}

void InputRouter::BackKey(bool down) {
    // While a text field is being edited the back key ends the edit instead.
    if (down && TextEditing()) {
        UIEventSystem::Get().Submit();
        return;
    }
    gestures.BackKey(down);
}

void InputRouter::TextInput(const std::string& utf8) {
    UIEventSystem::Get().TextInput(utf8);
}
void InputRouter::Backspace() {
    UIEventSystem::Get().Backspace();
}
void InputRouter::Submit() {
    UIEventSystem::Get().Submit();
}
bool InputRouter::TextEditing() const {
    return UIEventSystem::Get().FocusedField() != nullptr;
}

void InputRouter::FocusLost() {
    for (int id : toWidgets) UIEventSystem::Get().PointerUp(id, {-1e6f, -1e6f});
    toWidgets.clear();
    gestures.CancelAll();
}

}  // namespace Management
