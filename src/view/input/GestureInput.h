#pragma once
#include <vector>

#include "view/input/TouchState.h"
#include "platform/Math.h"

namespace Management {

// Turns raw pointer, finger, wheel and key events into the per-frame input the game reads:
// fingers with their phases and movement, a primary button (the first finger, or the left
// mouse button) with press, held and release edges, the wheel turned this frame and the back
// key. It knows nothing of the window system: the window feeds it events, tests feed it
// synthetic ones.
//
// Events queue up between frames and BeginFrame() turns them into the frame's state. A press and
// its release never land in the same frame: the release (and whatever follows it) waits for the
// next frame, so a quick click is still seen as held for one frame.
class GestureInput {
  public:
    static constexpr int kMouse = -1;  // the pointer id of the mouse

    static GestureInput& Main();

    // Raw events, window pixels with y downwards. Finger ids are >= 0.
    void PointerDown(int id, Engine::Vector2 pos);
    void PointerMove(int id, Engine::Vector2 pos);
    void PointerUp(int id, Engine::Vector2 pos);
    void Wheel(float notches);
    void BackKey(bool down);
    // The window lost focus: every finger is cancelled, buttons and keys let go.
    void CancelAll();

    void BeginFrame();
    void Reset();

    // The frame's state.
    int TouchCount() const { return static_cast<int>(touches.size()); }
    const TouchState& GetTouch(int index) const { return touches.at(index); }
    bool GetPrimaryDown() const { return primaryDown; }
    bool GetPrimary() const { return primaryHeld; }
    bool GetPrimaryUp() const { return primaryUp; }
    Engine::Vector2 PointerPosition() const { return pointer; }
    float ScrollWheel() const { return wheel; }
    bool BackKeyHeld() const { return backHeld; }
    bool IsPointerDown(int id) const;

  private:
    enum class Kind { Down, Move, Up, Wheel, BackDown, BackUp, Cancel };
    struct RawEvent {
        Kind kind;
        int id = 0;
        Engine::Vector2 pos;
        float value = 0;
    };
    void Apply(const RawEvent& e);
    TouchState* Find(int id);
    void UpdatePrimary();

    std::vector<RawEvent> queue;
    std::vector<TouchState> touches;
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    Engine::Vector2 mousePos;
    bool primaryDown = false, primaryHeld = false, primaryUp = false;
    Engine::Vector2 pointer;
    float wheel = 0;
    bool backHeld = false;
};

}  // namespace Management
