// The player's road through the real game with no window: a tap on the ENT building opens its
// panel and the camera eases onto it; the panel's buttons, pressed where they are drawn, sell
// levels, doctors, raises and seats at the designed prices; the back key closes it, and only a
// panel in which something was bought saves. Payments show their figures.
#include <cmath>
#include <string>

#include "GameBootFixture.h"

#include <functional>
#include "base/LargeNumberUtils.h"
#include "base/Utils.h"
#include "sim/hospital/Department.h"
#include "sim/ledger/Purchase.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/PaymentDepartment.h"
#include "view/input/GestureInput.h"
#include "view/input/InputRouter.h"
#include "view/input/OrthoCamera.h"
#include "view/input/PlayerInputManager.h"
#include "view/input/TapCollider.h"
#include "platform/Application.h"
#include "view/ui/PopupGeneric.h"
#include "platform/UIButton.h"
#include "platform/UIEventSystem.h"
#include "platform/UILayout.h"
#include "platform/UIRect.h"
#include "platform/UIScreen.h"
#include "platform/UIText.h"
#include "view/presentation/HUDPaymentHoverVFXHandler.h"
#include "view/presentation/VFXNumberHover.h"
#include "services/Analytics.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiHolder.h"
#include "view/ui/UiPlayerIncomeTab.h"
#include "view/ui/Ui_Department.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"
#include "persistence/MegaUpgradeSaveModel.h"

using Management::SaveLoad::ScoreSetUp;

using Engine::Vector2;
using Engine::Vector3;
using Management::GestureInput;
using Management::InputRouter;
using Management::Hospital::Department;
using Management::Hospital::DepartmentType;
using Management::UI::Ui_Department;
using Management::UI::UiType;

namespace {

class DepartmentPanelTest : public GameBootTest {
  protected:
    void SetUp() override {
        GameBootTest::SetUp();
        FreshScreenAndInput();
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        Boot();
        ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
        Frames(30);
        holder = host->FindUiHolder();
        panel = holder->GetUI<Ui_Department>(UiType::Hospital_Department);
        ASSERT_NE(panel, nullptr);
        ent = Controller()->HospitalManager()->GetHospitalBuilding()->GetDepartment(
            DepartmentType::ENT);
        ASSERT_NE(ent, nullptr);
        // Until the hospital's scene carries its own, give the clinic a tap box.
        if (!ent->GetComponent<Management::TapCollider>()) {
            auto* box = ent->gameObject()->AddComponent<Management::TapCollider>();
            box->size = {7, 1.2f, 8};
            box->center = {0, 0.6f, 0};
        }
    }
    void TearDown() override {
        Management::UI::UiHolder::SetOfferQuitOnBack(false);
        Engine::Application::ClearQuit();
        GestureInput::Main().Reset();
        GameBootTest::TearDown();
    }

    // One frame of the window's loop: input is read, then the game steps.
    Vector2 ScreenOf(const Vector3& w) {
        Vector3 s = Management::OrthoCamera::Main()->WorldToScreenPoint(w);
        return {s.x, s.y};
    }
    void OpenEnt() {
        Click(ScreenOf(ent->transform().position() + Vector3{0, 0.6f, 0}));
        ASSERT_EQ(holder->CurrActiveUI(), UiType::Hospital_Department);
        Frames(40);  // the open animation
    }
    Management::SaveLoad::PlayerScoreModel& Score() {
        return Game()->Session().MasterLoader().PlayerScoreModel();
    }
    int Level() {
        return Game()
            ->Session()
            .MasterLoader()
            .HospitalDepartmentSaveModel()
            .GetData(DepartmentType::ENT)
            ->CurrLevel();
    }
    int Saves() { return Game()->Session().MasterLoader().PlayerGameConfig().SaveAttempt(); }

