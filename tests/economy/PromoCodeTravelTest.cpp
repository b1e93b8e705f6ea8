// The City promo code moves a Village hospital to the City; one already in the City or past it
// keeps the code, since redeeming it there would throw the hospital back.
#include <gtest/gtest.h>

#include "data/PromoCodeList.h"
#include "persistence/PromoCode.h"
#include "sim/actions/PromoCodeRedeem.h"

namespace {

using Management::Economy::RedeemPromoCode;
using Management::Prestige::PrestigeLocationType;

struct CityCodeCase {
    PrestigeLocationType here;
    bool granted;
};

TEST(PromoCodeTravel, TheCityCodeOnlyMovesAHospitalThatIsStillInTheVillage) {
    Management::Scriptable::PromoCodeList codes;
    codes.Promocodes = {"CASHCODE", "CITYCODE"};
    const CityCodeCase cases[] = {{PrestigeLocationType::VILLAGE, true},
                                  {PrestigeLocationType::CITY, false},
                                  {PrestigeLocationType::METROPOLIS, false},
                                  {PrestigeLocationType::LONDON, false}};
    for (const CityCodeCase& c : cases) {
        SCOPED_TRACE(Engine::EnumName(c.here));
        Management::SaveLoad::PromoCode used;
        RedeemPromoCode city(used, codes, "CITYCODE", true, c.here);
        const auto grant = city.Query();
        EXPECT_EQ(grant.CanGrant(), c.granted) << grant.whyNot;
        EXPECT_EQ(grant.whyNot.empty(), c.granted);
        // The cash code does not care where the hospital stands.
        RedeemPromoCode cash(used, codes, "CASHCODE", true, c.here);
        EXPECT_TRUE(cash.Query().CanGrant());
    }
}

}  // namespace
