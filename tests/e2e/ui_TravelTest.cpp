// Travelling in the real game with no window: a save from before moves were counted loads, the
// HUD's travel button opens the five destination cards, the travel button obeys the unlock
// values, and a tap on it moves the hospital to the City: a new, empty hospital there with the
// gems, missions and mega upgrades carried along, the campaign over, and the arrival popup.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "GameBootFixture.h"
#include "base/LargeNumberUtils.h"
#include "data/PrestigeDataCollection.h"
#include "platform/AtomicFile.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/UIEventSystem.h"
#include "platform/UILayout.h"
#include "platform/UIRect.h"
#include "platform/UIScreen.h"
#include "sim/actions/TravelPurchase.h"
#include "sim/ledger/Wallet.h"
#include "platform/UIText.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "view/input/GestureInput.h"
#include "view/input/InputRouter.h"
#include "view/ui/PopUpCore.h"
#include "view/ui/UIToggleButton.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UI_Prestige.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"
#include "view/ui/Ui_WelcomeBackScreen.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"
#include "persistence/MegaUpgradeSaveModel.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "persistence/PromoCode.h"

using Management::SaveLoad::ScoreSetUp;

using Engine::Vector2;
using Management::GestureInput;
using Management::InputRouter;
using Management::Hospital::DepartmentType;
using Management::Prestige::PrestigeDataCollection;
using Management::Prestige::PrestigeLocationType;
using Management::Scriptable::MegaUpgradeTypes;
using Management::UI::UiType;

namespace {

const std::vector<std::string> kTwelveMissions = {
    "ENT_Checklist", "Dentist_duet", "Dental_pain", "Worlds_best_pharmacy", "Get_set_go",
    "That_looks_gooood", "ENT_Clinic", "Healthy_teeth", "Welcome", "Dr_Philip", "Refreshing",
    "Very_healthy_patients"};

class TravelTest : public GameBootTest {
  protected:
    void SetUp() override {
        GameBootTest::SetUp();
        FreshScreenAndInput();
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
    }
    // A Village hospital saved before moves were counted: three clinics, 2.5e14 cash, 3 gems,
    // 12 missions done, two mega-upgrade levels, and 20 minutes of double income left.
    void InstallOldVillageSave() {
        std::filesystem::copy_file(WARDLY_TEST_FIXTURES "/village_before_travel.save",
                                   dir + "/KEY_MASYER_LOADER.save");
    }
    void StartPlaying() {
        Boot();
        ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
        Frames(30);
        holder = host->FindUiHolder();
        if (holder->CurrActiveUI() == UiType::Welcome_Back_Screen) {
            Press(holder->GetUI<Management::UI::Ui_WelcomeBackScreen>(UiType::Welcome_Back_Screen)
                      ->CloseButton());
            Frames(90);
        }
        ASSERT_EQ(holder->CurrActiveUI(), UiType::HUD);
    }
    void Press(Management::UI::UI_Button* b) {
        ASSERT_NE(b, nullptr);
        Engine::UILayout::Build(Engine::UIScreen::Width(), Engine::UIScreen::Height());
        const Vector2 at = b->GetComponent<Engine::UIRect>()->computed.Center();
        InputRouter::Main().PointerDown(GestureInput::kMouse, at);
        Frames(1);
        InputRouter::Main().PointerUp(GestureInput::kMouse, at);
        Frames(1);
    }
    Management::UI::UI_Prestige* OpenTravelScreen() {
        auto* hud = holder->GetUI<Management::UI::UiHUD>(UiType::HUD);
        Engine::GameObject* button = hud ? hud->gameObject()->Find("BtnPrestige") : nullptr;
        EXPECT_NE(button, nullptr);
        if (!button) return nullptr;
        Press(button->GetComponent<Management::UI::UI_Button>());
        Frames(60);
        EXPECT_EQ(holder->CurrActiveUI(), UiType::Prestige);
        return holder->GetUI<Management::UI::UI_Prestige>(UiType::Prestige);
    }
    static float CardX(Management::UI::UIPrestigeDestination* card) {
        return card->GetComponent<Engine::UIRect>()->AnchoredPosition().x;
    }
    static float CardScale(Management::UI::UIPrestigeDestination* card) {
        return card->transform().localScale.x;
    }
    Management::SaveLoad::MasterLoader& Saved() { return Game()->Session().MasterLoader(); }
    std::string Analytics() const {
        std::ifstream in(dir + "/analytics.jsonl");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    Management::UI::UiHolder* holder = nullptr;
};

TEST_F(TravelTest, AnOldVillageSaveTravelsToTheCityByTapsKeepingGemsMissionsAndMegaUpgrades) {
    InstallOldVillageSave();
    StartPlaying();
    // The old save is read: no moves counted, the campaign still running.
    EXPECT_EQ(Saved().PlayerGameConfig().TravelCount(), 0);
    EXPECT_EQ(Saved().PlayerScoreModel().CurrentPrestigeLocation(), PrestigeLocationType::VILLAGE);
    EXPECT_GT(Game()->Session().DoubleIncomeSecondsLeft(), 0);
    EXPECT_EQ(Game()->Session().PrestigeData()->Name(), "Village");

    auto* screen = OpenTravelScreen();
    ASSERT_NE(screen, nullptr);
    const auto& cards = screen->PrestigeDestinationArr();
    ASSERT_EQ(cards.size(), 5u);
    const char* names[] = {"Village", "City", "Metropolis", "New York", "London"};
    const char* multipliers[] = {"X 1", "X 8", "X 64", "X 4096", "X 268435456"};
    const char* pictures[] = {"destination_village", "destination_city", "destination_metropolis",
                              "destination_newyork", "destination_london"};
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->Name(), names[i]);
        EXPECT_EQ(cards[i]->Multiplyer(), multipliers[i]);
        EXPECT_EQ(cards[i]->Picture(), pictures[i]);
    }
    // Here: the Village in the middle, the City beside it, the rest out of sight.
    EXPECT_EQ(screen->SelectedDestination(), 0);
    EXPECT_TRUE(screen->BtnToggleTravel()->IsMarkedPurchased());
    EXPECT_EQ(screen->PurchasedText(), "You are here");
    EXPECT_FLOAT_EQ(CardX(cards[0]), 0.f);
    EXPECT_FLOAT_EQ(CardScale(cards[0]), 1.f);
    EXPECT_FLOAT_EQ(CardX(cards[1]), screen->sidebyPositionOffset);
    EXPECT_FLOAT_EQ(CardScale(cards[1]), screen->sideByScale);
    EXPECT_FALSE(cards[2]->gameObject()->activeSelf());

