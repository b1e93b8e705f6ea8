// The tutorial on every path a new player may take: the hand lies on what each step waits for,
// on a landscape and a portrait screen; no close, back key, stray tap or focus change at any
// step leaves it waiting for ever; and once it ends the offers start coming.
#include <map>
#include <set>

#include "GameBootFixture.h"
#include "data/FTUEDataContainer.h"
#include "game/bot/PlayerBot.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/UIButton.h"
#include "platform/UIEventSystem.h"
#include "platform/UILayout.h"
#include "platform/UIText.h"
#include "platform/World.h"
#include "sim/session/GameSession.h"
#include "sim/actions/ReceptionPurchases.h"
#include "sim/hospital/ConsulationDepartment.h"
#include "sim/progression/BoosterHandler.h"
#include "sim/tutorial/FTUEManager.h"
#include "types/BoosterType.h"
#include "view/input/OrthoCamera.h"
#include "view/input/TapCollider.h"
#include "view/ui/UI_FTUE.h"
#include "view/ui/UiHolder.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"

using Arch::Core::SubStates;
using Management::FTUE::FTUEType;
using Management::UI::UiType;

namespace {

class TutorialPathsTest : public GameBootTest {
  protected:
    void Start(int width, int height) {
        FreshScreenAndInput(width, height);
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        Boot(/*offline=*/false, /*noTutorial=*/false);
        host->SetBeforeFrame([this] {
            if (!botPaused) bot.Tick();
            Management::GestureInput::Main().BeginFrame();
        });
        ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::FTUE_IN_GAME_INIT); }));
    }
    Management::FTUE::FTUEManager* Ftue() const { return Controller()->FTUEManager(); }
    Management::UI::UiHolder* Holder() const { return host->FindUiHolder(); }
    Management::UI::UI_FTUE* Overlay() const {
        return Holder()->GetUI<Management::UI::UI_FTUE>(UiType::FTUE);
    }
    bool Finished() const { return Game()->Session().MasterLoader().PlayerGameConfig().Is_FTUE_Played(); }
    // The step is on the screen and takes taps.
    bool StepShown() const {
        return Ftue()->IsFTUERunning() && !Ftue()->IsCurrentStepCompleted() && Ftue()->AcceptsTap();
    }

    // Steps whose custom data points the hand at something, from the designer's table (most wait
    // for a tap on it; a few only show it and go on with a tap anywhere).
    std::set<FTUEType> PointingSteps() const {
        std::set<FTUEType> out;
        for (const auto& d : Ftue()->DataContainer()->ftueDataList)
            if (d.customData.find("HANDTARGET=") != std::string::npos &&
                static_cast<int>(d.ftueType) < static_cast<int>(FTUEType::FTUE_FINISHED))
                out.insert(d.ftueType);
        return out;
    }

    Management::Bot::PlayerBot bot;
    bool botPaused = false;
};

struct Screen {
    const char* name;
    int width, height;
};

class TutorialHandTest : public TutorialPathsTest, public ::testing::WithParamInterface<Screen> {};

}  // namespace

