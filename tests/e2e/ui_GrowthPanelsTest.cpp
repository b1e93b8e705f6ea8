// The growth screens in the real game with no window: taps on the admin, the reception and the
// parking lot open their panels; their buttons, pressed where they are drawn, buy a department,
// a cashier, a parking stage and advertising at the data's prices; the notification list leads
// the camera to the place of a notice.
#include <cmath>
#include <string>

#include "GameBootFixture.h"
#include "sim/ledger/Wallet.h"
#include "services/GameNotificationHandler.h"
#include "data/DesignerData.h"
#include "data/GameNotificationScriptable.h"
#include "base/LargeNumberUtils.h"
#include "data/AdminDepartmentsScriptable.h"
#include "platform/UIButton.h"
#include "platform/UIEventSystem.h"
#include "platform/UILayout.h"
#include "platform/UIRect.h"
#include "platform/UIScreen.h"
#include "sim/actions/ParkingPurchases.h"
#include "platform/Visual.h"
#include "sim/hospital/AdminDepartment.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/PaymentDepartment.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlotHandler.h"
#include "sim/vehicles/ParkingUnit.h"
#include "platform/Scene.h"
#include "view/input/GestureInput.h"
#include "view/input/InputRouter.h"
#include "view/input/OrthoCamera.h"
#include "view/input/PlayerInputManager.h"
#include "view/input/TapCollider.h"
#include "view/ui/UINotificationHUDButton.h"
#include "view/ui/UINotificationHUDPanel.h"
#include "view/ui/UI_AdminDepartment.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UI_Recepetion.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"
#include "view/ui/UiPlayerIncomeTab.h"
#include "view/ui/Ui_Department.h"
#include "view/ui/Ui_Parking.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "persistence/PlayerGameConfig.h"

using Engine::Vector2;
using Engine::Vector3;
using Management::GestureInput;
using Management::InputRouter;
using Management::Hospital::DepartmentType;
using Management::UI::UiType;
using Notice = Management::GameNotifications::NotificationType;

namespace {

class GrowthPanelsTest : public GameBootTest {
  protected:
    void SetUp() override {
        GameBootTest::SetUp();
        FreshScreenAndInput();
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        Boot();
        ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
        Frames(30);
        holder = host->FindUiHolder();
        building = Controller()->HospitalManager()->GetHospitalBuilding();
    }
    void Press(Management::UI::UI_Button* b) {
        ASSERT_NE(b, nullptr);
        Engine::UILayout::Build(Engine::UIScreen::Width(), Engine::UIScreen::Height());
        Click(b->GetComponent<Engine::UIRect>()->computed.Center());
    }
    // Looks at the object the way a player drags the view there, then taps its box.
    void Tap(Engine::Component* target) {
        auto* box = target->GetComponent<Management::TapCollider>();
        ASSERT_NE(box, nullptr);
        const Vector3 c = target->transform().TransformPoint(box->center);
        Controller()->PlayerInputManager()->UpdateCameraPositionImmediately(
            {c.x + 10, 0, c.z - 10});
        Frames(1);
        Vector3 s = Management::OrthoCamera::Main()->WorldToScreenPoint(c);
        Click({s.x, s.y});
        Frames(40);  // the open animation
    }
    void Close(Management::UI::UI_Button* close) {
        Press(close);
        Frames(60);
    }
    LargeNumber Cash() { return Game()->Session().Wallet().Cash(); }
    void Give(double amount) {
        Game()->Session().Wallet().Earn(LargeNumber(amount),
                                        Management::Economy::MoneySource::REWARD);
    }

