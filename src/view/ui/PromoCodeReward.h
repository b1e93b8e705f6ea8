#pragma once
#include "base/LargeNumber.h"
#include "platform/Routine.h"

namespace Arch::Core {
class StateController;
}

namespace Management::UI {

class UiHolder;

// What the promo codes give. The cash goes through PayCash alone, so the one place that moves
// money is easy to find.
namespace PromoCodeReward {

LargeNumber CashReward();  // two trillion
void PayCash(Arch::Core::StateController& stateController, const LargeNumber& amount);
// Waits, travels to the City, then reports button 0 to the popup's opener (which closes it).
Engine::Routine TravelToCityAfter(UiHolder* holder, float seconds);

}  // namespace PromoCodeReward
}  // namespace Management::UI
