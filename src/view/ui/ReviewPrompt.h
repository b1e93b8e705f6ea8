#pragma once

namespace Management::UI::ReviewPrompt {

// The admin screen's rule on closing: when a department was bought while it was open, ask for
// a review, unless the player has answered the prompt before ("REVIEW_THE_GAME" is 1).
// True when the prompt was asked for.
bool AskAfterDepartmentPurchase(bool departmentBought);

}  // namespace Management::UI::ReviewPrompt
