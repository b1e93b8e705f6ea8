/*
 * Decides when to ask for a review: one function checks the purchase and the stored answer before
 * asking the play service, while the gate adds up undisturbed time on the main view.
 */
#include "view/ui/ReviewPrompt.h"

#include "platform/PlayerPrefs.h"
#include "services/GooglePlayServices.h"
#include "types/Config.h"

namespace Management::UI::ReviewPrompt {

bool AskAfterDepartmentPurchase(bool departmentBought) {
    if (!departmentBought) return false;
    if (Engine::PlayerPrefs::GetInt(Config::REVIEW_THE_GAME, 0) == 1) return false;
    auto* play = Services::GooglePlayServices::Instance();
    if (!play) return false;
    play->ShowRateReview();
    return true;
}

bool PromptGate::Step(const Now& now, float dt) {
    const bool calm =
        !now.pointerHeld && now.onMainView && !now.popupOpen && !now.tutorialRunning;
    // The quiet time must be unbroken: after 1.0 s of calm, one press puts it back to 0 and the
    // full 1.5 s is needed again.
    quiet = calm ? quiet + dt : 0;
    return quiet >= kQuietSeconds;
}

}  // namespace Management::UI::ReviewPrompt