    // Next slides the City into the middle; 2.5e14 in cash is past its unlock value.
    Press(screen->BtnNext());
    Frames(10);
    EXPECT_GT(CardX(cards[1]), 0.f);  // still sliding
    Frames(60);
    EXPECT_EQ(screen->SelectedDestination(), 1);
    EXPECT_FLOAT_EQ(CardX(cards[1]), 0.f);
    EXPECT_FLOAT_EQ(CardScale(cards[1]), 1.f);
    EXPECT_FLOAT_EQ(CardX(cards[0]), -screen->sidebyPositionOffset);
    EXPECT_FLOAT_EQ(CardX(cards[2]), screen->sidebyPositionOffset);
    EXPECT_TRUE(cards[2]->gameObject()->activeSelf());
    EXPECT_FALSE(screen->BtnToggleTravel()->IsMarkedPurchased());
    EXPECT_TRUE(screen->CanTravel());
    EXPECT_EQ(screen->PurchaseValueText(),
              Management::LargeNumberUtils::ToMesureString(*LargeNumber::Parse("1e14"), true));

    // On to London and one press past it: the last card stays; its 3.2e24 is out of reach.
    for (int i = 0; i < 4; ++i) {
        Press(screen->BtnNext());
        Frames(60);
    }
    EXPECT_EQ(screen->SelectedDestination(), 4);
    EXPECT_FALSE(screen->CanTravel());
    Press(screen->BtnToggleTravel()->Button());
    Frames(5);
    EXPECT_EQ(Saved().PlayerScoreModel().CurrentPrestigeLocation(), PrestigeLocationType::VILLAGE);

