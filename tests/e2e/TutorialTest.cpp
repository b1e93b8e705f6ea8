// A new player's tutorial in the real game: the steps of the designer's table shown in order,
// advanced by taps and by the game's own events, the free first upgrade, parking stage, advert
// and receptionist, and the end recorded in the saved game.
#include "GameBootFixture.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/UIButton.h"
#include "platform/UIText.h"
#include "platform/World.h"
#include "sim/hospital/ConsulationDepartment.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/tutorial/FTUEManager.h"
#include "view/input/OrthoCamera.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UI_FTUE.h"
#include "view/ui/Ui_Department.h"
#include "base/LargeNumberUtils.h"
#include "sim/ledger/Wallet.h"
#include "view/ui/UiHolder.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "persistence/PlayerScoreModel.h"

using Arch::Core::SubStates;
using Management::FTUE::FTUEType;
using Management::Hospital::DepartmentType;
using Management::UI::UiType;

namespace {

// Plays the booted game as a new player would and checks what the tutorial shows, grants and
// saves. BootNewPlayer brings the game to the tutorial, then PlayUntil runs it on and at each
// check either stops at the wanted step or calls Act, which reads the current step and makes the
// player's move for it. Moves go through buttons found by scene path, or through the UI holder
// where the player would tap something in the world. The tests then compare the overlay, the
// session's models, the log and the saved game. Pointers such as the overlay and the panel belong
// to the running game, so they must not outlive the host.
class TutorialTest : public GameBootTest {
protected:
    void BootNewPlayer() {
        // An ASSERT in a helper leaves only the helper, not the test that called it, so each test
        // still asserts a step of its own right after booting.
        Boot(/*offline=*/false, /*noTutorial=*/false);
        ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::FTUE_IN_GAME_INIT); }));
    }
    Management::FTUE::FTUEManager* Ftue() const { return Controller()->FTUEManager(); }
    Management::UI::UI_FTUE* Overlay() const {
        return host->FindUiHolder()->GetUI<Management::UI::UI_FTUE>(UiType::FTUE);
    }
    // Asks the manager anew on each call, so a waiting lambda sees the step change between checks.
    FTUEType Step() const { return Ftue()->CurrentFTUEType(); }
    // Gives null when the path finds no object, when the object has no UI_Button, or when that has
    // no platform button inside. Act takes null as "not there yet" and does nothing until the next
    // check.
    Engine::UIButton* ButtonAt(const std::string& path) const {
        auto* go = Controller()->gameObject()->scene()->Find(path);
        auto* b = go ? go->GetComponent<Management::UI::UI_Button>() : nullptr;
        return b ? b->Button() : nullptr;
    }
    // What a new player does at each step: taps the screen, or what the hand points at.
    void Act() {
        // A completed step can stay current for a while before the next one starts. Acting again
        // in that time would repeat the move, for example press the upgrade button a second time.
        if (!Ftue()->IsFTUERunning() || Ftue()->IsCurrentStepCompleted()) return;
        auto* holder = host->FindUiHolder();
        const std::string panel = "UiHolder/DepartmentPanel/Panel/";
        const std::string parking = "UiHolder/ParkingPanel/Panel/";
        const std::string reception = "UiHolder/ReceptionPanel/Panel/";
        switch (Step()) {
            case FTUEType::DEPARTMENT_IMPROVE_CLICK:
                // The step may still be current at the next check, so the panel is opened only
                // when it is not already the active one. The same guard stands before the parking,
                // reception and admin panels.
                if (holder->CurrActiveUI() != UiType::Hospital_Department)
                    holder->ShowUiWithDepartmentInfo(
                        UiType::Hospital_Department,
                        Controller()->HospitalManager()->GetDepartment(DepartmentType::ENT));
                return;
            case FTUEType::DEPARTMENT_UI_CLICK_UPGRADE:
                if (auto* b = ButtonAt(panel + "Body/Content/Pages/PageUpgrade/BtnUpgrade")) {
                    // The buy buttons are worked by a press and a release, here and in Hold, while
                    // tabs and close buttons get a plain Click.
                    b->Press();
                    b->Release(true);
                }
                return;
            case FTUEType::DEPARTMENT_UI_CLOSE:
                if (auto* b = ButtonAt(panel + "TitleBar/BtnClose")) b->Click();
                return;
            case FTUEType::PARKING_LOT_CLICK:
                if (holder->CurrActiveUI() != UiType::Parking) holder->ShowParkingInfo(UiType::Parking);
                return;
            case FTUEType::PARKING_UPGRADE_CLICK:
                Hold(parking + "Body/Content/Pages/PageParking/BtnParking");
                return;
            case FTUEType::ADVERTISEMENT_TAB_SWITCH:
                // The tab can exist before it can be tapped. Nothing is clicked until it is
                // interactable, and the next check tries again.
                if (auto* b = ButtonAt(parking + "Body/Content/Tabs/Tab1"); b && b->Interactable())
                    b->Click();
                return;
            case FTUEType::ADVERTISEMENT_BUTTON_CLICK:
                Hold(parking + "Body/Content/Pages/PageAdvert/BtnAdvert");
                return;
            case FTUEType::PARKING_UI_CLOSE:
                if (auto* b = ButtonAt(parking + "TitleBar/BtnClose")) b->Click();
                return;
            case FTUEType::CONSULTATION_CLICK:
                if (holder->CurrActiveUI() != UiType::Reception)
                    holder->ShowUiWithDepartmentInfo(
                        UiType::Reception,
                        Engine::World::Get().FindObjectOfType<Management::Hospital::ConsulationDepartment>());
                return;
            case FTUEType::RECEPTION_STAFF_HIRE_CLICK:
                Hold(reception + "Body/Content/Pages/PageCashiers/BtnHire");
                return;
            case FTUEType::CLOSE_RECEPTION_UI:
                if (auto* b = ButtonAt(reception + "TitleBar/BtnClose")) b->Click();
                return;
            case FTUEType::HOSPITAL_ADMIN_OPEN_CLICK:
                if (holder->CurrActiveUI() != UiType::Admin_Department)
                    holder->ShowUi(UiType::Admin_Department, false, true, false, false);
                return;
            case FTUEType::HOSPITAL_ADMIN_CLOSE:
                if (auto* b = ButtonAt("UiHolder/AdminPanel/Panel/TitleBar/BtnClose"); b && b->Interactable())
                    b->Click();
                return;
            default:
                // Reached by the message steps and by those that wait for the game, such as
                // FTUE_CAR_PARKED. A tap is made only when both the overlay and the manager take
                // one; otherwise time simply passes until an event moves the tutorial on. A tap
                // during the typing only completes the text, so one message can take two checks.
                if (Overlay()->IsTapToSkipEnabled() && Ftue()->AcceptsTap())
                    Overlay()->TapCatcher()->Click();
        }
    }
    // A press and its release on a buy button, once it can be tapped.
    void Hold(const std::string& path) {
        auto* b = ButtonAt(path);
        // Returning without a press makes this a wait, because PlayUntil calls Act again. A button
        // that never becomes interactable therefore shows up as the caller's time limit running
        // out.
        if (!b || !b->Interactable()) return;
        b->Press();
        b->Release(true);
    }
    // The condition is tested before Act, so the step waited for is left untouched: stopping at
    // DEPARTMENT_IMPROVE_CLICK leaves the department panel unopened and the hand still on the
    // room. The effect of an Act is seen at the next check. The seconds are a limit, not a pause.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        return RunUntil([&] {
            if (done()) return true;
            Act();
            return false;
        }, seconds);
    }
};

}  // namespace

