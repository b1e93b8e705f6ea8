// Mega upgrades in the real game with no window: the HUD button opens the list, a level is
// bought for gems by tapping its row's button at the price the row shows, and each level
// changes the number its rule owns (walking pace, cashiers, the pharmacy coin, family patients,
// bus passengers, staff and clinic prices). Levels are saved, and a game saved before there
// were mega upgrades still loads with every level at 0.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "GameBootFixture.h"
#include "data/MegaUpgradeDataContainer.h"
#include "platform/UIButton.h"
#include "platform/UIEventSystem.h"
#include "platform/UILayout.h"
#include "platform/UIRect.h"
#include "platform/UIScreen.h"
#include "services/Analytics.h"
#include "sim/actions/DepartmentPurchases.h"
#include "sim/actions/MegaUpgradePurchases.h"
#include "sim/actions/ReceptionPurchases.h"
#include "sim/ledger/Wallet.h"
#include "sim/hospital/Cashier.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/PaymentDepartment.h"
#include "sim/hospital/PharmacyDepartment.h"
#include "sim/hospital/patients/HumanPatient.h"
#include "sim/vehicles/Bus.h"
#include "sim/vehicles/Car.h"
#include "sim/vehicles/CarBase.h"
#include "view/input/GestureInput.h"
#include "view/input/InputRouter.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UI_MegaUpgrade.h"
#include "view/ui/Ui_Department.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"
#include "persistence/MegaUpgradeSaveModel.h"
#include "persistence/PlayerGameConfig.h"

using Engine::Vector2;
using Management::GestureInput;
using Management::InputRouter;
using Management::Economy::BuyMegaUpgrade;
using Management::Economy::MoneySource;
using Management::Economy::PurchaseKind;
using Management::Hospital::DepartmentType;
using Management::Scriptable::MegaUpgradeDataContainer;
using Management::Scriptable::MegaUpgradeTypes;
using Management::UI::UI_MegaUpgrade;
using Management::UI::UIMegaUpgradePanel;
using Management::UI::UiType;

namespace {

// Fixture for the mega upgrade tests. SetUp only prepares input and paths; each test boots the
// game itself through Play, so one test can boot, destroy the host and boot again on the same save
// directory.
class MegaUpgradeTest : public GameBootTest {
  protected:
    void SetUp() override {
        GameBootTest::SetUp();
        // The screen size, the gestures and the event system are process-wide, so they are set or
        // cleared here. A size or a half-finished touch left by another test would move the points
        // that Click hits.
        Engine::UIScreen::SetSize(1280, 720);
        GestureInput::Main().Reset();
        Engine::UIEventSystem::Get().Reset();
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
    }
    // Boots up to the running hospital, then looks up the UI. Every other helper needs this first.
    // The 30 extra frames let the game settle before anything is clicked.
    void Play() {
        Boot();
        ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
        Frames(30);
        holder = host->FindUiHolder();
        screen = holder->GetUI<UI_MegaUpgrade>(UiType::Mega_Upgrade);
        ASSERT_NE(screen, nullptr);
    }
    // Goes in through the HUD's button as a player does, so the HUD must be the screen in front.
    // The active UI switches with the click itself; the frames afterwards are for the animation,
    // so that the rows stand still when clicked.
    void Open() {
        auto* hud = holder->GetUI<Management::UI::UiHUD>(UiType::HUD);
        ASSERT_NE(hud, nullptr);
        Engine::GameObject* button = hud->gameObject()->Find("BtnMegaUpgrade");
        ASSERT_NE(button, nullptr);
        Click(CenterOf(button));
        ASSERT_EQ(holder->CurrActiveUI(), UiType::Mega_Upgrade);
        Frames(40);  // the open animation
    }
    // Paid in through the wallet with a source, so the ledger knows of these gems and its expected
    // balance still agrees with the real one.
    void GiveGems(int gems) { Game()->Session().Wallet().EarnGems(gems, MoneySource::REWARD); }
    int Level(MegaUpgradeTypes t) { return Game()->Session().GetMegaUpgradeLevelByType(t); }
    // Raises the saved level step by step without gems, prices or purchase rules, so a test can
    // even go past the top level. It only climbs: asking for 2 when the level is 3 changes
    // nothing. To go back down, the tests put in a blank save model.
    void SetLevel(MegaUpgradeTypes t, int level) {
        auto& saved = Game()->Session().MasterLoader().MegaUpgradeSaveModel();
        while (saved.GetLevel(t) < level) saved.UpdateLevel(t);
    }
    Management::Hospital::HospitalBuilding* Building() {
        return Controller()->HospitalManager()->GetHospitalBuilding();
    }