    for (int i = 0; i < 3; ++i) {
        Press(screen->BtnPrev());
        Frames(60);
    }
    ASSERT_EQ(screen->SelectedDestination(), 1);
    ASSERT_TRUE(screen->CanTravel());
    Press(screen->BtnToggleTravel()->Button());
    // The game saves, reloads and starts again in the City. (Not judged by the controller's
    // address: the new one may be built where the old one was.)
    ASSERT_TRUE(RunUntil([&] {
        return Engine::Log::Contains("Arrived in City") && Controller() &&
               InSubState(Arch::Core::SubStates::IngameInit);
    }));
    holder = host->FindUiHolder();
    auto& ml = Saved();
    auto& score = ml.PlayerScoreModel();
    EXPECT_EQ(score.CurrentPrestigeLocation(), PrestigeLocationType::CITY);
    EXPECT_EQ(Game()->Session().PrestigeData()->Name(), "City");
    EXPECT_TRUE(Game()->Session().Wallet().GetLedger().openingCash.IsZero());
    EXPECT_EQ(score.DiamondCount(), 3);
    ASSERT_NE(score.CompletedMissionIds(), nullptr);
    EXPECT_EQ(*score.CompletedMissionIds(), kTwelveMissions);
    EXPECT_EQ(ml.MegaUpgradeSaveModel().GetLevel(MegaUpgradeTypes::ENT_RnD), 1);
    EXPECT_EQ(ml.MegaUpgradeSaveModel().GetLevel(MegaUpgradeTypes::PATIENTS_ON_BUS), 1);
    EXPECT_EQ(ml.ParkingUnitSaveModel().parkingRevealIndex, 0);
    EXPECT_GE(ml.ParkingUnitSaveModel().patientsPerMin, 10);
    EXPECT_LE(ml.ParkingUnitSaveModel().patientsPerMin, 14);
    EXPECT_EQ(ml.PlayerGameConfig().TravelCount(), 1);
    EXPECT_EQ(ml.PlayerGameConfig().FtueType(), Management::FTUE::FTUEType::FTUE_FINISHED);
    // A new hospital: the start-up opened the first clinic, as in a new game.
    auto* building = Controller()->HospitalManager()->GetHospitalBuilding();
    ASSERT_EQ(building->GetUnlockedDepartments().size(), 1u);
    EXPECT_TRUE(building->GetDepartment(DepartmentType::ENT)->IsUnlocked());
    EXPECT_FALSE(building->GetDepartment(DepartmentType::DENTIST)->IsUnlocked());
    // The campaign ended with the move, and its six-take cycle starts again.
    EXPECT_EQ(Game()->Session().DoubleIncomeSecondsLeft(), 0);
    EXPECT_EQ(score.AdCampaignDateTime(), 0);
    EXPECT_EQ(score.AdCampaignAdsWatchCount(), 0);
    // The City's scenery stands around the hospital.
    bool cityScenery = false;
    for (Engine::Scene* s : Engine::World::Get().Scenes())
        if (s->name() == "City" && s->Find("Ground_City")) cityScenery = true;
    EXPECT_TRUE(cityScenery);
    // The arrival popup instead of the welcome back.
    EXPECT_FALSE(holder->WelcomeScreenRequested());
    auto* popup = holder->TravelPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->DestinationName(), "City");
    EXPECT_NE(popup->MultiplierText().find("x8"), std::string::npos) << popup->MultiplierText();
    EXPECT_EQ(popup->MultiplierText().find("{0}"), std::string::npos);
    EXPECT_EQ(popup->Picture(), "destination_city");
    EXPECT_NE(Analytics().find(R"("PRESTIGE_LEVEL":"CITY")"), std::string::npos) << Analytics();
    // The hospital never moves back, nor to where it stands.
    Arch::Core::StateController* city = Controller();
    Game()->TravelToAnotherDestination(PrestigeLocationType::VILLAGE);
    Game()->TravelToAnotherDestination(PrestigeLocationType::CITY);
    Frames(5);
    EXPECT_EQ(Controller(), city);
    EXPECT_EQ(ml.PlayerGameConfig().TravelCount(), 1);
    EXPECT_EQ(score.CurrentPrestigeLocation(), PrestigeLocationType::CITY);
    Frames(30);
    Press(popup->BtnOk());
    Frames(30);
    EXPECT_EQ(holder->TravelPopup(), nullptr);
    EXPECT_FALSE(holder->IsPopupActive());

    // The move and its count are on disk: the next start is in the City again, with no popup.
    host.reset();
    StartPlaying();
    EXPECT_EQ(Saved().PlayerGameConfig().TravelCount(), 1);
    EXPECT_EQ(Saved().PlayerScoreModel().CurrentPrestigeLocation(), PrestigeLocationType::CITY);
    EXPECT_EQ(Game()->Session().PrestigeData()->Name(), "City");
    EXPECT_EQ(holder->TravelPopup(), nullptr);
    const auto status = host->Status(0);
    EXPECT_EQ(status["destination"], "CITY");
    EXPECT_EQ(status["travels"], 1);
}