// At every step that points at something, the fingertip is on the screen and a tap there
// reaches that thing: the button itself on top, or the building's own tap box first along the
// ray (and nothing over it, unless the step goes on with a tap anywhere). The bot taps where the
// hand points, so it only gets through when the hand is right.
TEST_P(TutorialHandTest, TheHandLiesOnWhatEachStepWaitsFor) {
    const Screen screen = GetParam();
    Start(screen.width, screen.height);
    const std::set<FTUEType> pointing = PointingSteps();
    ASSERT_GE(pointing.size(), 14u);
    std::set<FTUEType> checked;
    std::optional<Engine::Vector2> last;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Finished()) return true;
            const FTUEType step = Ftue()->CurrentFTUEType();
            if (!StepShown() || !pointing.count(step) || checked.count(step)) {
                last.reset();
                return false;
            }
            Engine::UILayout::Build(Engine::UIScreen::Width(), Engine::UIScreen::Height());
            const auto at = Overlay()->HandPoint();
            if (!at) return false;
            // Judged once the hand is at rest (the camera may be easing to the target).
            const bool resting =
                last && std::abs(last->x - at->x) < 0.5f && std::abs(last->y - at->y) < 0.5f;
            last = at;
            if (!resting) return false;
            checked.insert(step);
            const std::string what = Engine::EnumName(step) + " at " + screen.name;
            EXPECT_TRUE(at->x >= 0 && at->y >= 0 && at->x < screen.width && at->y < screen.height)
                << what << ": hand at " << at->x << "," << at->y;
            Engine::GameObject* target = Overlay()->HandTargetObject();
            EXPECT_NE(target, nullptr) << what;
            if (!target) return false;
            Engine::GameObject* top = Engine::UIEventSystem::Get().HitTest(*at);
            if (target->GetComponent<Engine::UIRect>()) {
                bool onTarget = false;
                for (Engine::GameObject* g = top; g; g = g->parent()) onTarget |= g == target;
                EXPECT_TRUE(onTarget) << what << ": the button is not under the fingertip";
            } else {
                // A building is brought clear of the screen's edges and of the bubble.
                EXPECT_TRUE(at->x > screen.width * 0.2f && at->x < screen.width * 0.8f &&
                            at->y > screen.height * 0.25f && at->y < screen.height * 0.75f)
                    << what << ": the building is off to the side, at " << at->x << "," << at->y;
                // Where a tap anywhere goes on, the tap catcher lies over everything.
                if (!Overlay()->IsTapToSkipEnabled()) {
                    EXPECT_EQ(top, nullptr)
                        << what << ": a widget covers the fingertip (" << top->name() << ")";
                }
                Management::RaycastHit hit;
                auto* cam = Management::OrthoCamera::Main();
                const bool any =
                    Management::TapCollider::Raycast(cam->ScreenPointToRay(*at), 100.f, ~0, hit);
                EXPECT_TRUE(any && hit.collider == Overlay()->HandTargetBox())
                    << what << ": a tap at " << at->x << "," << at->y << " hits "
                    << (any ? hit.gameObject->name() : std::string("nothing"));
            }
            return false;
        },
        1500))
        << "stuck at " << Engine::EnumName(Ftue()->CurrentFTUEType()) << " at " << screen.name;
    EXPECT_EQ(checked, pointing) << "every pointing step was shown and judged";
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialHandTest,
                         ::testing::Values(Screen{"landscape", 1280, 720},
                                           Screen{"portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

enum class Disturbance { CloseButton, BackKey, TapOutside, FocusLostAndRegained };

const char* Name(Disturbance d) {
    switch (d) {
        case Disturbance::CloseButton:
            return "CloseButton";
        case Disturbance::BackKey:
            return "BackKey";
        case Disturbance::TapOutside:
            return "TapOutside";
        case Disturbance::FocusLostAndRegained:
            return "FocusLostAndRegained";
    }
    return "";
}

class TutorialStrandTest : public TutorialPathsTest,
                           public ::testing::WithParamInterface<Disturbance> {
  protected:
    // The close button of the panel on the screen, if one is.
    Engine::GameObject* OpenPanelClose() const {
        static const std::map<UiType, std::string> panels = {
            {UiType::Hospital_Department, "UiHolder/DepartmentPanel/Panel/TitleBar/BtnClose"},
            {UiType::Parking, "UiHolder/ParkingPanel/Panel/TitleBar/BtnClose"},
            {UiType::Reception, "UiHolder/ReceptionPanel/Panel/TitleBar/BtnClose"},
            {UiType::Admin_Department, "UiHolder/AdminPanel/Panel/TitleBar/BtnClose"}};
        auto it = panels.find(Holder()->CurrActiveUI());
        if (it == panels.end()) return nullptr;
        auto* go = Controller()->gameObject()->scene()->Find(it->second);
        return go && go->activeInHierarchy() ? go : nullptr;
    }
    void Disturb(Disturbance d) {
        switch (d) {
            case Disturbance::CloseButton:
                // Where the X is drawn, whatever lies on top of it (the tap catcher takes it on
                // the steps that go on with a tap).
                if (auto* close = OpenPanelClose()) Click(CenterOf(close));
                break;
            case Disturbance::BackKey:
                Back();
                break;
            case Disturbance::TapOutside:
                Click({8.f, Engine::UIScreen::Height() * 0.5f});
                break;
            case Disturbance::FocusLostAndRegained:
                Engine::Application::SetFocus(false);
                Frames(1);
                Engine::Application::SetFocus(true);
                Frames(1);
                break;
        }
    }
};

}  // namespace

// Every step, disturbed once as soon as it shows, and then the bot plays on: each time the
// tutorial gets to its end. A step that works in an open panel keeps the panel open.
TEST_P(TutorialStrandTest, NoInputAtAnyStepStrandsTheTutorial) {
    const Disturbance d = GetParam();
    Start(1280, 720);
    std::set<FTUEType> disturbed;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Finished()) return true;
            const FTUEType step = Ftue()->CurrentFTUEType();
            if (!StepShown() || disturbed.count(step)) return false;
            disturbed.insert(step);
            botPaused = true;
            const UiType before = Holder()->CurrActiveUI();
            const bool held = Ftue()->HoldsPanelOpen();
            Disturb(d);
            if (held && Ftue()->CurrentFTUEType() == step) {
                EXPECT_EQ(Holder()->CurrActiveUI(), before)
                    << Engine::EnumName(step) << ": the panel closed under " << Name(d);
            }
            botPaused = false;
            return false;
        },
        1500))
        << "stuck at " << Engine::EnumName(Ftue()->CurrentFTUEType()) << " after " << Name(d);
    for (FTUEType step : {FTUEType::DEPARTMENT_UI_CLICK_UPGRADE, FTUEType::PARKING_UPGRADE_CLICK,
                          FTUEType::ADVERTISEMENT_TAB_SWITCH, FTUEType::RECEPTION_STAFF_HIRE_CLICK,
                          FTUEType::HOSPITAL_IMPROVE_INFO_1, FTUEType::HOSPITAL_ADMIN_CLOSE})
        EXPECT_TRUE(disturbed.count(step)) << Engine::EnumName(step) << " was not reached";
    EXPECT_GE(disturbed.size(), 30u);
}