    Management::UI::UiHolder* holder = nullptr;
    Management::Hospital::HospitalBuilding* building = nullptr;
};

TEST_F(GrowthPanelsTest, TheAdminSellsTheDentistWhichOpensWithItsDoctorAndItsIncomeOnTheHeader) {
    auto* admin = holder->GetUI<Management::UI::UI_AdminDepartment>(UiType::Admin_Department);
    ASSERT_NE(admin, nullptr);
    Tap(building->GetAdminDepartment());
    ASSERT_EQ(holder->CurrActiveUI(), UiType::Admin_Department);
    const auto* catalogue = Controller()->AdminDepartmentScriptable();
    ASSERT_EQ(admin->Rows().size(), catalogue->DepartmentDataList().size());
    auto* ent = admin->RowOf(DepartmentType::ENT);
    auto* dentist = admin->RowOf(DepartmentType::DENTIST);
    auto* eye = admin->RowOf(DepartmentType::EYE_SPECILIST);
    EXPECT_TRUE(ent->IsAlreadyPurchased());
    EXPECT_EQ(dentist->BuyValueText(), "380");
    EXPECT_FALSE(dentist->BtnBuy()->interactable());  // a new game cannot pay 380 yet

    Give(20000);
    Frames(70);  // the panel looks at the cash every second
    EXPECT_TRUE(dentist->BtnBuy()->interactable());
    EXPECT_FALSE(eye->BtnBuy()->interactable());  // needs the Dentist, whatever the cash
    const LargeNumber cash = Cash();
    const std::string income = holder->PlayerIncomeTab()->PerMinIncomeText();
    Press(dentist->BtnBuy());
    auto* d = building->GetDepartment(DepartmentType::DENTIST);
    EXPECT_TRUE(d->IsUnlocked());
    EXPECT_EQ(d->CurrStaff(), 1);  // its doctor is there
    EXPECT_EQ(Cash(), cash - LargeNumber(380));
    EXPECT_TRUE(dentist->IsAlreadyPurchased());
    EXPECT_NE(holder->PlayerIncomeTab()->PerMinIncomeText(), income);
    EXPECT_TRUE(eye->BtnBuy()->interactable());
    Press(dentist->BtnBuy());  // a second press on a bought row does nothing
    EXPECT_EQ(Cash(), cash - LargeNumber(380));
    // The camera may now range over the new clinic.
    auto limit = Controller()->PlayerInputManager()->CurrCameraLimit();
    ASSERT_TRUE(limit.has_value());
    const auto& list = limit->limitByDepartmentArr;
    EXPECT_NE(std::find(list.begin(), list.end(), DepartmentType::DENTIST), list.end());

    const int saves = Game()->Session().MasterLoader().PlayerGameConfig().SaveAttempt();
    Close(admin->BtnClose());
    EXPECT_EQ(holder->CurrActiveUI(), UiType::HUD);
    EXPECT_EQ(Game()->Session().MasterLoader().PlayerGameConfig().SaveAttempt(), saves + 1);
    auto saved = ReadLocal();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->HospitalDepartmentSaveModel().ContainsKey(DepartmentType::DENTIST));
}

// A closed room's sign says what opening it takes, and follows the purchases: the price when
// the admin sells it now, the departments it waits for otherwise.
TEST_F(GrowthPanelsTest, ClosedRoomsAreLabelledByWhatOpeningThemTakes) {
    auto sign = [&](const char* room) {
        auto* go = Controller()->gameObject()->scene()->Find(
            std::string("HospitalBuilding/Rooms/Room_") + room + "/Closed");
        auto* v = go ? go->GetComponent<Engine::Visual>() : nullptr;
        return v ? v->label : std::string("(no sign)");
    };
    // Prices come from the catalogue, so retuning the data leaves the rule under test alone.
    const auto* catalogue = Controller()->AdminDepartmentScriptable();
    auto buyFor = [&](DepartmentType type) {
        const auto price = catalogue->GetInfo(type)->TryBuyValue();
        return "Buy for " + Management::LargeNumberUtils::ToMesureString(*price, true);
    };
    struct Case {
        const char* room;
        std::string before;  // a new game
        std::string after;   // once the Dentist is open
    };
    const Case cases[] = {
        {"DENTIST", buyFor(DepartmentType::DENTIST), buyFor(DepartmentType::DENTIST)},  // hidden once open; the text stays
        {"EYE_SPECILIST", "Opens after Dentist", buyFor(DepartmentType::EYE_SPECILIST)},
        {"GYNAECOLOGIST", "Opens after Eye Specialist", "Opens after Eye Specialist"},
        {"STERILIZATION", "Opens after Casualty", "Opens after Casualty"},
    };
    Frames(40);
    for (const Case& c : cases) EXPECT_EQ(sign(c.room), c.before) << c.room;
    building->UnlockDepartment(DepartmentType::DENTIST, nullptr, false);
    Frames(40);
    for (const Case& c : cases) EXPECT_EQ(sign(c.room), c.after) << c.room;
}