// Which destination the travel button lets the player go to, from where, with how much cash.
struct TravelRule {
    const char* name;
    PrestigeLocationType here;
    int destination;
    const char* cash;
    bool canTravel;
};

const TravelRule kTravelRules[] = {
    {"to the City with its unlock value", PrestigeLocationType::VILLAGE, 1, "1e14", true},
    {"to the City a little short of it", PrestigeLocationType::VILLAGE, 1, "9.99e13", false},
    {"past the City straight to the Metropolis", PrestigeLocationType::VILLAGE, 2, "1e18", true},
    {"to where the hospital stands", PrestigeLocationType::CITY, 1, "1e23", false},
    {"back to an earlier place", PrestigeLocationType::CITY, 0, "1e23", false},
    {"to the Village, whose unlock value is 0", PrestigeLocationType::VILLAGE, 0, "1e23", false},
    {"to a place past the list", PrestigeLocationType::VILLAGE, 5, "1e23", false},
    {"to a place before the list", PrestigeLocationType::VILLAGE, -1, "1e23", false},
};

TEST_F(TravelTest, TheTravelButtonFollowsTheUnlockValuesAndTheOrderOfPlaces) {
    StartPlaying();
    const auto* list = Controller()->PrestigeDataCollection();
    ASSERT_NE(list, nullptr);
    for (const TravelRule& c : kTravelRules) {
        SCOPED_TRACE(c.name);
        auto& wallet = Game()->Session().Wallet();
        wallet.Earn(*LargeNumber::Parse(c.cash) - wallet.Cash(), Management::Economy::MoneySource::REWARD);
        Management::Economy::TravelToDestination travel(Game()->Session(), list, c.here,
                                                        c.destination);
        EXPECT_EQ(travel.Query(wallet).CanBuy(), c.canTravel);
    }
    // A later place without an unlock value can never be reached; one not yet available shows
    // "Coming Soon" and is not on offer either.
    PrestigeDataCollection odd = *list;
    odd.prestigeDataArr[1].unlockValue = "0";
    odd.prestigeDataArr[2].unlockValue = "";
    odd.prestigeDataArr[3].unlockValue = "-5";
    odd.prestigeDataArr[4].prestigeLocationType = PrestigeLocationType::UNKNOWN;
    for (int i = 1; i <= 4; ++i) {
        Management::Economy::TravelToDestination travel(Game()->Session(), &odd,
                                                        PrestigeLocationType::VILLAGE, i);
        EXPECT_FALSE(travel.Query(Game()->Session().Wallet()).CanBuy()) << i;
    }
}

TEST_F(TravelTest, ShortOfCashTheScreenRefusesAndTheHospitalStays) {
    StartPlaying();
    auto* screen = OpenTravelScreen();
    ASSERT_NE(screen, nullptr);
    Press(screen->BtnNext());
    Frames(60);
    EXPECT_FALSE(screen->BtnToggleTravel()->IsMarkedPurchased());
    EXPECT_FALSE(screen->CanTravel());
    // Cash arriving while the screen is open makes the button tappable.
    Game()->Session().Wallet().Earn(*LargeNumber::Parse("1e14"),
                                    Management::Economy::MoneySource::REWARD);
    Frames(40);
    EXPECT_TRUE(screen->CanTravel());
    // The Prev from the first card stays there.
    Press(screen->BtnPrev());
    Frames(60);
    Press(screen->BtnPrev());
    Frames(60);
    EXPECT_EQ(screen->SelectedDestination(), 0);
    Press(screen->BtnClose());
    Frames(60);
    EXPECT_EQ(holder->CurrActiveUI(), UiType::HUD);
    EXPECT_TRUE(screen->PrestigeDestinationArr().empty());  // the cards go with the screen
    EXPECT_EQ(Saved().PlayerGameConfig().TravelCount(), 0);
}

