// Boosters in the real game with no window: offers on the HUD, their popup, taking, declining
// and expiring, the chips of running boosters, cool-downs, offers that arrive or expire while a
// screen hides the HUD, the bus, and the investor's visit from helicopter to payment.
#include <cmath>
#include <set>
#include <string>

#include "GameBootFixture.h"
#include "sim/progression/BoosterHandler.h"
#include "sim/vehicles/VehicleFleet.h"
#include "base/LargeNumberUtils.h"
#include "platform/UIButton.h"
#include "platform/UIScreen.h"
#include "services/AdvertisementManager.h"
#include "services/Analytics.h"
#include "sim/ledger/Wallet.h"
#include "sim/actions/BoosterPurchases.h"
#include "sim/ports/RunTallies.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/Doctor.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/InvestorBoosterHanlder.h"
#include "sim/hospital/InvestorGuy.h"
#include "data/BoostersTypeContainer.h"
#include "data/DesignerData.h"
#include "sim/vehicles/Bus.h"
#include "sim/vehicles/CarBase.h"
#include "sim/vehicles/CarSpawner.h"
#include "sim/vehicles/HelicopterAnimator.h"
#include "view/input/GestureInput.h"
#include "view/input/InputRouter.h"
#include "view/input/OrthoCamera.h"
#include "platform/UIEventSystem.h"
#include "view/ui/PopupTimeBooster.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiBooster.h"
#include "view/ui/UiBoosterTimer.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"

using Management::BoosterHandler;
using Management::BoosterType;
using Management::Economy::MoneySource;
using Management::UI::PopupTimeBooster;
using Management::UI::UiHUD;
using Management::UI::UiType;

namespace {

// Each test starts in a freshly booted game that has reached play with the HUD showing. The three
// cached pointers don't own anything and belong to the game booted in SetUp, so a test that
// reloads the scene or boots a second host has to look such objects up again instead of using
// them.
class BoostersTest : public GameBootTest {
  protected:
    // The assets directory is set before Boot, and the list of sent analytics events is emptied
    // first, so a test that looks at the last event sees one of its own. A failed ASSERT here
    // makes the framework skip the test body, so the tests may use the cached pointers unchecked.
    void SetUp() override {
        GameBootTest::SetUp();
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        Management::Services::Analytics::ClearSent();
        Boot();
        ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
        auto* ads = Management::Services::AdvertisementManager::Instance();
        ASSERT_NE(ads, nullptr);
        // Gives the ad service up to five seconds of game to have a rewarded ad ready, so that no
        // test begins without one.
        ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedAdAvailable(); }, 5));
        holder = host->FindUiHolder();
        hud = holder->GetUI<UiHUD>(UiType::HUD);
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(hud->gameObject()->activeSelf());
        building = Controller()->HospitalManager()->GetHospitalBuilding();
    }
    void TearDown() override {
        GameBootTest::TearDown();
    }
    // Raises the game's own event instead of adding an icon, so the rules on duplicates, hidden
    // HUD and cool-down all apply: an offer raised here may show, be lined up or be dropped.
    void Offer(BoosterType t) {
        Controller()->Events()->AddBooster.Raise(t);
    }
    // Returns the popup the tap opened, or null with a recorded failure when the offer has no
    // icon. EXPECT is used because ASSERT can't leave a function that returns a value.
    PopupTimeBooster* TapOffer(BoosterType t) {
        auto* icon = hud->OfferOf(t);
        EXPECT_NE(icon, nullptr);
        if (!icon) return nullptr;
        icon->Tap();
        return hud->OpenBoosterPopup();
    }
    // Clicks and then lets a tenth of a second of game pass, so the effects have happened when the
    // caller checks them. That time counts when a test measures how long a booster has run.
    void Press(Management::UI::UI_Button* b) {
        ASSERT_NE(b, nullptr);
        b->Button()->Click();
        RunSeconds(0.1);
    }
    BoosterHandler& Handler() { return Game()->Session().GetBoosterHandler(); }
    // Counts running boosters by their chips under the HUD's timer parent. Children already marked
    // destroyed are skipped, so a chip that has just ended doesn't count.
    int Chips() {
        int n = 0;
        for (auto* c : hud->BoosterTimerParent()->children())
            if (!c->destroyed() && c->GetComponent<Management::UI::UiBoosterTimer>()) ++n;
        return n;
    }
    // The first chip still alive, or null when there is none. With several boosters running it
    // doesn't tell which one it found, so tests check that Chips() is 1 first.
    Management::UI::UiBoosterTimer* Chip() {
        for (auto* c : hud->BoosterTimerParent()->children())
            if (auto* t = c->GetComponent<Management::UI::UiBoosterTimer>(); t && !c->destroyed())
                return t;
        return nullptr;
    }
    // Lands the investor now, as the periodic count would.
    void LandInvestor() {
        // The invitation only starts the visit; the last wait lets the helicopter arrive, up to
        // ten seconds. In between, UpdateInvestorBoosterTimer must return false: the period count
        // stands still from the invitation until the investor has gone, when it returns true
        // again.
        building->InviteInvestor();
        ASSERT_FALSE(Game()->Session().UpdateInvestorBoosterTimer());
        ASSERT_TRUE(RunUntil([&] { return building->investorVFXhandler->IsBoosterActive(); }, 10));
    }

    Management::UI::UiHolder* holder = nullptr;
    UiHUD* hud = nullptr;
    Management::Hospital::HospitalBuilding* building = nullptr;
};