    Management::UI::UiHolder* holder = nullptr;
    Ui_Department* panel = nullptr;
    Department* ent = nullptr;
};

TEST_F(DepartmentPanelTest, ATapOnEntOpensItsPanelAndTheCameraEasesOntoItAndBack) {
    auto* cam = Management::OrthoCamera::Main();
    const Vector3 start = cam->transform().position();
    const float size = cam->orthographicSize;
    OpenEnt();
    EXPECT_EQ(panel->GetDepartment(), ent);
    EXPECT_EQ(panel->TextOf("txtDepartmentTitle"), "ENT");
    Frames(60);
    EXPECT_NEAR(cam->orthographicSize, 8.f, 1e-3);  // zoomed onto the building
    Vector3 focus = ent->transform().position() + Vector3{10, 0, -10} +
                    Controller()->PlayerInputManager()->cameraOffsetWhileFocusOnDepartment;
    EXPECT_NEAR(cam->transform().position().x, focus.x, 0.2);
    EXPECT_NEAR(cam->transform().position().z, focus.z, 0.2);
    // A second tap on the hospital while the panel is open is ignored.
    Click(ScreenOf(ent->transform().position()));
    EXPECT_EQ(holder->CurrActiveUI(), UiType::Hospital_Department);
    Back();
    Frames(60);
    EXPECT_EQ(holder->CurrActiveUI(), UiType::HUD);
    EXPECT_NEAR(cam->orthographicSize, size, 1e-3);
    EXPECT_NEAR(cam->transform().position().x, start.x, 0.2);
    EXPECT_NEAR(cam->transform().position().z, start.z, 0.2);
}

TEST_F(DepartmentPanelTest, ButtonsSellAtTheDesignedPricesAndClosingSavesOnlyAfterAPurchase) {
    OpenEnt();
    Back();
    EXPECT_EQ(Saves(), 0);  // nothing bought, nothing saved

    ScoreSetUp::AddCash(Score(), 100000);
    OpenEnt();
    EXPECT_EQ(panel->BtnDeaprtmentUpgrade()->Text(), "FREE");  // level 1 costs nothing
    LargeNumber cash = Score().TotalIncome();
    Click(CenterOf(panel->BtnDeaprtmentUpgrade()));
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Score().TotalIncome(), cash);
    EXPECT_EQ(panel->NewLevelUnlockValue(), LargeNumber(50));  // exactly initital_cost at level 2
    EXPECT_EQ(panel->BtnDeaprtmentUpgrade()->Text(), "50");
    Click(CenterOf(panel->BtnDeaprtmentUpgrade()));
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(Score().TotalIncome(), cash - LargeNumber(50));
    EXPECT_EQ(holder->PlayerIncomeTab()->PlayerIncomeText(),
              Management::LargeNumberUtils::ToMesureString(Score().TotalIncome(), true));
    EXPECT_NEAR(panel->NewLevelUnlockValue().ToDouble(), 55.0, 1e-4);  // 50 x 1.10

    // A doctor from the doctors tab.
    Click(CenterOf(panel->InfoButtons()[1]));
    ASSERT_EQ(panel->CurrentPanel(), 1);
    const int staff = ent->CurrStaff();
    LargeNumber hire = panel->NewStaffHireCost();
    cash = Score().TotalIncome();
    Click(CenterOf(panel->BtnStaffHire()));
    EXPECT_EQ(ent->CurrStaff(), staff + 1);
    EXPECT_EQ(Score().TotalIncome(), cash - hire);

    Engine::LogCapture log;
    Management::Services::Analytics::ClearSent();
    Back();
    EXPECT_EQ(Saves(), 1);
    ASSERT_FALSE(Management::Services::Analytics::SentEvents().empty());
    EXPECT_NE(Management::Services::Analytics::SentEvents().back().find("DEPARTMENT_UPGRADE"),
              std::string::npos);
    auto saved = ReadLocal();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->CurrLevel(), 3);
}

TEST_F(DepartmentPanelTest, HoldingTheLevelButtonWithCashForThreeLevelsBuysThreeAndDisablesIt) {
    Game()
        ->Session()
        .MasterLoader()
        .HospitalDepartmentSaveModel()
        .GetData(DepartmentType::ENT)
        ->SetCurrLevel(2);
    // 50 + 55 + 60.5 for levels 2 -> 5, at the data's own precision.
    using Management::Utils;
    ScoreSetUp::SetTotalIncome(Score(), LargeNumber(50) +
                                            Utils::CalculateCostWithMultiplier(1, 50, 1.10f) +
                                            Utils::CalculateCostWithMultiplier(2, 50, 1.10f) +
                                            LargeNumber(1e-3));
    OpenEnt();
    Click(CenterOf(panel->BtnDeaprtmentUpgrade()), 120);  // held two seconds
    EXPECT_EQ(Level(), 5);
    EXPECT_FALSE(panel->BtnDeaprtmentUpgrade()->interactable());
    EXPECT_LT(Score().TotalIncome().ToDouble(), 1.0);  // the last few coins of payments meanwhile
}