    // Both pointers lead into the booted game and are filled by Play. After host.reset() they must
    // not be used until Play has run again.
    Management::UI::UiHolder* holder = nullptr;
    UI_MegaUpgrade* screen = nullptr;
};

// Makes one catalogue entry for a test's own data. The list holds one price per level, indexed by
// the level already owned: with {10, 25, 60}, level 0 pays 10, level 2 pays 60 and level 3 is the
// top. The value is the percentage each level adds.
MegaUpgradeDataContainer::MegaUpgradeData Entry(MegaUpgradeTypes type, float value,
                                                std::vector<int32_t> prices) {
    MegaUpgradeDataContainer::MegaUpgradeData d;
    d.title = Engine::EnumName(type);
    d.upgradeTypes = type;
    d.value = value;
    d.levelPricingArr = std::move(prices);
    return d;
}

TEST_F(MegaUpgradeTest, TheScreenListsEveryUpgradeForSaleFirstAndSellsALevelAtItsShownPrice) {
    Play();
    GiveGems(100);
    // Cleared before the screen opens, so the exact comparison of sent events further down also
    // shows that opening the screen reports nothing.
    Management::Services::Analytics::ClearSent();
    Open();
    const auto& rows = screen->Rows();
    // 22 upgrades for sale plus 4 that are not. The row order matters here, as the checks below
    // tell the two groups apart by index alone.
    ASSERT_EQ(rows.size(), 26u);
    // Active rows first, then the four not for sale, greyed and untappable.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->IsInactive(), i >= 22) << i;
    for (size_t i = 22; i < rows.size(); ++i) EXPECT_FALSE(rows[i]->BtnBuy()->interactable());

    UIMegaUpgradePanel* pace = screen->RowOf(MegaUpgradeTypes::COMPULSIVE_PATIENTS);
    ASSERT_NE(pace, nullptr);
    EXPECT_EQ(pace->LevelText(), "0");
    EXPECT_EQ(pace->PercentageText(), "0%");
    // The expected price comes from the purchase rule, so retuned data does not break this check.
    // Query only quotes and pays nothing. It is asked before the click because the quote moves
    // with the level.
    const auto quoted = BuyMegaUpgrade(Game()->Session(), MegaUpgradeTypes::COMPULSIVE_PATIENTS)
                            .Query(Game()->Session().Wallet());
    EXPECT_EQ(pace->PriceText(), std::to_string(quoted.gems));

    const int gemsBefore = Game()->Session().Wallet().Gems();
    const int savesBefore = Game()->Session().MasterLoader().PlayerGameConfig().SaveAttempt();
    // The click lands on the drawn centre of the button, so layout, hit testing and the button's
    // handler all take part in the purchase.
    Click(CenterOf(pace->BtnBuy()->gameObject()));
    EXPECT_EQ(Level(MegaUpgradeTypes::COMPULSIVE_PATIENTS), 1);
    EXPECT_EQ(Game()->Session().Wallet().Gems(), gemsBefore - quoted.gems);
    EXPECT_EQ(Game()->Session().Wallet().GetLedger().gemsSpent.at(PurchaseKind::MEGA_UPGRADE),
              quoted.gems);
    // The balance worked out from the ledger's entries must equal the gems in the wallet; a
    // payment that skipped the ledger would show up here.
    EXPECT_EQ(Game()->Session().Wallet().GetLedger().ExpectedGems(),
              Game()->Session().Wallet().Gems());
    EXPECT_EQ(pace->LevelText(), "1");
    EXPECT_EQ(pace->PercentageText(), "5%");
    // The bar does not follow the percentage: one level reads 5% but fills a fifth of the bar.
    EXPECT_NEAR(pace->BarValue(), 0.2f, 1e-6f);
    EXPECT_EQ(pace->PriceText(), "20");
    EXPECT_EQ(Management::Services::Analytics::SentEvents(),
              std::vector<std::string>{"MEGA_UPGRADE_UPDATE"});
    // SentEvents gives only the names, so the parameters are read from the file the service
    // writes. The level reported is the one just reached, 1, not the one it was bought from.
    std::ifstream file(Management::Services::Analytics::FilePath());
    std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("\"mega upgrade type\":\"COMPULSIVE_PATIENTS\""), std::string::npos) << all;
    EXPECT_NE(all.find("\"Level\":\"1\""), std::string::npos);