// Needs no booted game: every row prepares a new handler and asks all four questions of it, so a
// row also shows that blocking one booster leaves the other three alone.
TEST(BoosterHandlerRules, WhatMayBeOfferedDependsOnRunningLinedUpAndCoolingDown) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing; one
        // with a capture would not convert.
        void (*prepare)(BoosterHandler&);
        bool doctor, cashier, bus, investor;
    };
    const Case cases[] = {
        {"fresh", [](BoosterHandler&) {}, true, true, true, true},
        {"doctor running", [](BoosterHandler& h) { h.SetBoosterFlag(BoosterType::Doctor_Time_Booster, true); },
         false, true, true, true},
        {"doctor lined up", [](BoosterHandler& h) { h.AddIntoLineupBooster(BoosterType::Doctor_Time_Booster); },
         false, true, true, true},
        {"doctor cooling", [](BoosterHandler& h) { h.SetBoosterUnlockFlag(BoosterType::Doctor_Time_Booster, false); },
         false, true, true, true},
        {"bus out", [](BoosterHandler& h) { h.SetBoosterUnlockFlag(BoosterType::Bus_of_Patients, false); },
         true, true, false, true},
        {"investor lined up", [](BoosterHandler& h) { h.AddIntoLineupBooster(BoosterType::Investor); },
         true, true, true, false},
        {"bus and investor never run", [](BoosterHandler& h) {
             // The running flag holds back the doctor's offer but not these two. The bus is held
             // back by its unlock flag and the investor by the line-up, as the two rows above
             // show.
             h.SetBoosterFlag(BoosterType::Bus_of_Patients, true);
             h.SetBoosterFlag(BoosterType::Investor, true);
         }, true, true, true, true},
    };
    for (const Case& c : cases) {
        BoosterHandler h;
        c.prepare(h);
        EXPECT_EQ(h.CanAddDoctorBooster(), c.doctor) << c.what;
        EXPECT_EQ(h.CanAddCashierTimeBooster(), c.cashier) << c.what;
        EXPECT_EQ(h.CanAddBusPatientBooster(), c.bus) << c.what;
        EXPECT_EQ(h.CanAddInvestorBooster(), c.investor) << c.what;
    }
    // The booster is made running first and lined up second, so that clearing the running flag has
    // a line-up entry to remove. Both states can hold at once.
    BoosterHandler h;
    h.SetBoosterFlag(BoosterType::Doctor_Time_Booster, true);
    h.AddIntoLineupBooster(BoosterType::Doctor_Time_Booster);
    h.SetBoosterFlag(BoosterType::Doctor_Time_Booster, false);  // also leaves the line-up
    EXPECT_FALSE(h.IsBoosterRunning(BoosterType::Doctor_Time_Booster));
    EXPECT_TRUE(h.LineUpBooster().empty());
}

