#pragma once
#include <map>
#include <string>

#include "platform/Math.h"

namespace Engine {

class GameObject;
class UIButton;
class UIInputField;
class UIScrollArea;
class UISlider;
class UIToggle;

// Routes the pointer to the widgets: finds the topmost widget that takes touches under the
// pointer (in the same layout the window draws), presses and releases buttons, flips toggles,
// focuses text fields, and drags scroll areas (a drag that starts on a button becomes a scroll
// and the button lets go without a click). Positions are window pixels, y downwards; the
// screen size is UIScreen's.
class UIEventSystem {
  public:
    static UIEventSystem& Get();

    // True when the pointer came down on the widgets: the world below must not see it.
    bool PointerDown(int pointerId, Vector2 pos);
    void PointerMove(int pointerId, Vector2 pos);
    void PointerUp(int pointerId, Vector2 pos);
    // True when over the widgets (a scroll area under the pointer scrolls).
    bool Wheel(Vector2 pos, float notches);
    bool OwnsPointer(int pointerId) const { return pointers.count(pointerId) > 0; }

    void TextInput(const std::string& utf8);
    void Backspace();
    void Submit();
    UIInputField* FocusedField() const { return focused; }

    // The topmost widget object taking touches at `pos`, or none.
    GameObject* HitTest(Vector2 pos) const;

    // Forgets every pointer and focus (a new world).
    void Reset();

    static constexpr float kDragThreshold = 10.f;  // pixels before a press becomes a drag

  private:
    UIEventSystem();
    struct PointerState {
        GameObject* target = nullptr;
        UIButton* button = nullptr;
        UIToggle* toggle = nullptr;
        UIInputField* field = nullptr;
        UISlider* slider = nullptr;
        UIScrollArea* scroll = nullptr;
        Vector2 start, last;
        bool dragging = false;
    };
    void Forget(GameObject* go);
    void Unfocus();
    void DragSlider(UISlider* slider, Vector2 pos);
    bool OverTarget(GameObject* target, Vector2 pos) const;

    std::map<int, PointerState> pointers;
    UIInputField* focused = nullptr;
};

}  // namespace Engine