    // Short of gems every buy button goes grey; nothing is saved until the screen closes.
    Game()->Session().Wallet().PayGems(Game()->Session().Wallet().Gems(),
                                       PurchaseKind::MEGA_UPGRADE);
    // The gems were paid straight from the wallet, not through a row, so the buttons are refreshed
    // by hand before they are read.
    screen->UpdateAllButtons();
    for (auto* row : rows) EXPECT_FALSE(row->BtnBuy()->interactable());
    EXPECT_EQ(Game()->Session().MasterLoader().PlayerGameConfig().SaveAttempt(), savesBefore);
    Back();
    EXPECT_NE(holder->CurrActiveUI(), UiType::Mega_Upgrade);
    const auto saved = ReadLocal();
    ASSERT_TRUE(saved.has_value());
    // The loaded save is held as const, and the cast lets the model's accessor be called on it.
    // Nothing is written through it.
    EXPECT_EQ(const_cast<Management::SaveLoad::MasterLoader&>(*saved)
                  .MegaUpgradeSaveModel()
                  .CompulsivePatientsLevel(),
              1);
}

// Runs the rules on a small catalogue of its own, so that every price and percentage can be worked
// out by hand: a normal upgrade, one with six cheap levels, one marked inactive, and others left
// out altogether.
TEST_F(MegaUpgradeTest, PricesRunOutAtTheTopLevelAndPercentagesAddUp) {
    Play();
    MegaUpgradeDataContainer data;
    data.megaUpgradeDataArr.push_back(Entry(MegaUpgradeTypes::ENT_RnD, 10, {10, 25, 60}));
    data.megaUpgradeDataArr.push_back(Entry(MegaUpgradeTypes::DENTAL_RnD, 10, {1, 1, 1, 1, 1, 1}));
    data.megaUpgradeDataArr.push_back(Entry(MegaUpgradeTypes::NURSING_RnD, 10, {1}));
    data.megaUpgradeDataArr.back().isInactive = true;
    // The session gets a pointer to the local catalogue, which therefore has to stay alive until
    // the session is given nullptr at the end of the test.
    Game()->Session().UseMegaUpgradeData(&data);
    GiveGems(1000);

    auto quote = [&](MegaUpgradeTypes t) {
        return BuyMegaUpgrade(Game()->Session(), t).Query(Game()->Session().Wallet());
    };
    EXPECT_EQ(quote(MegaUpgradeTypes::ENT_RnD).gems, 10);
    // Two levels owned makes the third price, 60, the next and last one. Buying it reaches the
    // top.
    SetLevel(MegaUpgradeTypes::ENT_RnD, 2);
    EXPECT_EQ(quote(MegaUpgradeTypes::ENT_RnD).gems, 60);
    BuyMegaUpgrade buy(Game()->Session(), MegaUpgradeTypes::ENT_RnD);
    EXPECT_TRUE(Game()->Session().Purchases().Run(buy).CanBuy());
    EXPECT_EQ(quote(MegaUpgradeTypes::ENT_RnD).whyNot, "MAX");
    // The same purchase object is run twice. The first run brought the level to 3, so the second
    // must be judged afresh and refused, leaving the level where it is.
    EXPECT_FALSE(Game()->Session().Purchases().Run(buy).CanBuy());
    EXPECT_EQ(Level(MegaUpgradeTypes::ENT_RnD), 3);
    EXPECT_EQ(quote(MegaUpgradeTypes::NURSING_RnD).whyNot, "not for sale yet");
    // Surgery has no entry in this catalogue. That gives a different answer from an entry that
    // exists but is inactive, like nursing above.
    EXPECT_EQ(quote(MegaUpgradeTypes::SURGERY_RnD).whyNot, "no data for this upgrade");
    // 26 and -1 lie just outside the valid types, 0 to 25. The answer is -1 and not 0, which would
    // mean a known upgrade with no level bought.
    EXPECT_EQ(Game()->Session().GetMegaUpgradeLevelByType(static_cast<MegaUpgradeTypes>(26)), -1);
    EXPECT_EQ(Game()->Session().GetMegaUpgradeLevelByType(static_cast<MegaUpgradeTypes>(-1)), -1);

    // Four levels of 10 make 40%, given as the fraction 0.4. With six prices in the list, level 4
    // is not the top, so the row further down still shows a number and can be bought.
    SetLevel(MegaUpgradeTypes::DENTAL_RnD, 4);
    EXPECT_FLOAT_EQ(Game()->Session().GetMegaUpgradeValueOnPercentage(MegaUpgradeTypes::DENTAL_RnD),
                    0.4f);
    using Pricing = Management::Economy::DepartmentPricing;
    EXPECT_NEAR(Pricing::Discounted(LargeNumber(1000), 0.4f).ToDouble(), 600, 1e-3);
    // A discount above 100% stops at a price of zero; 1000 less 120% must not become -200.
    EXPECT_TRUE(Pricing::Discounted(LargeNumber(1000), 1.2f).IsZero());

    Open();
    UIMegaUpgradePanel* ent = screen->RowOf(MegaUpgradeTypes::ENT_RnD);
    UIMegaUpgradePanel* dental = screen->RowOf(MegaUpgradeTypes::DENTAL_RnD);
    ASSERT_TRUE(ent && dental);
    EXPECT_EQ(ent->PriceText(), "MAX");
    EXPECT_EQ(ent->LevelText(), "MAX");
    EXPECT_EQ(ent->PercentageText(), "MAX");
    EXPECT_FLOAT_EQ(ent->BarValue(), 1.f);
    EXPECT_FALSE(ent->BtnBuy()->interactable());
    EXPECT_EQ(dental->PercentageText(), "40%");
    EXPECT_EQ(dental->LevelText(), "4");
    EXPECT_TRUE(dental->BtnBuy()->interactable());
    EXPECT_EQ(screen->Rows().back()->Type(), MegaUpgradeTypes::NURSING_RnD);
    Back();
    // The catalogue is a local of this test while the game lives on until teardown, so the session
    // has to let go of the pointer first.
    Game()->Session().UseMegaUpgradeData(nullptr);
}