TEST_F(BoostersTest, AnOfferShowsOneIconAndOneTimerAndExpiresIntoACoolDown) {
    Offer(BoosterType::Doctor_Time_Booster);
    // The repeat must change nothing: one icon in the list, not two.
    Offer(BoosterType::Doctor_Time_Booster);
    ASSERT_EQ(hud->UiBoostersList().size(), 1u);
    EXPECT_TRUE(hud->HasStandbyTimer(BoosterType::Doctor_Time_Booster));
    const double life = Controller()->BoosterTuning().BoosterLifeTimeInSec();
    // The two waits close in on the expiry from both sides: one second before the end the icon is
    // still there, half a second after it the icon is gone. The length comes from the tuning, so
    // changed data doesn't break the test.
    RunSeconds(life - 1);
    EXPECT_EQ(hud->UiBoostersList().size(), 1u);
    RunSeconds(1.5);
    EXPECT_TRUE(hud->UiBoostersList().empty());
    EXPECT_EQ(host->Tallies().boosters[BoosterType::Doctor_Time_Booster].expired, 1);
    EXPECT_FALSE(
        Game()->Session().CanAddBooster(BoosterType::Doctor_Time_Booster));  // cooling down
    // An offer made during the cool-down is dropped, not kept for later. Had it been lined up, the
    // booster could not be offered again at the end of the test either.
    Offer(BoosterType::Doctor_Time_Booster);
    EXPECT_TRUE(hud->UiBoostersList().empty());
    RunSeconds(Controller()->BoosterTuning().BoosterWaitInSec() + 0.5);
    EXPECT_TRUE(Game()->Session().CanAddBooster(BoosterType::Doctor_Time_Booster));
}

TEST_F(BoostersTest, OffersWhileAScreenIsOpenAreLinedUpAndExpiriesWaitForTheHud) {
    Offer(BoosterType::Cashier_Time_Booster);
    // Opening another screen hides the HUD. From here on a new offer goes to the handler's
    // line-up, and an offer that runs out is noted in the holder's timeout list instead of being
    // removed at once.
    holder->ShowUi(UiType::Ad_Campaign, false, true, false, false);
    ASSERT_FALSE(hud->gameObject()->activeSelf());
    Offer(BoosterType::Bus_of_Patients);
    EXPECT_EQ(Handler().LineUpBooster().size(), 1u);
    RunSeconds(31);  // the cashier offer's life ends while the HUD is hidden
    EXPECT_EQ(holder->TimeoutBoosterList().size(), 1u);
    // Written as an either-or: the booster may be offered again only if its old icon is still on
    // the HUD. What must not happen is an open offer with no icon behind it.
    EXPECT_TRUE(Game()->Session().CanAddBooster(BoosterType::Cashier_Time_Booster) == false ||
                hud->OfferOf(BoosterType::Cashier_Time_Booster) != nullptr);
    // Showing the HUD works off both lists: the expired cashier offer loses its icon and starts
    // its cool-down, and the lined-up bus gets an icon. Both lists must be empty afterwards.
    holder->ShowUi(UiType::HUD, false, false, false, false);
    RunSeconds(0.1);
    EXPECT_EQ(hud->OfferOf(BoosterType::Cashier_Time_Booster), nullptr);
    EXPECT_NE(hud->OfferOf(BoosterType::Bus_of_Patients), nullptr);  // the lined-up one
    EXPECT_TRUE(Handler().LineUpBooster().empty());
    EXPECT_TRUE(holder->TimeoutBoosterList().empty());
    EXPECT_FALSE(Game()->Session().CanAddBooster(BoosterType::Cashier_Time_Booster));
}

// The offer's popup shows the texts of the game's designer data as loaded at start.
TEST_F(BoostersTest, TheOfferShowsTheTextsOfTheLoadedDesignerData) {
    // The title is changed in the live catalogue through references, after the boot and before the
    // offer. A popup with texts of its own, or with a copy taken at boot, would still show the old
    // one.
    auto& tuning = *Controller()->MutableCatalogue()->boostersTypeContainer;
    for (auto& c : tuning.boosterPopupContentList)
        if (c.boosterType == BoosterType::Doctor_Time_Booster) c.title = "Doctor Dash";
    Offer(BoosterType::Doctor_Time_Booster);
    PopupTimeBooster* popup = TapOffer(BoosterType::Doctor_Time_Booster);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Title(), "Doctor Dash");
}

