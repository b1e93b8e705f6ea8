// The City promo code moves a Village hospital to the City; one already in the City or past it
// keeps the code, since redeeming it there would throw the hospital back.
#include <gtest/gtest.h>

#include "data/PromoCodeList.h"
#include "persistence/MasterLoader.h"
#include "persistence/PromoCode.h"
#include "platform/Log.h"
#include "sim/actions/PromoCodeRedeem.h"
#include "sim/actions/TravelPurchase.h"
#include "sim/session/GameSession.h"
#include "sim/session/SessionHost.h"
#include "persistence/PlayerScoreModel.h"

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

// The game's flow as far as a move goes: the saved game starts over at the destination when its
// save works; a move whose save fails is undone, so the hospital stays where it was.
class MovingHost : public Management::SessionHost {
public:
    Management::GameSession* session = nullptr;
    bool saveWorks = true;
    int moves = 0;
    void SaveAfterChange(bool) override {}
    void TravelToAnotherDestination(PrestigeLocationType to) override {
        ++moves;
        if (saveWorks) session->MasterLoader().TravelToNewDestination(to, 10);
    }
};

struct CodeMoveCase {
    const char* name;
    bool saveWorks;
    PrestigeLocationType after;
    bool codeStillUsed;
    bool toldGivenBack;
};

TEST(PromoCodeTravel, TheCityCodeIsGivenBackOnlyWhenItsMoveDidNotHappen) {
    const CodeMoveCase cases[] = {
        {"the move is saved", true, PrestigeLocationType::CITY, true, false},
        {"the move's save fails", false, PrestigeLocationType::VILLAGE, false, true},
    };
    for (const CodeMoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        MovingHost host;
        host.saveWorks = c.saveWorks;
        Management::GameSession session(nullptr, host);
        host.session = &session;
        // As a redeemed City code leaves a Village game: marked used, the move a moment away.
        session.MasterLoader().PromoCode().UseTravelToCityPromoCode();
        Engine::LogCapture log;
        const bool moved = Management::Economy::TravelToCityForPromoCode(session).Run();
        EXPECT_EQ(host.moves, 1);
        EXPECT_EQ(moved, c.after == PrestigeLocationType::CITY);
        EXPECT_EQ(session.MasterLoader().PlayerScoreModel().CurrentPrestigeLocation(), c.after);
        EXPECT_EQ(session.MasterLoader().PromoCode().IsTravelledToCityCodeused(), c.codeStillUsed);
        EXPECT_EQ(Engine::Log::Contains("The City promo code works again: the move did not happen"),
                  c.toldGivenBack);
    }
}

}  // namespace