// Whole numbers show no decimal point and fractions no trailing zeros. The fractions used here are
// exact in a float, so rounding plays no part.
TEST(MegaUpgradePercentText, ShowsTheShortestDecimal) {
    const std::pair<float, const char*> cases[] = {
        {0, "0%"}, {40, "40%"}, {12.5f, "12.5%"}, {37.5f, "37.5%"}, {250, "250%"}, {0.25f, "0.25%"}};
    for (auto [v, text] : cases) EXPECT_EQ(UIMegaUpgradePanel::PercentText(v), text) << v;
}

// Each upgrade at a level, read where its number lives, against the same reading at level 0.
struct EffectCase {
    // Printed by SCOPED_TRACE when a case fails. It also carries the sum that leads to the
    // expected number.
    const char* name;
    MegaUpgradeTypes type;
    int level;
    double factor;  // reading at the level = reading at level 0 x factor (or the absolute below)
    // Used in place of the factor when set. It is needed where a level adds or subtracts a fixed
    // amount, and where the reading at level 0 is itself 0: the bus carries 0 extra then, and no
    // factor turns that into 10.
    std::optional<double> absolute;
    // When set, it names an entry in the probes map to read, while type still says which upgrade
    // is raised. It serves to show that a number stays unaffected.
    const char* probe = nullptr;  // another number than the type's own reading
};