INSTANTIATE_TEST_SUITE_P(Inputs, TutorialStrandTest,
                         ::testing::Values(Disturbance::CloseButton, Disturbance::BackKey,
                                           Disturbance::TapOutside,
                                           Disturbance::FocusLostAndRegained),
                         [](const auto& info) { return std::string(Name(info.param)); });

// The tutorial's end starts the offers' schedule: buses and investors keep coming on their
// periods for the rest of the session, not just the one bus of the end.
TEST_F(TutorialPathsTest, OffersKeepComingAfterTheTutorial) {
    Start(1280, 720);
    ASSERT_TRUE(RunUntil([&] { return Finished(); }, 1200));
    auto& tally = host->Tallies().boosters;
    const int buses = tally[Management::BoosterType::Bus_of_Patients].offered;
    const int visits = Game()->Session().InvestorVisits();
    EXPECT_TRUE(Game()->Session().IsBoosterUpdateRunning());
    // A bus is offered every 360 s and an investor every 480 s (data/boosters.json).
    RunSeconds(1500);
    EXPECT_GE(tally[Management::BoosterType::Bus_of_Patients].offered - buses, 3);
    EXPECT_GE(Game()->Session().InvestorVisits() - visits, 2);
}

// The tutorial's free receptionist is not reported as a player's hire (the growth panels' test
// sees a hire outside it reported), and what the desk has cost still counts it at its listed
// price.
TEST_F(TutorialPathsTest, TheFreeHireCountsAtItsPriceAndIsNotReported) {
    Start(1280, 720);
    ASSERT_TRUE(RunUntil(
        [&] { return Ftue()->IsCurrentState(FTUEType::RECEPTION_STAFF_HIRE_CLICK); }, 900));
    auto* desk =
        Engine::World::Get().FindObjectOfType<Management::Hospital::ConsulationDepartment>();
    ASSERT_NE(desk, nullptr);
    auto& saved = Game()->Session().MasterLoader().HospitalDepartmentSaveModel();
    const LargeNumber before = saved.GetData(desk->departmentType)->TotalInvestment();
    const LargeNumber listed =
        Management::Economy::ReceptionPricing::CashierHire({Game()->Session(), *desk, nullptr});
    ASSERT_GT(listed, LargeNumber(0));
    const LargeNumber cash = Game()->Session().MasterLoader().PlayerScoreModel().TotalIncome();
    const int staff = desk->CurrStaff();
    ASSERT_TRUE(RunUntil([&] { return desk->CurrStaff() == staff + 1; }, 30));
    EXPECT_GE(Game()->Session().MasterLoader().PlayerScoreModel().TotalIncome(), cash);  // nothing paid
    EXPECT_EQ(saved.GetData(desk->departmentType)->TotalInvestment(), before + listed);
    ASSERT_TRUE(RunUntil([&] { return Finished(); }, 600));
    EXPECT_FALSE(Engine::Log::ContainsPrefix("Analytics: RECEPTION_HIRE"));
}