// A tap on the greyed TRAVEL button says what is missing; the hint goes with the card.
TEST_F(TravelTest, ATapOnTheGreyedTravelButtonSaysWhatIsNeeded) {
    StartPlaying();
    auto* screen = OpenTravelScreen();
    ASSERT_NE(screen, nullptr);
    Press(screen->BtnNext());
    Frames(60);
    ASSERT_FALSE(screen->CanTravel());
    EXPECT_EQ(screen->HintText(), "");
    Press(screen->BtnToggleTravel()->GetComponent<Management::UI::UIToggleButton>()->Button());
    EXPECT_EQ(screen->HintText(), "Reach 100.0T cash");
    EXPECT_EQ(Saved().PlayerGameConfig().TravelCount(), 0);
    Press(screen->BtnNext());
    Frames(60);
    EXPECT_EQ(screen->HintText(), "");

    using Management::Economy::Quote;
    using Management::UI::UI_Prestige;
    PrestigeDataCollection::PrestigeData city, newYork, closed, unknown;
    city.prestigeLocationType = PrestigeLocationType::CITY;
    city.unlockValue = "1e14";
    newYork.prestigeLocationType = PrestigeLocationType::NEW_YORK;
    newYork.unlockValue = "3e18";
    closed.prestigeLocationType = PrestigeLocationType::LONDON;
    unknown.prestigeLocationType = PrestigeLocationType::UNKNOWN;
    Quote shortOfCash{true, false, LargeNumber(0), 0, "not enough cash"};
    Quote notOnSale{false, false, LargeNumber(0), 0, "not open for travel"};
    Quote buyable{true, true, LargeNumber(0), 0, ""};
    struct Case {
        const PrestigeDataCollection::PrestigeData* target;
        const Quote* quote;
        const char* says;
    };
    const Case cases[] = {
        {&city, &shortOfCash, "Reach 100.0T cash"},
        {&newYork, &shortOfCash, "Reach 3Q cash"},
        {&closed, &notOnSale, "Not open for travel yet"},
        {&unknown, &notOnSale, "Not open for travel yet"},
        {&city, &buyable, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UI_Prestige::TravelNeeds(*c.target, *c.quote), c.says);
}

// The cards beside the chosen one show their names whole: no name runs under the chosen card
// or out of the panel, in landscape and in portrait.
TEST_F(TravelTest, SideCardsShowTheirNamesWhole) {
    StartPlaying();
    auto* screen = OpenTravelScreen();
    ASSERT_NE(screen, nullptr);
    Press(screen->BtnNext());
    Press(screen->BtnNext());  // Metropolis in the middle, City and New York beside it
    Frames(90);
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        Engine::UIScreen::SetSize(w, h);
        Engine::UILayout::Build(w, h);
        const auto& cards = screen->PrestigeDestinationArr();
        auto* mid = cards[static_cast<size_t>(screen->SelectedDestination())];
        const Engine::UIRectF middle = mid->GetComponent<Engine::UIRect>()->computed;
        const Engine::UIRectF panel =
            screen->gameObject()->Find("Panel")->GetComponent<Engine::UIRect>()->computed;
        for (auto* card : cards) {
            if (card == mid || !card->gameObject()->activeSelf()) continue;
            auto* name = card->gameObject()->Find("Name")->GetComponent<Engine::UIText>();
            auto* rect = name->GetComponent<Engine::UIRect>();
            const Engine::UIRectF box = rect->computed;
            // A bold DejaVu letter is at most about two thirds of the font size wide.
            const float px = name->fontSize * rect->computedScale * CardScale(card);
            const float textW = 0.66f * px * static_cast<float>(name->text.size());
            const float left = box.x + (box.w - textW) / 2, right = left + textW;
            EXPECT_TRUE(right <= middle.x || left >= middle.x + middle.w)
                << name->text << " runs under the chosen card at " << w << "x" << h;
            EXPECT_GE(left, panel.x) << name->text << " at " << w << "x" << h;
            EXPECT_LE(right, panel.x + panel.w) << name->text << " at " << w << "x" << h;
        }
    }
}