// The waits must name steps in the order they come. Each one stops on an exact match, so waiting
// for a step already passed would run to its limit and fail.
TEST_F(TutorialTest, ANewPlayerIsWalkedThroughToTheEndAndItIsRecorded) {
    BootNewPlayer();
    ASSERT_EQ(Step(), FTUEType::WELCOME_MESSAGE);
    auto* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(overlay->SpeechBubbleMessage(), "Welcome, Doctor! This little hospital is yours now.");
    EXPECT_TRUE(overlay->DoctorShown());
    EXPECT_EQ(overlay->AnimationIndex(), 2);  // waving
    EXPECT_FALSE(Engine::Log::ContainsPrefix("Tutorial steps are not available"));

    // A tap in the first half second is ignored; then the first tap completes the typing and
    // the second goes on.
    overlay->TapCatcher()->Click();
    EXPECT_EQ(Step(), FTUEType::WELCOME_MESSAGE);
    // Long enough to pass the half second in which taps are ignored, short enough that the message
    // is still being typed, which the next check requires.
    RunSeconds(0.6);
    // An ASSERT, because the next tap completes the text only while it is typing. On a finished
    // text it would already go on, and the tap after it would land on another step.
    ASSERT_TRUE(overlay->IsSpeechBubbleTextAnimating());
    overlay->TapCatcher()->Click();
    EXPECT_EQ(overlay->SpeechBubbleText()->text, overlay->SpeechBubbleMessage());
    overlay->TapCatcher()->Click();
    ASSERT_TRUE(RunUntil([&] { return Step() == FTUEType::WELCOME_MESSAGE_2; }, 2));

    // The first car and patient, by the game's own events.
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::FTUE_CAR_PARKED; }, 60));
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::PATIENT_MEETS_RECEPTION; }, 90));
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::PATIENT_TREATED; }, 120));

    // The camera shows the clinic.
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::DEPARTMENT_IMPROVE_INFO_1; }, 30));
    // Gives the camera a few frames to arrive after the step begins, before its position is read.
    RunSeconds(0.1);
    const auto cam = Management::OrthoCamera::Main()->transform().position();
    EXPECT_NEAR(cam.x, -0.5, 0.01);
    EXPECT_NEAR(cam.z, 17, 0.01);

    // The hand points at the clinic, then at the free upgrade.
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::DEPARTMENT_IMPROVE_CLICK; }, 30));
    EXPECT_EQ(overlay->HandTarget(), "HospitalBuilding/Rooms/Room_ENT");
    EXPECT_TRUE(overlay->HandShown());
    const LargeNumber cash = Game()->Session().MasterLoader().PlayerScoreModel().TotalIncome();
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::DEPARTMENT_UI_CLOSE; }, 30));
    // Exactly 2, so an upgrade bought twice during the step fails here as well as one not bought.
    EXPECT_EQ(Game()
                  ->Session()
                  .MasterLoader()
                  .HospitalDepartmentSaveModel()
                  .GetData(DepartmentType::ENT)
                  ->CurrLevel(),
              2);
    // Patients may go on paying while the step plays, so the cash can only be compared with "at
    // least". A charge larger than those earnings would bring it below the earlier figure.
    EXPECT_GE(Game()->Session().MasterLoader().PlayerScoreModel().TotalIncome(), cash);  // free
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::DEPARTMENT_IMPROVE_INFO_4; }, 30));

    // A full lot raises the warning; the hand shows the way to a bigger lot and an advert,
    // both free.
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::PARKING_FULL_WARNING; }, 900));
    // A reference, so later reads through it give the current values, while the cash and the rate
    // below are copies kept for comparison.
    auto& saved = Game()->Session().MasterLoader();
    const LargeNumber cashAtLot = saved.PlayerScoreModel().TotalIncome();
    const int perMinute = saved.ParkingUnitSaveModel().GetPatientPerMinWithoutOffset();
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::PARKING_UPGRADE_CLICK; }, 30));
    EXPECT_EQ(overlay->HandTarget(),
              "UiHolder/ParkingPanel/Panel/Body/Content/Pages/PageParking/BtnParking");
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::PARKING_IMPORVE_INFO; }, 30));
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::ADVERTISEMENT_BUTTON_CLICK; }, 30));
    EXPECT_EQ(overlay->HandTarget(),
              "UiHolder/ParkingPanel/Panel/Body/Content/Pages/PageAdvert/BtnAdvert");
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::PARKING_UI_CLOSE; }, 30));
    // The rate was read before both the bigger lot and the advert, so the two together must add
    // exactly one patient a minute.
    EXPECT_EQ(saved.ParkingUnitSaveModel().GetPatientPerMinWithoutOffset(), perMinute + 1);
    EXPECT_GE(saved.PlayerScoreModel().TotalIncome(), cashAtLot);  // both free

    // The line at reception: the first receptionist is free too.
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::CONSULTATTION_QUEUE_FULL; }, 30));
    EXPECT_NE(host->FindUiHolder()->CurrActiveUI(), UiType::Parking);  // the lot's panel closed
    auto* desk = Engine::World::Get().FindObjectOfType<Management::Hospital::ConsulationDepartment>();
    ASSERT_NE(desk, nullptr);
    // Counted before the reception panel is opened, so the one free hire is the whole difference.
    const int cashiers = desk->CurrStaff();
    const LargeNumber cashAtDesk = saved.PlayerScoreModel().TotalIncome();
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::RECEPTION_STAFF_HIRE_CLICK; }, 30));
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::CLOSE_RECEPTION_UI; }, 30));
    EXPECT_EQ(desk->CurrStaff(), cashiers + 1);
    EXPECT_GE(saved.PlayerScoreModel().TotalIncome(), cashAtDesk);
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::CONSULTATION_IMPROVE_INFO_3; }, 30));

    // Then the admin's steps, and the tutorial ends; no step was passed over.
    ASSERT_TRUE(PlayUntil([&] { return !Ftue()->IsFTUERunning(); }, 120));
    EXPECT_FALSE(Engine::Log::Contains("screen's part of the tutorial"));
    // Some of these steps, such as ADVERTISEMENT_TAB_SWITCH and CONSULTATION_CLICK, are never
    // waited for above, so only the log can show that they took place.
    for (const char* step : {"PARKING_UPGRADE_CLICK", "ADVERTISEMENT_TAB_SWITCH",
                             "ADVERTISEMENT_BUTTON_CLICK", "PARKING_UI_CLOSE", "CONSULTATION_CLICK",
                             "RECEPTION_STAFF_HIRE_CLICK", "CLOSE_RECEPTION_UI",
                             "HOSPITAL_IMPROVE_INFO_1", "HOSPITAL_ADMIN_CLOSE"})
        EXPECT_TRUE(Engine::Log::Contains(std::string("Tutorial step: ") + step)) << step;
    // Checked in the running session and, on the next line, in the saved game, because an end
    // known only in memory would be lost at the next start.
    EXPECT_TRUE(Game()->Session().MasterLoader().PlayerGameConfig().Is_FTUE_Played());
    EXPECT_EQ(ReadLocal()->PlayerGameConfig().FtueType(), FTUEType::FTUE_FINISHED);
    EXPECT_EQ(host->FindUiHolder()->CurrActiveUI(), UiType::HUD);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    auto status = host->Status(0);
    EXPECT_EQ(status["tutorialFinished"], true);
    EXPECT_EQ(status["tutorialStep"], "FTUE_FINISHED");
}

