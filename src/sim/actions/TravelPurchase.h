#pragma once
#include "data/PrestigeDataCollection.h"
#include "sim/ledger/Purchase.h"
#include "types/PrestigeLocationType.h"

namespace Management { class GameSession; }

namespace Management::Economy {

// Moving the hospital to a later destination. It costs nothing: the destination's unlock value
// is a threshold on the cash held (which the move resets anyway). A destination without an
// unlock value, one not yet available, the current one or an earlier one is not on offer.
class TravelToDestination : public PurchaseAction {
public:
    // `destination` is a position in the destination list (the list is in location order).
    TravelToDestination(GameSession& session, const Prestige::PrestigeDataCollection* destinations,
                        Prestige::PrestigeLocationType current, int destination)
        : session(session), destinations(destinations), current(current), destination(destination) {}

    PurchaseKind Kind() const override { return PurchaseKind::TRAVEL; }
    Quote Query(const Wallet& wallet) const override;
    void Apply(const Quote& paid) override;
    // False when the move was undone (its save failed): the hospital is still where it was.
    bool CarriedOut() const override { return moved; }

    // The entry travelled to, or none when the position is outside the list.
    const Prestige::PrestigeDataCollection::PrestigeData* Target() const;

private:
    GameSession& session;
    const Prestige::PrestigeDataCollection* destinations;
    Prestige::PrestigeLocationType current;
    int destination;
    bool moved = false;
};

// The move a redeemed City promo code pays for (the code is already marked used). A move that
// could not be saved is undone by the game; the code is then given back, and kept so by the next
// save that works.
class TravelToCityForPromoCode {
public:
    explicit TravelToCityForPromoCode(GameSession& session) : session(session) {}
    // True when the hospital now stands in the City.
    bool Run();

private:
    GameSession& session;
};

}  // namespace Management::Economy