TEST_F(BoostersTest, TakingTheDoctorBoosterShowsAMinuteChipAndSpeedsTheDoctorsUp) {
    Offer(BoosterType::Doctor_Time_Booster);
    PopupTimeBooster* popup = TapOffer(BoosterType::Doctor_Time_Booster);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Title(), "Doctor Rush");
    EXPECT_EQ(popup->SpeedUpText(), "Treatment: 1 sec");
    EXPECT_TRUE(Management::Services::Analytics::SentEvents().back() == "BOOSTER_POPUP_CLICK");
    Offer(BoosterType::Cashier_Time_Booster);  // arrives while the popup is open
    ASSERT_NE(hud->OfferOf(BoosterType::Cashier_Time_Booster), nullptr);
    // While a popup is open the other offers still arrive but can't be tapped, so two popups never
    // compete. Closing the popup makes them tappable again, as checked after the press.
    EXPECT_FALSE(hud->OfferOf(BoosterType::Cashier_Time_Booster)->Interactable());
    Press(popup->BtnGet());
    EXPECT_EQ(hud->OpenBoosterPopup(), nullptr);
    EXPECT_TRUE(hud->OfferOf(BoosterType::Cashier_Time_Booster)->Interactable());
    EXPECT_EQ(hud->OfferOf(BoosterType::Doctor_Time_Booster), nullptr);
    EXPECT_TRUE(Game()->Session().IsDoctorTimeBoosterRunning());
    ASSERT_EQ(Chips(), 1);
    // Press has already run 0.1 seconds, so 59.9 are left and the chip still reads a full minute:
    // a second that has begun is shown whole. Thirty seconds later 29.9 are left and it reads
    // 00:30.
    EXPECT_EQ(Chip()->TimerText(), "01:00");
    auto* ent = building->GetDepartment(Management::Hospital::DepartmentType::ENT);
    ASSERT_FALSE(ent->doctorList.empty());
    // The booster sets the treatment time to exactly one second, the figure the popup promised.
    // After it ends the same doctor must take longer again, which shows the speed-up isn't left
    // behind.
    EXPECT_FLOAT_EQ(ent->doctorList.front()->GetWorkTime(true), 1.f);
    RunSeconds(30);
    EXPECT_EQ(Chip()->TimerText(), "00:30");
    // Brings the total to 61.1 seconds, just past the minute the booster lasts.
    RunSeconds(31);
    EXPECT_EQ(Chips(), 0);
    EXPECT_FALSE(Game()->Session().IsDoctorTimeBoosterRunning());
    EXPECT_GT(ent->doctorList.front()->GetWorkTime(true), 1.f);
    EXPECT_FALSE(
        Game()->Session().CanAddBooster(BoosterType::Doctor_Time_Booster));  // its cool-down
    EXPECT_EQ(host->Tallies().boosters[BoosterType::Doctor_Time_Booster].taken, 1);
}

TEST_F(BoostersTest, DecliningStartsTheCoolDownAndIsReported) {
    Offer(BoosterType::Cashier_Time_Booster);
    PopupTimeBooster* popup = TapOffer(BoosterType::Cashier_Time_Booster);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Title(), "Express Checkout");
    Press(popup->BtnDecline());
    EXPECT_FALSE(Game()->Session().IsCashierTimeBoosterRunning());
    EXPECT_FALSE(Game()->Session().CanAddBooster(BoosterType::Cashier_Time_Booster));
    EXPECT_EQ(Management::Services::Analytics::SentEvents().back(), "BOOSTER_POPUP_AD_VIEW_REJECT");
    EXPECT_EQ(host->Tallies().boosters[BoosterType::Cashier_Time_Booster].declined, 1);
    // Declining must also stop the offer's standby timer. If it ran on, the same offer could later
    // expire as well and be counted both as declined and as expired.
    EXPECT_FALSE(hud->HasStandbyTimer(BoosterType::Cashier_Time_Booster));
}