TEST_F(GrowthPanelsTest, TheReceptionHiresCashiersUpToItsDeskThenShowsMax) {
    auto* panel = holder->GetUI<Management::UI::UI_Recepetion>(UiType::Reception);
    ASSERT_NE(panel, nullptr);
    auto* reception = building->ConsultationDepartments();
    Tap(reception);
    ASSERT_EQ(holder->CurrActiveUI(), UiType::Reception);
    EXPECT_EQ(panel->TextOf("txtStaffHired"), "1/4");
    EXPECT_EQ(panel->EmployeeHireCost(), LargeNumber(250));
    Give(1e7);
    Frames(130);  // the cash check
    for (int hired = 2; hired <= 4; ++hired) {
        const LargeNumber cash = Cash(), price = panel->EmployeeHireCost();
        Press(panel->BtnHireEmployee());
        EXPECT_EQ(reception->CurrStaff(), hired);
        EXPECT_EQ(Cash(), cash - price);
        // A player's hire is reported (the tutorial's free one is not).
        EXPECT_TRUE(Engine::Log::Contains("Analytics: RECEPTION_HIRE STAFF_COUND=" + std::to_string(hired)));
    }
    EXPECT_EQ(panel->TextOf("txtStaffHired"), "4/4");
    EXPECT_EQ(panel->TextOf("txtHireEmployeeRequiredValue"), "MAX");
    EXPECT_FALSE(panel->BtnHireEmployee()->interactable());
    // The salary tab: a raise shortens the time per patient.
    Press(panel->InfoButtons()[1]);
    const std::string before = panel->TextOf("txtTimePerPatient");
    const LargeNumber cash = Cash(), price = panel->EmployeeSalaryCost();
    Press(panel->BtnStaffSalary());
    EXPECT_EQ(Cash(), cash - price);
    EXPECT_NE(panel->TextOf("txtTimePerPatient"), before);
    Close(panel->BtnClose());
    auto saved = ReadLocal();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->HospitalDepartmentSaveModel().GetTotalStaffCount(DepartmentType::CONSULTATION_FEES), 4);
}

// A new player told to tap the parking lot taps wherever the asphalt is: near the gate, at its
// corners, between the cars. Every one of those taps opens the parking panel.
TEST_F(GrowthPanelsTest, ATapAnywhereOnTheLotOpensTheParkingPanel) {
    auto* unit = Engine::World::Get().FindObjectOfType<Management::Parking::ParkingUnit>();
    ASSERT_NE(unit, nullptr);
    Engine::Transform* lot = unit->transform().parent();
    ASSERT_NE(lot, nullptr);
    Engine::GameObject* surface = lot->gameObject()->Find("ParkingBase/Surface");
    ASSERT_NE(surface, nullptr);
    // Points on the surface's own plane (1 wide, 19 deep before its scale), a little in from
    // each edge.
    struct Spot {
        const char* name;
        float x, z;
    };
    const Spot spots[] = {{"middle", 0, 0},           {"by the gate", 0, -9.0f},
                          {"gate, west corner", -0.45f, -9.0f}, {"gate, east corner", 0.45f, -9.0f},
                          {"far west corner", -0.45f, 9.0f},    {"far east corner", 0.45f, 9.0f}};
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.name);
        const Vector3 at = surface->transform().TransformPoint({spot.x, 0.07f, spot.z});
        Controller()->PlayerInputManager()->UpdateCameraPositionImmediately({at.x + 10, 0, at.z - 10});
        Frames(1);
        const Vector3 s = Management::OrthoCamera::Main()->WorldToScreenPoint(at);
        Click({s.x, s.y});
        Frames(40);
        EXPECT_EQ(holder->CurrActiveUI(), UiType::Parking);
        holder->CloseAllAndOpenHUD(true);
        Frames(60);
    }
}