TEST_F(DepartmentPanelTest, EdgesOfThePanel) {
    auto& record = *Game()->Session().MasterLoader().HospitalDepartmentSaveModel().GetData(
        DepartmentType::ENT);
    ScoreSetUp::AddCash(Score(), LargeNumber(1e12));

    // A full R&D discount makes a paid level free, never negative: twenty levels of 5 %.
    for (int i = 0; i < 20; ++i)
        Game()->Session().MasterLoader().MegaUpgradeSaveModel().UpdateLevel(
            Management::Scriptable::MegaUpgradeTypes::ENT_RnD);
    record.SetCurrLevel(5);
    OpenEnt();
    EXPECT_TRUE(panel->NewLevelUnlockValue().IsZero());
    EXPECT_EQ(panel->BtnDeaprtmentUpgrade()->Text(), "FREE");
    Back();

    // The last tier sells no level.
    record.SetCurrLevel(280);
    OpenEnt();
    EXPECT_EQ(panel->BtnDeaprtmentUpgrade()->Text(), "MAX");
    EXPECT_FALSE(panel->BtnDeaprtmentUpgrade()->interactable());
    panel->CbOnBuyUpgradeDepartmentClicked(false);
    EXPECT_EQ(Level(), 280);

    // Doctors up to every seat, then "MAX".
    Click(CenterOf(panel->InfoButtons()[1]));
    for (int i = 0; i < 5; ++i) Click(CenterOf(panel->BtnStaffHire()));
    EXPECT_EQ(ent->CurrStaff(), ent->TotalStaffSlots());
    EXPECT_EQ(panel->BtnStaffHire()->Text(), "MAX");
    EXPECT_FALSE(panel->BtnStaffHire()->interactable());

    // Salary at its cap: the tab says "MAX".
    record.SetSalaryIndex(100000);
    Click(CenterOf(panel->InfoButtons()[2]));
    EXPECT_EQ(panel->BtnStaffSalary()->Text(), "MAX");
    EXPECT_FALSE(panel->BtnStaffSalary()->interactable());

    // Seats until every group is open: the button goes, the max mark shows.
    Click(CenterOf(panel->InfoButtons()[3]));
    for (int i = 0; i < 10 && panel->BtnWaitingSeat()->gameObject()->activeSelf(); ++i)
        Click(CenterOf(panel->BtnWaitingSeat()), 30);
    EXPECT_FALSE(panel->BtnWaitingSeat()->gameObject()->activeSelf());
    EXPECT_EQ(ent->GetWaitingLobby().GetUnlockedSeatCount(),
              ent->GetWaitingLobby().GetTotalSeatsCount());
}

TEST_F(DepartmentPanelTest, AButtonDisabledForWantOfCashComesBackOnceTheCashIsThere) {
    Game()
        ->Session()
        .MasterLoader()
        .HospitalDepartmentSaveModel()
        .GetData(DepartmentType::ENT)
        ->SetCurrLevel(2);
    ScoreSetUp::SetTotalIncome(Score(), LargeNumber(0));
    OpenEnt();
    Click(CenterOf(panel->InfoButtons()[2]));
    Click(CenterOf(panel->BtnStaffSalary()));  // too poor: the button goes grey
    EXPECT_FALSE(panel->BtnStaffSalary()->interactable());
    EXPECT_TRUE(panel->IsCashCheckRunning());
    ScoreSetUp::AddCash(Score(), LargeNumber(1e6));
    Frames(60);  // the check runs every 2 s
    EXPECT_FALSE(panel->BtnStaffSalary()->interactable());
    Frames(70);
    EXPECT_TRUE(panel->BtnStaffSalary()->interactable());
    EXPECT_TRUE(panel->BtnDeaprtmentUpgrade()->interactable());
    Back();
    EXPECT_FALSE(panel->IsCashCheckRunning());  // ends with the panel, may start again later
}