TEST_F(BoostersTest, TakingTheBusSendsItAndLocksTheOfferUntilItSetsOff) {
    Offer(BoosterType::Bus_of_Patients);
    Press(TapOffer(BoosterType::Bus_of_Patients)->BtnGet());
    ASSERT_FALSE(Game()->Session().Fleet().BusPoolList().empty());
    EXPECT_TRUE(host->Flags().IS_BUS_IN_THE_SCENE);
    EXPECT_FALSE(Game()->Session().CanAddBooster(BoosterType::Bus_of_Patients));
    // Taking a booster is booked as a purchase. Reading with at() throws when the entry is
    // missing, whereas operator[] would quietly create a zero.
    EXPECT_EQ(Game()->Session().Wallet().GetLedger().purchases.at(
                  Management::Economy::PurchaseKind::BOOSTER),
              1);
}

// Two games in one program, one after the other with a host each, keep their own run's flags
// and tallies: the second starts from none of the first's, and its play changes none of them.
TEST_F(BoostersTest, ASecondGameInTheProgramKeepsItsOwnFlagsAndTallies) {
    using Management::GameHost;
    // The host is const, so operator[] on the map isn't available. A booster the run has not
    // touched has no entry and reads as zero counts, which the second game's rows rely on.
    auto counts = [](const GameHost& h, BoosterType t) {
        const auto it = h.Tallies().boosters.find(t);
        return it != h.Tallies().boosters.end() ? it->second : Management::RunTallies::Counts{};
    };
    // Runs the take as a purchase without going through the screen. Game() is looked up at each
    // call, so the same lambda acts on whichever host is current, first or second.
    auto takeCampaign = [this] {
        Management::Economy::TakeAdCampaign take(Game()->Session(), 1, 2);
        ASSERT_TRUE(Game()->Session().Purchases().Run(take).CanBuy());
    };
    struct Row {
        const char* name;
        // A std::function and not a plain pointer, because most rows capture `counts`. The host is
        // a parameter so that the same rows can be read from both games.
        std::function<int(const GameHost&)> read;
        int inTheFirst;  // what the first game's play left
    };
    const Row rows[] = {
        {"bus offers",
         [&](const GameHost& h) { return counts(h, BoosterType::Bus_of_Patients).offered; }, 1},
        {"bus takes",
         [&](const GameHost& h) { return counts(h, BoosterType::Bus_of_Patients).taken; }, 1},
        {"doctor declines",
         [&](const GameHost& h) {
             return counts(h, BoosterType::Doctor_Time_Booster).declined;
         },
         1},
        {"campaign takes", [](const GameHost& h) { return h.Tallies().campaignTakes; }, 1},
        {"bus in the scene",
         [](const GameHost& h) { return int(h.Flags().IS_BUS_IN_THE_SCENE); }, 1},
    };
    Offer(BoosterType::Bus_of_Patients);
    Press(TapOffer(BoosterType::Bus_of_Patients)->BtnGet());
    Offer(BoosterType::Doctor_Time_Booster);
    Press(TapOffer(BoosterType::Doctor_Time_Booster)->BtnDecline());
    takeCampaign();
    for (const Row& r : rows) EXPECT_EQ(r.read(*host), r.inTheFirst) << r.name;

    host->Shutdown();
    // Moving the host out keeps the first game's object alive after its shutdown, so its tallies
    // can still be compared, and leaves `host` empty for Boot to fill. `hud` and `building` still
    // refer to the first game from here on.
    const std::unique_ptr<GameHost> first = std::move(host);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
    // Read before the second game has played anything, so a count other than zero could only have
    // come from the first.
    for (const Row& r : rows) EXPECT_EQ(r.read(*host), 0) << r.name;
    takeCampaign();
    EXPECT_EQ(host->Tallies().campaignTakes, 1);
    EXPECT_EQ(first->Tallies().campaignTakes, 1);
    EXPECT_EQ(counts(*first, BoosterType::Bus_of_Patients).taken, 1);
}

