#pragma once
#include <set>
#include <string>

#include "platform/Math.h"

namespace Management {

class GestureInput;

// The one way raw input enters the game: a pointer that comes down on a widget belongs to the
// widgets until it is released, anything else goes to the world's gesture input. So a tap on a
// button never also lands on the building behind it.
class InputRouter {
  public:
    explicit InputRouter(GestureInput& gestures) : gestures(gestures) {}
    static InputRouter& Main();

    void PointerDown(int id, Engine::Vector2 pos);
    void PointerMove(int id, Engine::Vector2 pos);
    void PointerUp(int id, Engine::Vector2 pos);
    void Wheel(Engine::Vector2 pos, float notches);
    void BackKey(bool down);
    void TextInput(const std::string& utf8);
    void Backspace();
    void Submit();
    void FocusLost();
    bool TextEditing() const;

    bool WidgetsOwn(int id) const { return toWidgets.count(id) > 0; }
    // A finger or the mouse button is down, on a widget or on the world.
    bool AnyPointerHeld() const;

  private:
    GestureInput& gestures;
    std::set<int> toWidgets;
};

}  // namespace Management
