#include "view/ui/PromoCodeReward.h"

#include "game/GameManager.h"
#include "game/StateController.h"
#include "types/PrestigeLocationType.h"
#include "view/ui/PopupPromocode.h"
#include "view/ui/UiHolder.h"

namespace Management::UI::PromoCodeReward {

LargeNumber CashReward() { return LargeNumber(2'000'000'000'000.0); }

void PayCash(Arch::Core::StateController& stateController, const LargeNumber& amount) {
    if (GameManager* gm = stateController.GameManager()) gm->AddIntoTotalIncome(amount);
}

Engine::Routine TravelToCityAfter(UiHolder* holder, float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    auto* sc = holder->GetStateController();
    if (GameManager* gm = sc ? sc->GameManager() : nullptr)
        gm->TravelToAnotherDestination(Prestige::PrestigeLocationType::CITY);
    if (PopupPromocode* popup = holder->PromocodePopup()) popup->CbOnBtnClicked(0);
}

}  // namespace Management::UI::PromoCodeReward