TEST_F(BoostersTest, AReloadWhileTheBusIsOutDoesNotSendLaterCarsByTheBusExit) {
    Game()->Session().Fleet().ActivateBusOfPatientsBooster();
    ASSERT_TRUE(host->Flags().IS_BUS_IN_THE_SCENE);
    Game()->StartRoutine(Game()->RelaodScene());
    // The substate alone would be true at once, because the old scene is already in it. The
    // emptied bus pool tells that the reload has really happened. Game() can be null in between,
    // hence the check before it is used.
    ASSERT_TRUE(RunUntil([&] {
        auto* gm = Game();
        return gm && gm->Session().Fleet().BusPoolList().empty() &&
               InSubState(Arch::Core::SubStates::IngameInit);
    }, 30));
    EXPECT_FALSE(host->Flags().IS_BUS_IN_THE_SCENE);
    auto* spawner = Controller()->CarSpawner();
    std::set<Engine::Transform*> exits;
    // Collects the distinct exits over many random draws; a flag left set would narrow the choice
    // and the set would stay too small. Sixty draws make a miss by chance negligible: with four
    // equally likely exits it is about one in eight million.
    for (int i = 0; i < 60; ++i) exits.insert(spawner->GetRandomExitPoint());
    EXPECT_EQ(exits.size(), spawner->exitPoints.size());
}

TEST_F(BoostersTest, TheInvestorLandsDancesAndATapOnTheFigurePaysTheReward) {
    auto& tuning = *Controller()->MutableCatalogue()->boostersTypeContainer;
    // Takes the chance out of the reward: no gems, and a percentage drawn from 55 up to but not
    // including 56, so it is 55 each time and the payment can be computed exactly below.
    tuning.investorGemsRewardProbability = 0;
    tuning.minInvestorPaymentForDepartmentInPer = 55;
    tuning.maxInvestorPaymentForDepartmentInPer = 56;
    LandInvestor();
    auto* anim = building->investorAnimator;
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->CurrentClip(), "HelicoptorIncomingAnimation");
    ASSERT_NE(building->investorGuy, nullptr);
    RunSeconds(0.1);
    const std::string dance =
        building->investorGuy->GetComponent<Management::Hospital::InvestorGuy>()->CurrentDance();
    // The dance is picked at random, so either name is right.
    EXPECT_TRUE(dance == "Dance1" || dance == "Dance2") << dance;
    ASSERT_NE(hud->OfferOf(BoosterType::Investor), nullptr);
    EXPECT_EQ(Game()->Session().InvestorVisits(), 1);
    RunSeconds(3);
    EXPECT_GE(building->investorVFXhandler->BurstsPlayed(), 2);  // money keeps popping
    hud->CbOnInvestorBoosterClickedFromHospital();  // the tap on the figure
    PopupTimeBooster* popup = hud->OpenBoosterPopup();
    ASSERT_NE(popup, nullptr);
    // The reward is a minute's income plus 55 percent of it, rounded down: an income of 100 a
    // minute gives 155. It is worked out while the popup is open, so that it rests on the same
    // income as the popup's text.
    const LargeNumber expected(std::floor(
        (Game()->Session().IncomePerMin() + Game()->Session().IncomePerMin() * 0.55).ToDouble()));
    EXPECT_EQ(popup->SpeedUpText(), "Reward: " + Management::LargeNumberUtils::ToMesureString(expected, true));
    // Read immediately before the press, since patients also pay while the game runs and an
    // earlier reading would no longer match.
    const LargeNumber before = Game()->Session().Wallet().Cash();
    Press(popup->BtnGet());
    EXPECT_EQ(Game()->Session().Wallet().Cash(), before + expected);
    EXPECT_EQ(Game()->Session().Wallet().GetLedger().earned.at(MoneySource::INVESTOR), expected);
    EXPECT_FALSE(building->investorVFXhandler->IsBoosterActive());
    EXPECT_EQ(building->investorGuy, nullptr);
    EXPECT_EQ(anim->CurrentClip(), "HelicoptorGoingBackAnimation");
    EXPECT_TRUE(Game()->Session().UpdateInvestorBoosterTimer());
    hud->CbOnInvestorBoosterClickedFromHospital();  // gone: nothing opens
    EXPECT_EQ(hud->OpenBoosterPopup(), nullptr);
}