// A buy button is green exactly when a press buys: after a purchase, after a tab switch and
// while the cash changes under an open panel, in both directions.
TEST_F(DepartmentPanelTest, EveryBuyButtonFollowsTheCashBothWays) {
    Game()
        ->Session()
        .MasterLoader()
        .HospitalDepartmentSaveModel()
        .GetData(DepartmentType::ENT)
        ->SetCurrLevel(2);
    ScoreSetUp::SetTotalIncome(Score(), LargeNumber(62));  // the 50 of the next level, 12 to spare
    OpenEnt();
    ASSERT_TRUE(panel->BtnDeaprtmentUpgrade()->interactable());
    Click(CenterOf(panel->BtnDeaprtmentUpgrade()));
    ASSERT_EQ(Level(), 3);
    ASSERT_LT(Score().TotalIncome(), panel->NewLevelUnlockValue());  // 12 or so against 56

    struct Tab {
        int index;
        Management::UI::UI_Button* (Ui_Department::*button)() const;
        const char* name;
    };
    const Tab tabs[] = {{0, &Ui_Department::BtnDeaprtmentUpgrade, "level"},
                        {1, &Ui_Department::BtnStaffHire, "hire"},
                        {2, &Ui_Department::BtnStaffSalary, "salary"},
                        {3, &Ui_Department::BtnWaitingSeat, "seats"}};
    auto expectAll = [&](bool green, const char* when) {
        for (const Tab& t : tabs) {
            Click(CenterOf(panel->InfoButtons()[t.index]));
            EXPECT_EQ(((*panel).*t.button)()->interactable(), green) << t.name << " " << when;
        }
    };
    // Straight after the purchase and on every tab the player switches to.
    EXPECT_FALSE(panel->BtnDeaprtmentUpgrade()->interactable());
    expectAll(false, "after a purchase that left 12");

    // The cash grows past every price while the panel is open: green by the next check.
    ScoreSetUp::SetTotalIncome(Score(), LargeNumber(1e6));
    Frames(130);
    expectAll(true, "once the cash is there");
    // And shrinks below every price (spent elsewhere, a reloaded game): grey again.
    ScoreSetUp::SetTotalIncome(Score(), LargeNumber(0));
    Frames(130);
    expectAll(false, "once the cash is gone");
}

// A buy button is green exactly when its purchase's own check says a press buys, also where the
// panel's old cash-only checks said otherwise: a hire with every doctor's place taken showed
// green and a press bought nothing; the seat button, hidden once every group is open, stayed
// enabled.
TEST_F(DepartmentPanelTest, EachButtonIsGreenExactlyWhenItsPurchaseWouldBuy) {
    struct Case {
        const char* name;
        int tab;
        Management::UI::UI_Button* (Ui_Department::*button)() const;
        std::function<void(Department&)> arrange;
        bool green;
    };
    const Case cases[] = {
        {"hire, a place free", 1, &Ui_Department::BtnStaffHire, [](Department&) {}, true},
        {"hire, every doctor's place taken", 1, &Ui_Department::BtnStaffHire,
         [](Department& d) {
             while (d.GrabTheDoctorPosition()) {
             }
         },
         false},
        {"seats, a group to open", 3, &Ui_Department::BtnWaitingSeat, [](Department&) {},
         true},
        {"seats, every group open", 3, &Ui_Department::BtnWaitingSeat,
         [](Department& d) {
             auto& lobby = d.GetWaitingLobby();
             while (lobby.GetUnlockedSeatCount() < lobby.GetTotalSeatsCount()) lobby.UnlockNewSeats();
         },
         false},
    };
    ScoreSetUp::AddCash(Score(), LargeNumber(1e12));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*ent);
        OpenEnt();
        Click(CenterOf(panel->InfoButtons()[c.tab]));
        ASSERT_EQ(panel->CurrentPanel(), c.tab);
        EXPECT_EQ(((*panel).*c.button)()->interactable(), c.green);
        Back();
        Frames(30);
    }
    // The grey hire button is right: a press buys nothing and charges nothing.
    const LargeNumber cash = Score().TotalIncome();
    const int doctors = ent->CurrStaff();
    OpenEnt();
    Click(CenterOf(panel->InfoButtons()[1]));
    panel->CbOnStaffHireClicked();
    EXPECT_EQ(ent->CurrStaff(), doctors);
    EXPECT_EQ(Score().TotalIncome(), cash);
}