TEST_F(TravelTest, AMoveThatCannotBeSavedIsUndoneAndTheHospitalPlaysOn) {
    InstallOldVillageSave();
    StartPlaying();
    auto* building = Controller()->HospitalManager()->GetHospitalBuilding();
    const size_t open = building->GetUnlockedDepartments().size();
    auto* screen = OpenTravelScreen();
    ASSERT_NE(screen, nullptr);
    Press(screen->BtnNext());
    Frames(60);
    ASSERT_TRUE(screen->CanTravel());
    const LargeNumber cash = Game()->Session().Wallet().Cash();
    Arch::Core::StateController* before = Controller();
    // The disk refuses the write.
    Engine::AtomicFile::SetFaultHook([](Engine::AtomicFile::Step) {
        return Engine::AtomicFile::FaultAction::Crash;
    });
    Press(screen->BtnToggleTravel()->Button());
    Engine::AtomicFile::SetFaultHook({});
    Frames(120);
    // Still the Village hospital, with its cash, clinics and no move counted or announced.
    EXPECT_EQ(Controller(), before);
    EXPECT_EQ(Saved().PlayerScoreModel().CurrentPrestigeLocation(), PrestigeLocationType::VILLAGE);
    EXPECT_GE(Game()->Session().Wallet().Cash(), cash);
    EXPECT_EQ(Saved().PlayerGameConfig().TravelCount(), 0);
    EXPECT_EQ(building->GetUnlockedDepartments().size(), open);
    EXPECT_FALSE(host->Flags().TraveledToNewDestination);
    EXPECT_TRUE(Game()->Session().Wallet().GetLedger().Agrees(Game()->Session().Wallet().Cash()));
    EXPECT_EQ(Analytics().find("PRESTIGE_LEVEL_CHANGE"), std::string::npos);  // nothing moved
    // The player is told the game could not be saved; the answer closes the notice.
    ASSERT_TRUE(holder->IsPopupActive());
    std::vector<Management::UI::UI_Button*> buttons;
    holder->ActivePopups().back()->gameObject()->GetComponentsInChildren<Management::UI::UI_Button>(buttons);
    ASSERT_FALSE(buttons.empty());
    Press(buttons.front());
    Frames(30);
    EXPECT_FALSE(holder->IsPopupActive());
    // Once the disk takes writes again, the move goes ahead.
    if (holder->CurrActiveUI() != UiType::Prestige) screen = OpenTravelScreen();
    if (screen->SelectedDestination() != 1) {
        Press(screen->BtnNext());
        Frames(60);
    }
    ASSERT_TRUE(screen->CanTravel());
    Press(screen->BtnToggleTravel()->Button());
    EXPECT_FALSE(Engine::Log::Contains("Arrived in City"));
    ASSERT_TRUE(RunUntil([&] {
        return Engine::Log::Contains("Arrived in City") && Controller() &&
               InSubState(Arch::Core::SubStates::IngameInit);
    }));
    EXPECT_EQ(Saved().PlayerScoreModel().CurrentPrestigeLocation(), PrestigeLocationType::CITY);
}

TEST_F(TravelTest, TheCityCodeIsGivenBackWhenItsMoveCannotBeSaved) {
    InstallOldVillageSave();
    StartPlaying();
    // As a redeemed City code leaves the game: marked used, the move a moment away.
    Saved().PromoCode().UseTravelToCityPromoCode();
    Arch::Core::StateController* before = Controller();
    holder->StartRoutine(holder->TravelToCityAfterPromoCode(0.5f));
    Engine::AtomicFile::SetFaultHook([](Engine::AtomicFile::Step) {
        return Engine::AtomicFile::FaultAction::Crash;
    });
    Frames(60);
    Engine::AtomicFile::SetFaultHook({});
    EXPECT_EQ(Controller(), before);
    EXPECT_EQ(Saved().PlayerScoreModel().CurrentPrestigeLocation(), PrestigeLocationType::VILLAGE);
    EXPECT_FALSE(Saved().PromoCode().IsTravelledToCityCodeused());
}

