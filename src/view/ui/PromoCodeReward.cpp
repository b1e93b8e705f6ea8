/*
 * Gives promo-code rewards access to the game manager behind a UI holder: the used codes, saving,
 * cash and the journey to the City. Each helper looks the manager up anew and does nothing, or
 * returns null, when it can't be reached.
 */
#include "view/ui/PromoCodeReward.h"

#include "game/GameManager.h"
#include "game/StateController.h"
#include "types/PrestigeLocationType.h"
#include "view/ui/PopupPromocode.h"
#include "view/ui/UiHolder.h"

namespace Management::UI::PromoCodeReward {
namespace {
// A manager without its master loader counts as missing, so callers may use MasterLoader without
// testing.
GameManager* Manager(UiHolder* holder) {
    auto* sc = holder ? holder->GetStateController() : nullptr;
    GameManager* gm = sc ? sc->GameManager() : nullptr;
    return gm && gm->HasMasterLoader() ? gm : nullptr;
}
}  // namespace

SaveLoad::PromoCode* UsedCodes(UiHolder* holder) {
    GameManager* gm = Manager(holder);
    return gm ? &gm->MasterLoader().PromoCode() : nullptr;
}

void SaveNow(UiHolder* holder) {
    if (GameManager* gm = Manager(holder)) gm->SaveGameData(true);
}

LargeNumber CashReward() { return LargeNumber(2'000'000'000'000.0); }

void PayCash(UiHolder* holder, const LargeNumber& amount) {
    if (GameManager* gm = Manager(holder)) gm->AddIntoTotalIncome(amount);
}

// The holder must be non-null and outlive the wait, since it is used afterwards.
Engine::Routine TravelToCityAfter(UiHolder* holder, float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    // Looked up after the wait, so the manager's state at that moment counts.
    if (GameManager* gm = Manager(holder))
        gm->TravelToAnotherDestination(Prestige::PrestigeLocationType::CITY);
    // The popup is looked up late too, as it may have closed meanwhile; it gets result 0, as from
    // its close button, even if no travel took place.
    if (PopupPromocode* popup = holder->PromocodePopup()) popup->CbOnBtnClicked(0);
}

}  // namespace Management::UI::PromoCodeReward