TEST_F(GrowthPanelsTest, TheParkingPanelGrowsTheLotRaisesTheArrivalsAndEndsAtMax) {
    auto* panel = holder->GetUI<Management::UI::Ui_Parking>(UiType::Parking);
    ASSERT_NE(panel, nullptr);
    auto* parking = Controller()->ParkingManager();
    auto* slots = parking->ParkingSlotHandler();
    auto* unit = Engine::World::Get().FindObjectOfType<Management::Parking::ParkingUnit>();
    ASSERT_NE(unit, nullptr);
    Tap(unit);
    ASSERT_EQ(holder->CurrActiveUI(), UiType::Parking);
    const int places = slots->GetCountOfUnlockedParkingSlots();
    EXPECT_EQ(panel->TextOf("txtParkingSpace"), std::to_string(places) + "/60");
    EXPECT_EQ(panel->NextParkingUnlockCost(), LargeNumber(500));
    Give(1e12);
    Frames(70);  // the buttons follow the cash
    const LargeNumber cash = Cash();
    Press(panel->BtnParkingUnlock());
    EXPECT_GT(slots->GetCountOfUnlockedParkingSlots(), places);
    EXPECT_EQ(Cash(), cash - LargeNumber(500));
    // Every stage, then "MAX".
    for (int i = 0; i < 20 && panel->BtnParkingUnlock()->interactable(); ++i)
        Press(panel->BtnParkingUnlock());
    EXPECT_EQ(slots->GetCountOfUnlockedParkingSlots(), 60);
    EXPECT_EQ(panel->TextOf("txtParkingCost"), "MAX");
    EXPECT_FALSE(panel->BtnParkingUnlock()->interactable());

    Press(panel->InfoButtons()[1]);
    const int rate = Game()->Session().MasterLoader().ParkingUnitSaveModel().patientsPerMin;
    // 100 x 2.5 to the power of the rate above its start of 5.
    EXPECT_NEAR(panel->NextAdvertisementCost().ToDouble(), 100 * std::pow(2.5, rate - 5), 1e-6 * std::pow(2.5, rate - 5) * 100);
    Press(panel->BtnAdvertisement());
    EXPECT_EQ(Game()->Session().MasterLoader().ParkingUnitSaveModel().patientsPerMin, rate + 1);
    EXPECT_EQ(panel->TextOf("txtCarEntryPerMin"), std::to_string(rate + 1) + "/MIN");
    for (int i = 0; i < 40 && panel->BtnAdvertisement()->interactable(); ++i)
        Press(panel->BtnAdvertisement());
    EXPECT_TRUE(parking->IsMaxUpgraded());
    EXPECT_EQ(panel->TextOf("txtAdvertisementCost"), "MAX");
    Close(panel->BtnClose());
    EXPECT_EQ(holder->CurrActiveUI(), UiType::HUD);
}

TEST_F(GrowthPanelsTest, TheNotificationListLeadsTheCameraToTheLotAndClearAllEmptiesIt) {
    auto* notes = Game()->Session().GetGameNotificationHandler();
    notes->ClearAllNotifications();
    notes->AddNotification(DepartmentType::NONE, Notice::PARKING_FULL);
    notes->AddNotification(DepartmentType::ENT, Notice::DEPARTMENT_UPGRADE_NEEDED);
    notes->AddNotification(DepartmentType::CONSULTATION_FEES, Notice::CONSULTATION_QUEUE_FULL);
    Frames(1);
    auto* hud = holder->GetUI<Management::UI::UiHUD>(UiType::HUD);
    ASSERT_TRUE(hud->NotificationButton()->gameObject()->activeSelf());
    EXPECT_EQ(hud->NotificationButton()->CountText(), "3");
    auto* list = holder->GetUI<Management::UI::UINotificationHUDPanel>(UiType::Game_Notifications);
    Press(hud->NotificationButton()->GetComponent<Management::UI::UI_Button>());
    Frames(40);  // the open animation
    ASSERT_EQ(holder->CurrActiveUI(), UiType::Game_Notifications);
    ASSERT_EQ(list->Rows().size(), 3u);
    Management::UI::UINotificationContentPanel* lot = nullptr;
    for (auto* row : list->Rows())
        if (row->NotificationType() == Notice::PARKING_FULL) lot = row;
    ASSERT_NE(lot, nullptr);
    EXPECT_EQ(lot->TitleText(), "Parking");
    EXPECT_EQ(lot->DescriptionText(), "Parking is full! Expand the lot.");
    Press(lot->Button());
    Frames(90);
    // The lot's panel opens over it; closing that leaves the camera on the lot.
    ASSERT_EQ(holder->CurrActiveUI(), UiType::Parking);
    Close(holder->GetUI<Management::UI::Ui_Parking>(UiType::Parking)->BtnClose());
    Frames(60);
    EXPECT_EQ(holder->CurrActiveUI(), UiType::HUD);
    EXPECT_EQ(notes->TotalCount(), 3);  // a tap leads there, it does not dismiss
    const Vector3 place = list->PlaceOf(DepartmentType::NONE, Notice::PARKING_FULL)->position();
    const Vector3 cam = Management::OrthoCamera::Main()->transform().position();
    EXPECT_NEAR(cam.x, place.x + 10, 1.0);
    EXPECT_NEAR(cam.z, place.z - 10, 1.0);

    Press(hud->NotificationButton()->GetComponent<Management::UI::UI_Button>());
    Frames(40);  // the open animation
    ASSERT_EQ(holder->CurrActiveUI(), UiType::Game_Notifications);
    Press(list->BtnClearAll());
    Frames(60);  // the close animation
    EXPECT_EQ(notes->TotalCount(), 0);
    EXPECT_EQ(holder->CurrActiveUI(), UiType::HUD);
    EXPECT_FALSE(hud->NotificationButton()->gameObject()->activeSelf());
}

