#pragma once
#include <string>

#include "data/PromoCodeList.h"
#include "sim/ledger/Reward.h"
#include "types/PrestigeLocationType.h"

namespace Management::SaveLoad { class PromoCode; }

namespace Management::Economy {

// Redeeming a typed promo code: a signed-in player only, an accepted code only, each code once
// per saved game. The cash code pays through the wallet; the City code only records its use,
// and the caller then moves the hospital. A hospital already in the City or past it keeps the
// City code for later: redeeming it there would only throw the hospital back.
class RedeemPromoCode : public RewardAction {
public:
    enum class Kind { NONE, CASH, TRAVEL_TO_CITY };

    RedeemPromoCode(SaveLoad::PromoCode& used, const Scriptable::PromoCodeList& codes,
                    std::string typed, bool signedIn,
                    Prestige::PrestigeLocationType here = Prestige::PrestigeLocationType::VILLAGE);

    MoneySource Source() const override { return MoneySource::PROMO_CODE; }
    Grant Query() const override;
    void Apply(const Grant& granted) override;

    // What the typed code gives, whether or not it can be redeemed now.
    Kind RewardKind() const;

private:
    SaveLoad::PromoCode& used;
    const Scriptable::PromoCodeList& codes;
    std::string typed;
    bool signedIn;
    Prestige::PrestigeLocationType here;
};

}  // namespace Management::Economy
