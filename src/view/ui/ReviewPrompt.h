#pragma once

namespace Management::UI::ReviewPrompt {

// The admin screen's rule on closing: when a department was bought while it was open, ask for
// a review, unless the player has answered the prompt before ("REVIEW_THE_GAME" is 1).
// True when the prompt was asked for.
bool AskAfterDepartmentPurchase(bool departmentBought);

// When a prompt nobody tapped for may open: never under a finger that is pressing (the prompt
// would take the tap meant for something else), never over another screen, a popup or the
// tutorial, and only after the main view has been left alone for `quietSeconds`.
class PromptGate {
  public:
    struct Now {
        bool pointerHeld = false;  // a finger or the mouse button is down
        bool onMainView = false;   // the HUD is the screen shown
        bool popupOpen = false;
        bool tutorialRunning = false;
    };
    static constexpr float kQuietSeconds = 1.5f;

    // One frame of `dt` seconds: true once the prompt may open now.
    bool Step(const Now& now, float dt);
    void Reset() { quiet = 0; }
    float QuietFor() const { return quiet; }

  private:
    float quiet = 0;
};

}  // namespace Management::UI::ReviewPrompt