// The investor waits on the helipad, often out of view: his offer carries a bubble on the HUD;
// the other offers keep their plain icon.
TEST_F(BoostersTest, TheWaitingInvestorIsAnnouncedOnTheHud) {
    Offer(BoosterType::Doctor_Time_Booster);
    ASSERT_NE(hud->OfferOf(BoosterType::Doctor_Time_Booster), nullptr);
    EXPECT_EQ(hud->OfferOf(BoosterType::Doctor_Time_Booster)->Caption(), "");
    LandInvestor();
    // The landing is awaited through the effects in the hospital, so the HUD gets two more frames
    // to show its offer.
    Frames(2);
    auto* offer = hud->OfferOf(BoosterType::Investor);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Caption(), "An investor is waiting! Tap for a reward");
    EXPECT_EQ(offer->Caption(), Management::UI::UiBooster::CaptionFor(BoosterType::Investor));
    for (BoosterType t : {BoosterType::Doctor_Time_Booster, BoosterType::Bus_of_Patients})
        EXPECT_EQ(Management::UI::UiBooster::CaptionFor(t), "") << Engine::EnumName(t);
}

TEST_F(BoostersTest, ATapOnTheInvestorInTheWorldOpensItsOfferOnlyWhileItIsThere) {
    using Management::GestureInput;
    using Management::InputRouter;
    FreshScreenAndInput();
    // Each step first starts a new input frame and then moves the game on, so a pointer event sent
    // before the call is handled within it.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            GestureInput::Main().BeginFrame();
            host->Step(16667);
        }
    };
    // Aims one unit above the investor's spot, at the figure and not the ground, and turns that
    // point into screen coordinates through the main camera. Press and release fall in separate
    // frames, as a real tap's do. The position is worked out at each call, so a moved camera does
    // no harm.
    auto tapInvestor = [&] {
        Engine::Vector3 w = building->investorVFXhandler->transform().position() + Engine::Vector3{0, 1, 0};
        Engine::Vector3 at3 = Management::OrthoCamera::Main()->WorldToScreenPoint(w);
        const Engine::Vector2 at{at3.x, at3.y};
        InputRouter::Main().PointerDown(GestureInput::kMouse, at);
        frames(1);
        InputRouter::Main().PointerUp(GestureInput::kMouse, at);
        frames(1);
    };
    tapInvestor();  // nobody there yet
    EXPECT_EQ(hud->OpenBoosterPopup(), nullptr);
    LandInvestor();
    frames(30);  // past the one-frame touch block and the tap time
    tapInvestor();
    ASSERT_NE(hud->OpenBoosterPopup(), nullptr);
    EXPECT_EQ(hud->OpenBoosterPopup()->GetBoosterType(), BoosterType::Investor);
    // The gesture input is shared by the whole program, so its state is cleared here and not
    // handed on to the next test.
    GestureInput::Main().Reset();
}

TEST_F(BoostersTest, AnInvestorDeclinedOrIgnoredLeavesWithoutPaying) {
    // Both ways of losing the reward are tried one after the other in the same game, so the second
    // round also shows that an investor can land again after being declined.
    for (bool decline : {true, false}) {
        LandInvestor();
        const LargeNumber cash = Game()->Session().Wallet().Cash();
        const int gems = Game()->Session().Wallet().Gems();
        if (decline) {
            Press(TapOffer(BoosterType::Investor)->BtnDecline());
        } else {
            RunSeconds(Controller()->BoosterTuning().BoosterLifeTimeInSec() + 1);
        }
        EXPECT_FALSE(building->investorVFXhandler->IsBoosterActive()) << decline;
        EXPECT_EQ(building->investorGuy, nullptr) << decline;
        EXPECT_TRUE(Game()->Session().UpdateInvestorBoosterTimer()) << decline;
        EXPECT_EQ(Game()->Session().Wallet().Gems(), gems) << decline;
        // The exact check: the ledger must have no investor entry at all, not even one of zero.
        EXPECT_EQ(Game()->Session().Wallet().GetLedger().earned.count(MoneySource::INVESTOR), 0u)
            << decline;
        // Cash can't be compared for equality because patients keep paying during the wait. Two
        // minutes' income is a generous upper limit for that.
        EXPECT_LE(Game()->Session().Wallet().Cash(),
                  cash + Game()->Session().IncomePerMin() * 2.0);  // only the patients' pay
        RunSeconds(6);  // the helicopter flies off
    }
}