// Closing saves what was bought while the panel was open, and reports it, even when an autosave
// already wrote it meanwhile (once, not twice); a panel that bought nothing writes nothing.
TEST_F(DepartmentPanelTest, ClosingSavesAndReportsWhatWasBoughtWhileOpen) {
    ScoreSetUp::AddCash(Score(), LargeNumber(1e6));
    OpenEnt();
    Click(CenterOf(panel->BtnDeaprtmentUpgrade()));
    ASSERT_EQ(Level(), 2);
    ASSERT_TRUE(Game()->Session().Purchases().HasUnsavedPurchases());
    ASSERT_TRUE(Game()->Session().Purchases().EndBatch());  // as the autosave does
    const int saves = Saves();
    Management::Services::Analytics::ClearSent();
    Back();
    EXPECT_EQ(Saves(), saves);
    ASSERT_FALSE(Management::Services::Analytics::SentEvents().empty());
    EXPECT_NE(Management::Services::Analytics::SentEvents().back().find("DEPARTMENT_UPGRADE"),
              std::string::npos);
    Frames(30);
    Management::Services::Analytics::ClearSent();
    OpenEnt();
    Back();
    EXPECT_EQ(Saves(), saves);
    EXPECT_TRUE(Management::Services::Analytics::SentEvents().empty());
}

// The repeat of a held button ends with the purchase that emptied the wallet, not one try later.
TEST_F(DepartmentPanelTest, HoldToRepeatStopsTheMomentTheCashRunsOut) {
    Game()
        ->Session()
        .MasterLoader()
        .HospitalDepartmentSaveModel()
        .GetData(DepartmentType::ENT)
        ->SetCurrLevel(2);
    using Management::Utils;
    ScoreSetUp::SetTotalIncome(Score(), LargeNumber(50) +
                                            Utils::CalculateCostWithMultiplier(1, 50, 1.12f) +
                                            LargeNumber(1e-3));
    OpenEnt();
    const Vector2 at = CenterOf(panel->BtnDeaprtmentUpgrade());
    InputRouter::Main().PointerDown(GestureInput::kMouse, at);
    for (int i = 0; i < 120 && Level() < 4; ++i) Frames(1);
    ASSERT_EQ(Level(), 4);
    EXPECT_FALSE(panel->IsContinousUpdateRunning());  // still held, but nothing more to buy
    EXPECT_FALSE(panel->BtnDeaprtmentUpgrade()->interactable());
    Frames(30);
    InputRouter::Main().PointerUp(GestureInput::kMouse, at);
    Frames(1);
    EXPECT_EQ(Level(), 4);
}

TEST_F(DepartmentPanelTest, ADepartmentWithoutItsRecordOrNoneAtAllSellsNothing) {
    Engine::LogCapture log;
    holder->ShowUi(UiType::Hospital_Department, false, false, false, false);
    panel->LoadDepartmentData(nullptr);
    EXPECT_TRUE(Engine::Log::Contains("Ui_Department: base departent is null in"));
    Department* locked = Controller()->HospitalManager()->GetHospitalBuilding()->GetDepartment(
        DepartmentType::DENTIST);
    ASSERT_NE(locked, nullptr);
    panel->LoadDepartmentData(locked);
    EXPECT_FALSE(panel->BtnDeaprtmentUpgrade()->interactable());
    EXPECT_FALSE(panel->BtnStaffSalary()->interactable());
    panel->CbOnBuyUpgradeDepartmentClicked(false);
    panel->CbOnStaffHireClicked();
    EXPECT_FALSE(Game()->Session().MasterLoader().HospitalDepartmentSaveModel().ContainsKey(
        DepartmentType::DENTIST));
}

// Every label of the open panel sits inside the screen at both window shapes, at a readable size.
TEST_F(DepartmentPanelTest, ThePanelFitsLandscapeAndPortraitScreens) {
    ScoreSetUp::AddCash(Score(), 1000);
    OpenEnt();
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        Engine::UIScreen::SetSize(w, h);
        for (const auto& item : Engine::UILayout::Build(w, h)) {
            auto* t = item.go->GetComponent<Engine::UIText>();
            if (!t || t->text.empty() || !item.go->activeInHierarchy()) continue;
            EXPECT_GE(t->fontSize * item.scale, 14.f) << item.go->Path();
            EXPECT_GE(item.rect.x, -0.5f) << item.go->Path() << " at " << w << "x" << h;
            EXPECT_GE(item.rect.y, -0.5f) << item.go->Path() << " at " << w << "x" << h;
            EXPECT_LE(item.rect.x + item.rect.w, w + 0.5f)
                << item.go->Path() << " at " << w << "x" << h;
            EXPECT_LE(item.rect.y + item.rect.h, h + 0.5f)
                << item.go->Path() << " at " << w << "x" << h;
        }
    }
}

