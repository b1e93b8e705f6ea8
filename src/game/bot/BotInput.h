#pragma once
#include "platform/Math.h"

namespace Engine { class Component; class GameObject; }
namespace Management {
class PlayerInputManager;
class TapCollider;
namespace UI { class UI_Button; class UiHolder; }
}  // namespace Management

namespace Management::Bot {

// The bot's finger: taps enter the game through the same input router as the window's mouse,
// so buttons are hit-tested where they are drawn and the hospital is ray-cast like a player's
// tap. A tap is a press in one frame and its release in the next.
class BotInput {
  public:
    // Finishes a tap begun last frame; true while one is under way.
    bool Step();
    bool Busy() const { return pendingUp; }

    // Taps a widget button if it is shown, interactable and on top where it is drawn.
    bool TapButton(UI::UI_Button* button);
    // Taps the middle of any widget shown on top where it is drawn (the tutorial's tap-anywhere).
    bool TapWidget(Engine::GameObject* widget);
    // True when the button can be tapped now (shown, interactable, not covered, on screen).
    static bool CanTap(UI::UI_Button* button);
    // Moves the view so that `target`'s tap box is in the middle, as a player's drag would.
    static void LookAt(PlayerInputManager* input, Engine::Component* target);
    // Taps `target`'s tap box on the screen; false when it is off screen or under a widget.
    bool TapWorld(Engine::Component* target);
    // Presses and lets go of the back key, through the input router like a player's key.
    static void PressBack();
    // Taps a point of the screen, whatever is drawn there (where the tutorial's hand points).
    bool TapScreen(Engine::Vector2 at);
    // Turns the wheel over a point (scrolls the list under it).
    void Wheel(Engine::Vector2 at, float notches);

    int Taps() const { return taps; }

  private:
    void TapAt(Engine::Vector2 at);
    bool pendingUp = false;
    Engine::Vector2 upAt;
    int taps = 0;
};

}  // namespace Management::Bot
