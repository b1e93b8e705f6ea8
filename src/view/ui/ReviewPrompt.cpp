/*
 * Asks for a review only after a department purchase, with no earlier answer stored and the play
 * service available; each failed check returns false before anything is shown.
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

}  // namespace Management::UI::ReviewPrompt