// The bubble holds the whole message while it types and shows more of it, so the window lays
// out the lines of the whole message from the first character on.
TEST_F(TutorialPathsTest, TheBubbleTypesOutTheWholeMessage) {
    Start(1280, 720);
    botPaused = true;
    ASSERT_TRUE(Overlay()->IsSpeechBubbleTextAnimating());
    const std::string message = Overlay()->SpeechBubbleMessage();
    auto* text = Overlay()->SpeechBubbleText();
    size_t last = 0;
    while (Overlay()->IsSpeechBubbleTextAnimating() && text->revealBytes != std::string::npos) {
        EXPECT_EQ(text->text, message);
        EXPECT_GE(text->ShownText().size(), last);
        last = text->ShownText().size();
        Frames(1);
    }
    EXPECT_EQ(text->ShownText(), message);
}

// Nothing in the picture tells a new player that a tap goes on, so the bubble says "Tap to
// continue" once its message is out, and only while a tap anywhere does go on: never while it
// types, never while a step waits for a tap on something the hand shows.
TEST_F(TutorialPathsTest, TheBubbleSaysTapToContinueOnlyWhenATapGoesOn) {
    Start(1280, 720);
    botPaused = true;
    ASSERT_EQ(Ftue()->CurrentFTUEType(), FTUEType::WELCOME_MESSAGE);
    Frames(1);
    EXPECT_FALSE(Overlay()->TapHintShown()) << "while the message types";
    ASSERT_TRUE(RunUntil([&] { return !Overlay()->IsSpeechBubbleTextAnimating(); }));
    Frames(1);
    EXPECT_TRUE(Overlay()->TapHintShown()) << "once the message is out";

    botPaused = false;
    int shown = 0, waitingOnTheHand = 0;
    ASSERT_TRUE(RunUntil([&] {
        if (Overlay()->TapHintShown()) {
            ++shown;
            EXPECT_TRUE(Overlay()->IsTapToSkipEnabled()) << "step " << static_cast<int>(Ftue()->CurrentFTUEType());
        } else if (Overlay()->HandShown() && !Overlay()->IsTapToSkipEnabled()) {
            ++waitingOnTheHand;
        }
        return Finished();
    }, 1'200.0));
    EXPECT_GT(shown, 0);
    EXPECT_GT(waitingOnTheHand, 0);
    EXPECT_FALSE(Overlay()->TapHintShown());
}

// Going from one page of the doctor's talk to the next, the doctor stays on the screen through
// the pause between them instead of vanishing and coming back with every page.
TEST_F(TutorialPathsTest, TheDoctorStaysBetweenPagesOfOneTalk) {
    Start(1280, 720);
    botPaused = true;
    ASSERT_EQ(Ftue()->CurrentFTUEType(), FTUEType::WELCOME_MESSAGE);
    RunSeconds(0.6);
    Overlay()->SkipSpeechBubbleTextTyping();
    ASSERT_TRUE(Overlay()->DoctorShown());
    Overlay()->TapCatcher()->Click();
    int frames = 0;
    while (Ftue()->CurrentFTUEType() == FTUEType::WELCOME_MESSAGE && frames < 120) {
        EXPECT_TRUE(Overlay()->DoctorShown()) << "frame " << frames;
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(Ftue()->CurrentFTUEType(), FTUEType::WELCOME_MESSAGE_2);
    EXPECT_GT(frames, 20);  // the pause between the pages
    EXPECT_TRUE(Overlay()->DoctorShown());
}