TEST_F(TutorialTest, AnInterruptedTutorialStartsAgainAtTheWelcomeMessage) {
    BootNewPlayer();
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::FTUE_CAR_PARKED; }, 60));
    Engine::Application::SetFocus(false);  // a save in the middle of the tutorial
    Engine::Application::SetFocus(true);
    host->Shutdown();
    // The saved game must exist before the next line looks into it.
    ASSERT_TRUE(ReadLocal());
    EXPECT_FALSE(ReadLocal()->PlayerGameConfig().Is_FTUE_Played());
    // The first game is gone before the second one boots, so the second can know only what was
    // saved.
    host.reset();
    Boot(false, false);
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::FTUE_IN_GAME_INIT); }));
    // The save was made at FTUE_CAR_PARKED, yet the tutorial begins from its first step and does
    // not resume there.
    EXPECT_EQ(Step(), FTUEType::WELCOME_MESSAGE);
}

// The tutorial's free upgrade is free once: the moment it is bought the button shows the next
// level's price (and is greyed without the cash), though the tutorial moves on a little later.
TEST_F(TutorialTest, AfterTheFreeUpgradeTheButtonShowsTheNextPrice) {
    BootNewPlayer();
    // Stops with the panel opened by Act but the upgrade button not yet pressed, so the test can
    // make the press itself.
    ASSERT_TRUE(PlayUntil([&] { return Step() == FTUEType::DEPARTMENT_UI_CLICK_UPGRADE; }, 400));
    auto* holder = host->FindUiHolder();
    auto* panel = holder->GetUI<Management::UI::Ui_Department>(UiType::Hospital_Department);
    ASSERT_NE(panel, nullptr);
    const std::string path = "UiHolder/DepartmentPanel/Panel/Body/Content/Pages/PageUpgrade/BtnUpgrade";
    auto* btn = Controller()->gameObject()->scene()->Find(path)->GetComponent<Management::UI::UI_Button>();
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->Text(), "FREE");
    // Points at the department's data, so CurrLevel gives the new level after the press, while the
    // level and cash below are copies from before it.
    auto* ent = Game()->Session().MasterLoader().HospitalDepartmentSaveModel().GetData(DepartmentType::ENT);
    const int level = ent->CurrLevel();
    const LargeNumber cash = Game()->Session().Wallet().Cash();
    btn->Button()->Press();
    btn->Button()->Release(true);
    EXPECT_EQ(ent->CurrLevel(), level + 1);
    // Exact here, unlike in the walkthrough: no frame runs between reading the cash and this
    // check, so no income can come in.
    EXPECT_EQ(Game()->Session().Wallet().Cash(), cash);
    // Still on the same step: the next level is priced, and not given away a second time.
    ASSERT_EQ(Step(), FTUEType::DEPARTMENT_UI_CLICK_UPGRADE);
    // With a price of zero the text and the CanPay comparison below would not tell a priced level
    // from a free one.
    ASSERT_FALSE(panel->NewLevelUnlockValue().IsZero());
    EXPECT_EQ(btn->Text(), Management::LargeNumberUtils::ToMesureString(panel->NewLevelUnlockValue(), true));
    // Either answer is accepted, as the cash at this point depends on how play went. The button
    // only has to agree with the wallet.
    EXPECT_EQ(btn->Button()->Interactable(), Game()->Session().Wallet().CanPay(panel->NewLevelUnlockValue()));
    // Pressed directly and not through Hold, which would return before touching a greyed button
    // and leave the refusal untested.
    btn->Button()->Press();
    btn->Button()->Release(true);
    if (!Game()->Session().Wallet().CanPay(panel->NewLevelUnlockValue())) {
        EXPECT_EQ(ent->CurrLevel(), level + 1);
    }
    // RunUntil and not PlayUntil, so no further move is made: the tutorial has to go on from the
    // one free upgrade.
    ASSERT_TRUE(RunUntil([&] { return Step() == FTUEType::DEPARTMENT_UI_CLOSE; }, 10));
    EXPECT_EQ(btn->Text(), Management::LargeNumberUtils::ToMesureString(panel->NewLevelUnlockValue(), true));
}