TEST_F(TravelTest, APlaceNotYetAvailableShowsComingSoonAndQuestionMarks) {
    // The designer's list with London still to come: no multiplier, no unlock value.
    const std::string assets = dir + "/assets";
    std::filesystem::copy(WARDLY_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    {
        std::ifstream in(assets + "/data/prestige.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string doc = text.str();
        const std::string london =
            R"({"name": "London", "prestigeLocationType": "LONDON", "sprDestination": "destination_london", "profitMultiplyer": 268435456, "unlockValue": "3.2e24"})";
        const size_t at = doc.find(london);
        ASSERT_NE(at, std::string::npos);
        doc.replace(at, london.size(),
                    R"({"name": "Somewhere new", "prestigeLocationType": "UNKNOWN", "sprDestination": "destination_unknown", "profitMultiplyer": 0, "unlockValue": ""})");
        std::ofstream(assets + "/data/prestige.json") << doc;
    }
    Engine::Paths::SetAssetsDir(assets);
    StartPlaying();
    Game()->Session().Wallet().Earn(*LargeNumber::Parse("1e25"),
                                    Management::Economy::MoneySource::REWARD);
    auto* screen = OpenTravelScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->PrestigeDestinationArr().size(), 5u);
    EXPECT_EQ(screen->PrestigeDestinationArr()[4]->Multiplyer(), "??");
    for (int i = 0; i < 5; ++i) {
        Press(screen->BtnNext());
        Frames(60);
    }
    EXPECT_EQ(screen->SelectedDestination(), 4);
    EXPECT_EQ(screen->PurchaseValueText(), "Coming Soon");
    EXPECT_FALSE(screen->CanTravel());
    Press(screen->BtnPrev());
    Frames(60);
    EXPECT_TRUE(screen->CanTravel());  // New York, with the cash for it
}

// Each destination starts in its own scenery and pays its own multiplier: a London clinic
// earning 100 with one doctor and no campaign pays 100 x 16.
struct PlaceCase {
    PrestigeLocationType place;
    const char* scene;
    int multiplier;
};

const PlaceCase kPlaces[] = {
    {PrestigeLocationType::VILLAGE, "Village", 1},     {PrestigeLocationType::CITY, "City", 8},
    {PrestigeLocationType::METROPOLIS, "Metropolis", 64}, {PrestigeLocationType::NEW_YORK, "NewYork", 4096},
    {PrestigeLocationType::LONDON, "London", 268435456},
};

TEST_F(TravelTest, EachPlaceLoadsItsSceneryAndMultipliesTheIncome) {
    for (const PlaceCase& c : kPlaces) {
        SCOPED_TRACE(c.scene);
        host.reset();
        std::filesystem::remove(dir + "/KEY_MASYER_LOADER.save");
        auto ml = Game(5, 0);
        ml.PlayerScoreModel().UpdatePrestigeLocation(c.place);
        ScoreSetUp::SetTotalIncome(ml.PlayerScoreModel(), LargeNumber(1));
        WriteLocal(ml);
        StartPlaying();
        int sceneries = 0;
        for (Engine::Scene* s : Engine::World::Get().Scenes())
            if (s->Find(std::string("Ground_") + c.scene)) ++sceneries;
        EXPECT_EQ(sceneries, 1);
        auto* ent = Controller()->HospitalManager()->GetHospitalBuilding()->GetDepartment(
            DepartmentType::ENT);
        ASSERT_NE(ent, nullptr);
        ASSERT_EQ(ent->CurrStaff(), 1);
        ASSERT_EQ(Game()->Session().IncomeMultiplyer(), 1);
        EXPECT_EQ(ent->IncomeWithMultiplyer(), ent->Income() * LargeNumber(c.multiplier));
    }
}

}  // namespace
