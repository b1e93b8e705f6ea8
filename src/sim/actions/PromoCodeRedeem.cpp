/*
 * Turns a typed promo code into a reward. The code's position in the list picks the kind of
 * reward, Query checks the sign-in, the code and its used flag without changing anything, and
 * Apply then sets the flag for that kind. The flags and the code list are held by reference, so
 * both must outlive the action.
 */
#include "sim/actions/PromoCodeRedeem.h"

#include "persistence/PromoCode.h"

namespace Management::Economy {

RedeemPromoCode::RedeemPromoCode(SaveLoad::PromoCode& u, const Scriptable::PromoCodeList& c,
                                 std::string t, bool s, Prestige::PrestigeLocationType h)
    : used(u), codes(c), typed(std::move(t)), signedIn(s), here(h) {}

RedeemPromoCode::Kind RedeemPromoCode::RewardKind() const {
    // The order of the list carries meaning: position 0 pays cash and position 1 opens the City,
    // so reordering the entries would swap their rewards. An entry at position 2 or later is
    // accepted but gives NONE.
    const std::optional<size_t> position = codes.PositionOf(typed);
    if (!position) return Kind::NONE;
    if (*position == 0) return Kind::CASH;
    if (*position == 1) return Kind::TRAVEL_TO_CITY;
    return Kind::NONE;
}

Grant RedeemPromoCode::Query() const {
    Grant g;
    if (!signedIn) {
        g.whyNot = "Player not logged in";
        return g;
    }
    if (!codes.PositionOf(typed)) {
        g.whyNot = "Invalid promo code";
        return g;
    }
    switch (RewardKind()) {
        case Kind::CASH:
            if (used.Is2TCoinPromocodeUsed()) {
                g.whyNot = "Promocode is already used";
                return g;
            }
            g.due = true;
            g.cash = codes.cashReward;
            return g;
        case Kind::TRAVEL_TO_CITY:
            if (used.IsTravelledToCityCodeused()) {
                g.whyNot = "Promocode is already used";
                return g;
            }
            // Relies on the order of the enum: locations past the City must have greater values
            // than CITY.
            if (here >= Prestige::PrestigeLocationType::CITY) {
                g.whyNot = "Your hospital is already past the Village";
                return g;
            }
            g.due = true;
            return g;
        case Kind::NONE:
            break;
    }
    return g;  // an accepted code with no reward configured: nothing, and nothing to say
}

void RedeemPromoCode::Apply(const Grant&) {
    if (RewardKind() == Kind::CASH)
        used.Use2TPromoCode();
    else if (RewardKind() == Kind::TRAVEL_TO_CITY)
        used.UseTravelToCityPromoCode();
}

}  // namespace Management::Economy