// A row's tap opens the panel of what the notice is about, as a tap on that place does; the
// pharmacy's coin has no panel, the camera only goes there.
TEST_F(GrowthPanelsTest, ANotificationOpensThePanelOfWhatItIsAbout) {
    struct Case {
        DepartmentType department;
        Notice notice;
        UiType opens;
    };
    const Case cases[] = {
        {DepartmentType::NONE, Notice::PARKING_FULL, UiType::Parking},
        {DepartmentType::ENT, Notice::DEPARTMENT_UPGRADE_NEEDED, UiType::Hospital_Department},
        {DepartmentType::CONSULTATION_FEES, Notice::CONSULTATION_QUEUE_FULL, UiType::Reception},
        {DepartmentType::NONE, Notice::ADMIN_NEW_DEPARTMENT_READY_FOR_UNLOCK,
         UiType::Admin_Department},
        {DepartmentType::NONE, Notice::PHARMACY_AUTO_CASH_GENERATED, UiType::HUD},
    };
    auto* notes = Game()->Session().GetGameNotificationHandler();
    auto* hud = holder->GetUI<Management::UI::UiHUD>(UiType::HUD);
    auto* list = holder->GetUI<Management::UI::UINotificationHUDPanel>(UiType::Game_Notifications);
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumName(c.notice));
        notes->ClearAllNotifications();
        notes->AddNotification(c.department, c.notice);
        Frames(1);
        Press(hud->NotificationButton()->GetComponent<Management::UI::UI_Button>());
        Frames(40);
        ASSERT_EQ(holder->CurrActiveUI(), UiType::Game_Notifications);
        ASSERT_EQ(list->Rows().size(), 1u);
        Press(list->Rows().front()->Button());
        Frames(90);
        EXPECT_EQ(holder->CurrActiveUI(), c.opens);
        if (c.opens == UiType::Hospital_Department) {
            EXPECT_EQ(holder->GetUI<Management::UI::Ui_Department>(c.opens)->GetDepartment(),
                      building->GetDepartment(DepartmentType::ENT));
        }
        holder->CloseAllAndOpenHUD(false);
        Frames(90);
    }
}

TEST_F(GrowthPanelsTest, TheHudOpensTheAdministratorShownAsHired) {
    auto* hud = holder->GetUI<Management::UI::UiHUD>(UiType::HUD);
    auto* screen = holder->GetUI<Management::UI::Ui_HireAdmin>(UiType::Hire_Admin);
    ASSERT_NE(screen, nullptr);
    // The button is looked up by its path in the scene, so renaming or moving any object on that
    // path fails the check below.
    auto* btn = holder->gameObject()->scene()->Find("UiHolder/HUD/BtnHireAdmin");
    ASSERT_NE(btn, nullptr);
    Press(btn->GetComponent<Management::UI::UI_Button>());
    Frames(40);
    EXPECT_EQ(holder->CurrActiveUI(), UiType::Hire_Admin);
    EXPECT_EQ(screen->HireText(), "Hired");
    EXPECT_FALSE(screen->BtnBuyAdmin()->interactable());
    (void)hud;
}

}  // namespace

namespace {
// A notice's row shows the text of the game's designer data as loaded at start.
TEST_F(GrowthPanelsTest, ANoticeRowShowsTheTextOfTheLoadedDesignerData) {
    auto* texts = Controller()->MutableCatalogue()->gameNotificationScriptable.get();
    ASSERT_NE(texts, nullptr);
    for (auto& d : texts->notificationDataArr)
        if (d.notificationType == Notice::PARKING_FULL) d.message = "No room left in the lot.";
    auto* notes = Game()->Session().GetGameNotificationHandler();
    notes->ClearAllNotifications();
    notes->AddNotification(DepartmentType::NONE, Notice::PARKING_FULL);
    Frames(1);
    auto* hud = holder->GetUI<Management::UI::UiHUD>(UiType::HUD);
    auto* list = holder->GetUI<Management::UI::UINotificationHUDPanel>(UiType::Game_Notifications);
    Press(hud->NotificationButton()->GetComponent<Management::UI::UI_Button>());
    Frames(40);
    ASSERT_EQ(list->Rows().size(), 1u);
    EXPECT_EQ(list->Rows()[0]->DescriptionText(), "No room left in the lot.");
}
}  // namespace