// The first view shows ENT whole; zoomed all the way out, looking at the middle of the
// hospital, every unlocked room is on the screen, in landscape and in portrait.
TEST_F(DepartmentPanelTest, TheFirstViewFramesEntAndTheWidestViewShowsEveryUnlockedRoom) {
    auto* pim = Controller()->PlayerInputManager();
    auto* building = Controller()->HospitalManager()->GetHospitalBuilding();
    for (auto type : {DepartmentType::DENTIST, DepartmentType::EYE_SPECILIST,
                      DepartmentType::GYNAECOLOGIST, DepartmentType::PEDIATRICS})
        building->UnlockDepartment(type, nullptr, false);
    Frames(5);
    auto* cam = Management::OrthoCamera::Main();
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        Engine::UIScreen::SetSize(w, h);
        auto inside = [&](const Vector3& p) {
            Vector2 s = ScreenOf(p);
            return s.x >= 0 && s.x <= w && s.y >= 0 && s.y <= h;
        };
        pim->FrameDepartment(DepartmentType::ENT);
        Frames(2);
        const Vector3 e = ent->transform().position();
        for (Vector3 corner : {Vector3{-3.4f, 0, -3.9f}, Vector3{3.4f, 0, -3.9f},
                               Vector3{-3.4f, 0, 3.9f}, Vector3{3.4f, 0, 3.9f}})
            EXPECT_TRUE(inside(e + corner)) << "ENT corner at " << w << "x" << h;

        // All the way out with the wheel, then over the middle of the unlocked rooms.
        GestureInput::Main().Wheel(-200);
        Frames(1);
        EXPECT_NEAR(cam->orthographicSize, pim->ZoomOutLimit(), 1e-3);
        std::vector<Vector3> rooms;
        for (auto* d : building->GetAllUnlockedDepatments()) rooms.push_back(d->transform().position());
        rooms.push_back(building->ConsultationDepartments()->transform().position());
        Vector3 lo = rooms[0], hi = rooms[0];
        for (const Vector3& r : rooms) {
            lo = {std::min(lo.x, r.x), 0, std::min(lo.z, r.z)};
            hi = {std::max(hi.x, r.x), 0, std::max(hi.z, r.z)};
        }
        pim->UpdateCameraPositionImmediately(pim->CameraPositionLookingAt((lo + hi) * 0.5f));
        Frames(30);
        for (const Vector3& r : rooms) EXPECT_TRUE(inside(r)) << "a room at " << w << "x" << h;
    }
}

// The wheel goes out until the whole site (every room, the lot, the street) is on the screen at
// once, and in until a patient's work bubble (46 pixels wide at 15 pixels a unit) is readable.
TEST_F(DepartmentPanelTest, TheZoomReachesFromAPatientsBubbleToTheWholeSite) {
    auto* pim = Controller()->PlayerInputManager();
    auto* cam = Management::OrthoCamera::Main();
    ASSERT_TRUE(pim->siteArea.has_value());
    const Vector3 lo = pim->siteArea->first, hi = pim->siteArea->second;
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        Engine::UIScreen::SetSize(w, h);
        GestureInput::Main().Wheel(-400);
        Frames(120);  // the camera eases to the middle of the site
        EXPECT_NEAR(cam->orthographicSize, pim->ZoomOutLimit(), 1e-3);
        for (Vector3 corner : {lo, hi, Vector3{lo.x, 0, hi.z}, Vector3{hi.x, 0, lo.z}}) {
            Vector2 s = ScreenOf(corner);
            EXPECT_TRUE(s.x >= 0 && s.x <= w && s.y >= 0 && s.y <= h)
                << "site corner " << corner.x << "," << corner.z << " at " << w << "x" << h;
        }
        GestureInput::Main().Wheel(400);
        Frames(2);
        EXPECT_NEAR(cam->orthographicSize, pim->ZoomInLimit(), 1e-3);
        // Close in, a person (about 1.8 units tall) stands at least a fifth of the screen high.
        EXPECT_GE(cam->PixelsPerUnit() * 1.8f, std::min(w, h) / 5.f) << w << "x" << h;
    }
    // A tap on a room from the farthest view still lands on that room.
    Engine::UIScreen::SetSize(1280, 720);
    GestureInput::Main().Wheel(-400);
    Frames(120);
    OpenEnt();
    Frames(90);
    const Vector2 s = ScreenOf(ent->transform().position());
    EXPECT_TRUE(s.x >= 0 && s.x <= 1280 && s.y >= 0 && s.y <= 720) << s.x << "," << s.y;
}

