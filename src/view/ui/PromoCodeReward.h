#pragma once
#include "base/LargeNumber.h"
#include "platform/Routine.h"

namespace Management::SaveLoad {
class PromoCode;
}

namespace Management::UI {

class UiHolder;

// What the promo codes give, and the only place their popup reaches the game manager: the cash
// goes through PayCash alone, so it can move onto the wallet as one piece.
namespace PromoCodeReward {

// The saved game's record of used codes; none before the saved game is loaded.
SaveLoad::PromoCode* UsedCodes(UiHolder* holder);
// An intentional save (the local file and, when signed in, the cloud copy).
void SaveNow(UiHolder* holder);
LargeNumber CashReward();  // two trillion
void PayCash(UiHolder* holder, const LargeNumber& amount);
// Waits, travels to the City, then reports button 0 to the popup's opener (which closes it).
Engine::Routine TravelToCityAfter(UiHolder* holder, float seconds);

}  // namespace PromoCodeReward
}  // namespace Management::UI
