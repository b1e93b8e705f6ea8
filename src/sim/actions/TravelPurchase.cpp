/*
 * Moves the hospital to another destination, either as an offer that depends on the cash held or
 * for a redeemed City code. Both ways start the move through the session and then read the saved
 * location back, since the call itself reports no result here.
 */
#include "sim/actions/TravelPurchase.h"
#include "persistence/MasterLoader.h"
#include "persistence/PromoCode.h"
#include "platform/Log.h"

#include "sim/session/GameSession.h"
#include "sim/ledger/Wallet.h"
#include "persistence/PlayerScoreModel.h"

namespace Management::Economy {

const Prestige::PrestigeDataCollection::PrestigeData* TravelToDestination::Target() const {
    if (!destinations || destination < 0 ||
        destination >= static_cast<int>(destinations->PrestigeDataArr().size()))
        return nullptr;
    return &destinations->PrestigeDataArr()[static_cast<size_t>(destination)];
}

Quote TravelToDestination::Query(const Wallet& wallet) const {
    const auto* target = Target();
    if (!target) return NotOnSale("no such destination");
    if (target->GetPrestigeLocationType() == Prestige::PrestigeLocationType::UNKNOWN)
        return NotOnSale("coming soon");
    // Compares a list position with an enum value, which works only while the list stays in
    // location order.
    if (destination <= static_cast<int>(current)) return NotOnSale("not a later destination");
    const LargeNumber unlock = target->UnlockValue();
    if (unlock.IsZero() || unlock < LargeNumber(0)) return NotOnSale("not open for travel");
    Quote q;
    q.available = true;
    q.affordable = wallet.CanPay(unlock);
    if (!q.affordable) q.whyNot = "not enough cash";
    return q;  // the price stays 0: the cash is only shown, not taken
}

void TravelToDestination::Apply(const Quote&) {
    // Target is not checked again: Apply must follow a Query that made the offer, with the
    // destination list unchanged.
    const auto to = Target()->GetPrestigeLocationType();
    session.TravelToAnotherDestination(to);
    moved = session.MasterLoader().PlayerScoreModel().CurrentPrestigeLocation() == to;
}

bool TravelToCityForPromoCode::Run() {
    session.TravelToAnotherDestination(Prestige::PrestigeLocationType::CITY);
    // Without a master loader there is no saved location to compare and no promo code record to
    // restore.
    if (!session.HasMasterLoader()) return false;
    if (session.MasterLoader().PlayerScoreModel().CurrentPrestigeLocation() ==
        Prestige::PrestigeLocationType::CITY)
        return true;
    session.MasterLoader().PromoCode().GiveBackTravelToCityPromoCode();
    Engine::Log::Info("The City promo code works again: the move did not happen");
    return false;
}

}  // namespace Management::Economy