// Escape on the main view: nothing on a phone; on a desktop a popup offers to quit. A second
// press keeps playing, the quit button closes the game.
TEST_F(DepartmentPanelTest, TheBackKeyOnTheMainViewOffersToQuitOnADesktopOnly) {
    using Management::UI::UiHolder;
    ASSERT_EQ(holder->CurrActiveUI(), UiType::HUD);
    Back();
    EXPECT_FALSE(holder->IsPopupActive());

    UiHolder::SetOfferQuitOnBack(true);
    GestureInput::Main().BackKey(true);
    Frames(10);  // held: one popup, not one a frame
    GestureInput::Main().BackKey(false);
    Frames(60);
    ASSERT_NE(holder->QuitPopup(), nullptr);
    EXPECT_EQ(holder->ActivePopups().size(), 1u);
    EXPECT_EQ(holder->QuitPopup()->txtBtn1, "KEEP PLAYING");
    EXPECT_EQ(holder->QuitPopup()->txtBtn2, "QUIT");
    Back();  // a second press: keep playing
    EXPECT_EQ(holder->QuitPopup(), nullptr);
    EXPECT_FALSE(Engine::Application::QuitRequested());

    // Closed by someone else, the popup is not closed twice by the next press.
    Back();
    ASSERT_NE(holder->QuitPopup(), nullptr);
    holder->CloseAllPopups();
    Frames(60);
    EXPECT_EQ(holder->QuitPopup(), nullptr);

    Back();
    ASSERT_NE(holder->QuitPopup(), nullptr);
    Click(CenterOf(holder->QuitPopup()->Btn2()));
    EXPECT_TRUE(Engine::Application::QuitRequested());
    Engine::Application::ClearQuit();
    UiHolder::SetOfferQuitOnBack(false);
}

// Popups closed all at once (the welcome back does it) are forgotten by the holder: each opens
// again the next time it is asked for.
TEST_F(DepartmentPanelTest, PopupsClosedAllAtOnceOpenAgain) {
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<bool()> isOpen;
    } cases[] = {
        {"save failed", [&] { holder->ShowSaveFailedPopup("disk full"); },
         [&] { return holder->IsSaveFailedPopupOpen(); }},
        {"promo code", [&] { holder->ShowPromocodePopup(); },
         [&] { return holder->PromocodePopup() != nullptr; }},
        {"review", [&] { holder->ShowReviewPrompt(nullptr); },
         [&] { return holder->ReviewPopup() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        Frames(30);
        ASSERT_TRUE(c.isOpen());
        ASSERT_EQ(holder->ActivePopups().size(), 1u);
        holder->CloseAllPopups();
        Frames(60);
        EXPECT_FALSE(c.isOpen());
        EXPECT_TRUE(holder->ActivePopups().empty());
        c.open();
        Frames(30);
        EXPECT_TRUE(c.isOpen());
        EXPECT_EQ(holder->ActivePopups().size(), 1u);
        holder->CloseAllPopups();
        Frames(60);
    }
}

TEST_F(DepartmentPanelTest, PaymentsShowTheirFiguresFromAPool) {
    auto* numbers = Controller()->HUDPaymentVFXHandler();
    ASSERT_NE(numbers, nullptr);
    RunSeconds(120);
    ASSERT_FALSE(numbers->Pool().empty());
    bool dollar = false;
    for (auto* n : numbers->Pool()) dollar = dollar || n->txtAmount.rfind("$", 0) == 0;
    EXPECT_TRUE(dollar);
    EXPECT_LE(numbers->Pool().size(), 12u);  // reused, not one per payment
}

}  // namespace