// Takes each reading at level 0 and again at the case's level, straight from the object or pricing
// rule that owns the number. The screen and the purchase are left out, so a failure points at the
// rule itself.
TEST_F(MegaUpgradeTest, EachLevelChangesTheNumberItsRuleOwns) {
    Play();
    auto* sc = Controller();
    Management::GameSession& gm = Game()->Session();
    auto* ent = Building()->GetDepartment(DepartmentType::ENT);
    auto* reception = Building()->ConsultationDepartments();
    ASSERT_TRUE(ent && reception);
    // The patient, the car and the bus are made by hand and given the state controller, so the
    // readings do not depend on whom the running game happens to have spawned.
    Engine::GameObject* patientObject = Engine::World::Get().CreateObject("PaceProbe");
    auto* patient = patientObject->AddComponent<Management::Patient::HumanPatient>();
    patient->Initilize(sc);
    Management::Hospital::Cashier* cashier =
        reception->CashierQueueHelperDict().empty() ? nullptr
                                                    : reception->CashierQueueHelperDict()[0].first;
    ASSERT_NE(cashier, nullptr);
    auto* pharmacy = Building()->PharmacyDepartments();
    ASSERT_TRUE(pharmacy && !pharmacy->CashierQueueHelperDict().empty());
    Management::Hospital::Cashier* pharmacyCashier = pharmacy->CashierQueueHelperDict()[0].first;
    ASSERT_NE(pharmacyCashier, nullptr);
    Engine::GameObject* carObject = Engine::World::Get().CreateObject("CarProbe");
    Management::Car::CarBase* car = carObject->AddComponent<Management::Car::Car>();
    car->PlugInStateController(sc);
    Engine::GameObject* busObject = Engine::World::Get().CreateObject("BusProbe");
    auto* bus = busObject->AddComponent<Management::Car::Bus>();
    bus->PlugInStateController(sc);
    Management::Economy::ReceptionShop desk{gm, *reception, Building()};
    using Pricing = Management::Economy::DepartmentPricing;

    // Each entry is a function, not a stored number, so calling it again after the level is raised
    // gives the new reading. They capture locals by reference and are only valid inside this test.
    const std::map<MegaUpgradeTypes, std::function<double()>> reading = {
        {MegaUpgradeTypes::COMPULSIVE_PATIENTS, [&] { return patient->GetMoveTime(); }},
        {MegaUpgradeTypes::ROBOTIC_ATTENDANTS, [&] { return cashier->GetWorkTime(false); }},
        {MegaUpgradeTypes::PHARMACY_RnD,
         [&] {
             return Management::Hospital::PharmacyDepartment::CollectedAmount(
                        LargeNumber(1000), gm.GetMegaUpgradeLevelByType(MegaUpgradeTypes::PHARMACY_RnD),
                        gm.MegaUpgradeValue(MegaUpgradeTypes::PHARMACY_RnD))
                 .ToDouble();
         }},
        {MegaUpgradeTypes::FAMILY_TREATMENT_PACKAGE,
         [&] {
             // The most family members a car lets out over many arrivals.
             int most = 0;
             // A single call may let out fewer than the level allows, so the largest of 400 draws
             // stands for the limit. At level 3 it must be exactly 3: a 4 would break the rule
             // just as a 2 would.
             for (int i = 0; i < 400; ++i) most = std::max(most, car->MultiplePatientSpawnProbability());
             return static_cast<double>(most);
         }},
        {MegaUpgradeTypes::STAFF_BENIFITS,
         [&] {
             // Clinic and reception price their raises separately, and the upgrade covers both.
             // Summing them checks the two at once: the total falls to 0.9 only if each is 10%
             // off.
             return Pricing::SalaryHike(gm, *ent).ToDouble() +
                    Management::Economy::ReceptionPricing::SalaryHike(desk).ToDouble();
         }},
        {MegaUpgradeTypes::RECEPTION_BONUS,
         [&] {
             return Pricing::StaffHire(gm, *ent).ToDouble() +
                    Management::Economy::ReceptionPricing::CashierHire(desk).ToDouble();
         }},
        {MegaUpgradeTypes::ENT_RnD, [&] { return Pricing::NextLevel(gm, *ent, 10, 1.2f).ToDouble(); }},
        {MegaUpgradeTypes::DENTAL_RnD,  // another clinic's research leaves the ENT's price alone
         [&] { return Pricing::NextLevel(gm, *ent, 10, 1.2f).ToDouble(); }},
        {MegaUpgradeTypes::PATIENTS_ON_BUS, [&] { return bus->GetMegaUpgradePatientCount(); }},
    };
    // Readings that do not belong to the upgrade being raised. The pharmacy's cashier works in the
    // same way as the reception's, yet must keep its time whatever the attendants' level.
    const std::map<std::string, std::function<double()>> probes = {
        {"pharmacy cashier", [&] { return pharmacyCashier->GetWorkTime(false); }},
    };
    // The floor cases go past the point where the plain sum would fail: 0.35 - 8 x 0.05 is -0.05,
    // but the walk stops at 0.10; 24 x 5% is 120% off, but the price stops at 0.
    const EffectCase cases[] = {
        {"walk 0.35 - 3 x 0.05", MegaUpgradeTypes::COMPULSIVE_PATIENTS, 3, 0, 0.20},
        {"walk floor", MegaUpgradeTypes::COMPULSIVE_PATIENTS, 8, 0, 0.10},
        {"cashier 2 x 10%", MegaUpgradeTypes::ROBOTIC_ATTENDANTS, 2, 0.8, std::nullopt},
        {"the pharmacy's cashier keeps its time", MegaUpgradeTypes::ROBOTIC_ATTENDANTS, 3, 1.0,
         std::nullopt, "pharmacy cashier"},
        {"pharmacy coin 2 x 20%", MegaUpgradeTypes::PHARMACY_RnD, 2, 1.4, std::nullopt},
        {"family: one more per level", MegaUpgradeTypes::FAMILY_TREATMENT_PACKAGE, 3, 0, 3},
        {"raises 2 x 5%", MegaUpgradeTypes::STAFF_BENIFITS, 2, 0.9, std::nullopt},
        {"hires 3 x 5%", MegaUpgradeTypes::RECEPTION_BONUS, 3, 0.85, std::nullopt},
        {"ENT research 4 x 5%", MegaUpgradeTypes::ENT_RnD, 4, 0.8, std::nullopt},
        {"ENT research past 100%", MegaUpgradeTypes::ENT_RnD, 24, 0, 0},
        {"dental research, ENT price", MegaUpgradeTypes::DENTAL_RnD, 5, 1.0, std::nullopt},
        {"bus: 5 more per level", MegaUpgradeTypes::PATIENTS_ON_BUS, 2, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetLevel cannot lower a level, so a blank model clears what the last case raised.
        // Without it, that level would leak into this case's base reading.
        gm.MasterLoader().SetMegaUpgradeSaveModel({});
        const auto& read = c.probe ? probes.at(c.probe) : reading.at(c.type);
        const double base = read();
        SetLevel(c.type, c.level);
        const double now = read();
        // Fixed results get a fixed tolerance. The others get one relative to the base, as the
        // readings range from fractions of a second to large prices.
        if (c.absolute)
            EXPECT_NEAR(now, *c.absolute, 1e-4);
        else
            EXPECT_NEAR(now, base * c.factor, std::abs(base) * 1e-5);
    }
    // The loop never checks the level 0 reading of the cases with an absolute result. Here it is
    // shown that without levels there are no extra family members and no extra bus passengers.
    gm.MasterLoader().SetMegaUpgradeSaveModel({});
    EXPECT_EQ(reading.at(MegaUpgradeTypes::FAMILY_TREATMENT_PACKAGE)(), 0);
    EXPECT_EQ(reading.at(MegaUpgradeTypes::PATIENTS_ON_BUS)(), 0);
}

TEST_F(MegaUpgradeTest, TheDepartmentPanelShowsTheResearchPriceItCharges) {
    Play();
    auto* ent = Building()->GetDepartment(DepartmentType::ENT);
    ASSERT_NE(ent, nullptr);
    // Three upgrades at three different levels, so a price on the panel that used the wrong
    // upgrade's discount would not match. They are set before the panel opens.
    SetLevel(MegaUpgradeTypes::ENT_RnD, 3);
    SetLevel(MegaUpgradeTypes::RECEPTION_BONUS, 2);
    SetLevel(MegaUpgradeTypes::STAFF_BENIFITS, 4);
    Game()->Session().Wallet().Earn(LargeNumber(1e9), MoneySource::REWARD);
    holder->ShowUiWithDepartmentInfo(UiType::Hospital_Department, ent);
    Frames(40);
    auto* panel = holder->GetUI<Management::UI::Ui_Department>(UiType::Hospital_Department);
    ASSERT_NE(panel, nullptr);
    // The same rules that charge the player are asked for their quotes, so the panel is held to
    // what a press would really cost. Nothing is bought.
    Management::Economy::DepartmentShop shop{Game()->Session(), *ent, Building()};
    const auto& wallet = Game()->Session().Wallet();
    EXPECT_EQ(panel->NewLevelUnlockValue().ToString(),
              Management::Economy::BuyDepartmentLevel(shop, false).Query(wallet).price.ToString());
    EXPECT_EQ(panel->NewStaffHireCost().ToString(),
              Management::Economy::HireDepartmentStaff(shop).Query(wallet).price.ToString());
    EXPECT_EQ(panel->EmployeeSalaryCost().ToString(),
              Management::Economy::RaiseDepartmentSalary(shop).Query(wallet).price.ToString());
    // And the discount is there: 15 % off the level, against the same price without research.
    const LargeNumber paid = panel->NewLevelUnlockValue();
    // The panel's price is kept in a copy first, then all levels are wiped. The clinic itself has
    // not changed, so the new quote is for the same step without research: 3 x 5% off makes the
    // factor 0.85.
    Game()->Session().MasterLoader().SetMegaUpgradeSaveModel({});
    const LargeNumber plain =
        Management::Economy::BuyDepartmentLevel(shop, false).Query(wallet).price;
    EXPECT_NEAR(paid.ToDouble(), plain.ToDouble() * 0.85, plain.ToDouble() * 1e-5);
}

TEST_F(MegaUpgradeTest, LevelsSurviveARestartAndAnOlderSaveStartsWithNone) {
    Play();
    GiveGems(50);
    BuyMegaUpgrade buy(Game()->Session(), MegaUpgradeTypes::PATIENTS_ON_BUS);
    ASSERT_TRUE(Game()->Session().Purchases().Run(buy).CanBuy());
    // Run does not write the save by itself; ending the batch does. Without this call the restart
    // would find neither the level nor the payment.
    EXPECT_TRUE(Game()->Session().Purchases().EndBatch());  // the screen's close
    host.reset();
    Play();
    EXPECT_EQ(Level(MegaUpgradeTypes::PATIENTS_ON_BUS), 1);
    // The payment has to come back together with the level. A balance of 50 here would mean the
    // restart kept the upgrade but gave its price back.
    EXPECT_EQ(Game()->Session().Wallet().Gems(), 30);
    host.reset();

    // A game saved before mega upgrades existed: no levels in it at all.
    const std::string fixture =
        std::string(WARDLY_SOURCE_ASSETS) + "/../tests/fixtures/save_before_mega_upgrades.save";
    ASSERT_TRUE(std::filesystem::exists(fixture));
    std::filesystem::copy_file(fixture, dir + "/KEY_MASYER_LOADER.save",
                               std::filesystem::copy_options::overwrite_existing);
    // The backup and the cloud copy still hold the newer game from above. They are removed so that
    // the old save just copied in is the only one left to load.
    std::filesystem::remove(dir + "/KEY_MASYER_LOADER.save.bak");
    std::filesystem::remove_all(dir + "/cloud");
    Play();
    // Shows that the old save was really loaded. A fresh game would also have every level at 0,
    // and the loop below would pass without proving anything.
    EXPECT_GT(Game()->Session().MasterLoader().PlayerScoreModel().TotalPatientTreated(), 0);
    for (int v = 0; v <= static_cast<int>(MegaUpgradeTypes::PATIENTS_ON_BUS); ++v)
        EXPECT_EQ(Level(static_cast<MegaUpgradeTypes>(v)), 0) << v;
    // The rows are built from the catalogue, not from the save, so a save that knows no upgrades
    // must still give the full list.
    screen->CreateMenu();
    EXPECT_EQ(screen->Rows().size(), 26u);
}

}  // namespace