TEST_F(BoostersTest, AboutFifteenInAHundredInvestorRewardsAreGems) {
    int gems = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        auto r = Game()->Session().GetInvestorAmount();
        // Draws rewards directly, with no investor landed. A reward is either gems or cash, so a
        // gem reward must have an amount of zero.
        if (r.diamondReward != 0) {
            ++gems;
            EXPECT_GE(r.diamondReward, 10);
            EXPECT_LE(r.diamondReward, 14);
            EXPECT_TRUE(r.amount.IsZero());
        }
    }
    // About 600 of the 4000 draws should be gems, and 500 to 700 are accepted. The spread by
    // chance is some 23 draws, so a right probability practically never fails here.
    EXPECT_NEAR(gems / double(draws), 0.15, 0.025);
}

TEST_F(BoostersTest, TheInvestorIsInvitedEveryPeriodAndTheCountWaitsWhileItIsHere) {
    auto& tuning = Controller()->BoosterTuning();
    ASSERT_TRUE(Game()->Session().IsBoosterUpdateRunning());
    ASSERT_TRUE(RunUntil([&] { return Game()->Session().InvestorVisits() == 1; },
                         tuning.ShowInvestorBoosterEveryInSec() + 10));
    // While it waits for its answer no second visit starts.
    RunSeconds(tuning.BoosterLifeTimeInSec() - 1);
    EXPECT_EQ(Game()->Session().InvestorVisits(), 1);
    // True means the unanswered visit has run out and the count goes on. The wait above stopped a
    // second short of the offer's life, so five seconds are plenty.
    ASSERT_TRUE(RunUntil([&] { return Game()->Session().UpdateInvestorBoosterTimer(); }, 5));
    const double left = Engine::Time::TimeSeconds();
    ASSERT_TRUE(RunUntil([&] { return Game()->Session().InvestorVisits() == 2; },
                         tuning.ShowInvestorBoosterEveryInSec() + 10));
    // Measured from the departure and not from the landing: the second visit comes a whole period,
    // plus about five seconds, after the first one ended. A count that ran on during the visit
    // would bring it too early.
    EXPECT_NEAR(Engine::Time::TimeSeconds() - left, tuning.ShowInvestorBoosterEveryInSec() + 5, 1.5);
}

}  // namespace

#include "game/bot/PlayerBot.h"
#include "sim/actions/BoosterPurchases.h"

namespace {

// The player bot of --autoplay takes what a sensible player takes, by taps alone.
TEST_F(BoostersTest, TheAutoplayBotTakesEveryBoosterTheInvestorAndTheCampaignByTaps) {
    FreshScreenAndInput();
    Management::Bot::PlayerBot::Options o;
    o.takeShortTermOffers = true;
    Management::Bot::PlayerBot bot(o);
    // The bot acts before the input frame starts, so its taps are handled in the same frame. The
    // callback holds a reference to the local `bot`, which is why it is removed at the end: the
    // host outlives the bot.
    host->SetBeforeFrame([&bot] {
        bot.Tick();
        Management::GestureInput::Main().BeginFrame();
    });
    const int takesBefore = host->Tallies().campaignTakes;
    Offer(BoosterType::Doctor_Time_Booster);
    Offer(BoosterType::Bus_of_Patients);
    LandInvestor();
    RunSeconds(20);
    for (BoosterType t : {BoosterType::Doctor_Time_Booster, BoosterType::Bus_of_Patients,
                          BoosterType::Investor})
        EXPECT_EQ(host->Tallies().boosters[t].taken, 1) << Engine::EnumName(t);
    EXPECT_GT(host->Tallies().campaignTakes, takesBefore);
    EXPECT_TRUE(Game()->Session().IsAdCampaignRunning());
    // Each of the three boosters needs at least a tap to open it and one to take it, which makes
    // six; the campaign has to add more.
    EXPECT_GT(bot.Taps(), 6);
    host->SetBeforeFrame(nullptr);
    Management::GestureInput::Main().Reset();
}

}  // namespace
