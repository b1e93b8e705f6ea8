// The tutorial manager against a recording overlay: the step table's instructions, the tap
// rules, skip counts and a step missing from the table.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "platform/EngineFixture.h"
#include "data/DesignerData.h"
#include "data/FTUEDataContainer.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "sim/tutorial/FTUEManager.h"
#include "sim/tutorial/IFTUEOverlay.h"
#include "sim/ports/GameContext.h"

using Management::FTUE::FTUEAnimationType;
using Management::FTUE::FTUEDataContainer;
using Management::FTUE::FTUEManager;
using Management::FTUE::FTUEType;

namespace {

// Remembers what the manager asked of the screen. The bubble "types" until a tap skips it.
struct RecordingOverlay : Management::FTUE::IFTUEOverlay {
    // The flags hold the last thing asked of the overlay, not a history. The catcher starts as
    // true, so a false there means that DisableTapToSkipButton was really called.
    bool bubble = false, doctor = false, hand = false, catcher = true, typing = false;
    std::string message, target;
    Engine::Vector2 handPos{}, docPos{};
    Engine::Vector3 camera{};
    int animation = 0;

    void ShowOverlay() override {}
    void CloseAllAndOpenHUD() override {}
    bool IsUIOpenedDuringFTUE() const override { return false; }
    void CloseAllUIOtherThanHUD() override {}
    bool HasScreen(Management::UI::UiType t) const override {
        return t != Management::UI::UiType::Parking;
    }
    void PanelAction(const std::string&, const std::string&) override {}
    void ShowSpeechBubble(const std::string& m) override {
        bubble = typing = true;
        message = m;
    }
    // No clock ends the typing in this overlay. A test either taps once to finish the text or
    // clears typing itself before the step it wants to look at.
    void SkipSpeechBubbleTextTyping() override { typing = false; }
    bool IsSpeechBubbleTextAnimating() const override { return typing; }
    void DisableSpeechBubble() override { bubble = false; }
    void ShowDoctor(FTUEAnimationType a) override {
        doctor = true;
        animation = static_cast<int>(a);
    }
    void HideDoctor() override { doctor = false; }
    void EnableTapToSkipButton() override { catcher = true; }
    void DisableTapToSkipButton() override { catcher = false; }
    // This call and PointHandAt both switch the hand on, and ToggleHandDisplay(false) alone
    // switches it off. handPos keeps its last value while the hand is hidden, so a position means
    // something only when hand is true.
    void UpdateHandPosition(Engine::Vector2 p) override {
        hand = true;
        handPos = p;
    }
    void PointHandAt(const std::string& path) override {
        hand = true;
        target = path;
    }
    void ToggleHandDisplay(bool e) override { hand = e; }
    void FlipHand(bool) override {}
    void ResetHandFlip() override {}
    void HandAnchor(Engine::Vector2, Engine::Vector2) override {}
    void ResetHandAnchor() override {}
    void UpdateDoctorPosition(Engine::Vector2 p) override { docPos = p; }
    void PlayClip(bool) override {}
    // Exactly half of the 1080 x 1920 design size that Begin writes into the table, so a design
    // position comes out multiplied by 0.5 on both axes.
    Engine::Vector2 ScreenSize() const override { return {540, 960}; }
    void CameraJumpTo(const Engine::Vector3& p) override { camera = p; }
    void CameraFollow(Engine::Transform*, float) override {}
    void RemoveCameraFollower() override {}
    float CameraFocusTime() const override { return 1; }
};

using TableStep = std::tuple<const char*, const char*, const char*>;  // type, customData, next

class FTUEManagerTest : public EngineTest {
protected:
    // A fresh running tutorial over a table of steps, shown from its first one.
    void Begin(const std::vector<TableStep>& steps) {
        // Begin may run several times in one test, so the recording is wiped first; otherwise a
        // hand shown by the previous case would still count. The assignment happens in place,
        // which keeps the address handed to the manager the same.
        overlay = RecordingOverlay{};
        ftue = Engine::World::Get().CreateObject("FTUE")->AddComponent<FTUEManager>();
        ftue->SetOverlay(&overlay);
        // In a braced list the JSON library makes an object when each element is a pair starting
        // with a string, and an array otherwise. So the outer braces give an object and {1080,
        // 1920} stays an array of two numbers.
        nlohmann::json doc = {{"BaseScreenResolution", {1080, 1920}},
                              {"ftueDataList", nlohmann::json::array()}};
        for (const auto& [type, custom, next] : steps)
            doc["ftueDataList"].push_back({{"ftueType", type}, {"message", "Hello there"},
                                           {"animationType", "TALKING_1"}, {"customData", custom},
                                           {"nextFTUE", next}});
        std::vector<std::string> problems;
        auto table = FTUEDataContainer::Parse(doc, &problems);
        // ASSERT_ macros return from the function they stand in, so this helper has to return
        // void. They also keep an empty result from being dereferenced below.
        ASSERT_TRUE(table);
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        ASSERT_TRUE(problems.empty()) << problems.front();
        ftue->SetDataContainer(*table);
        ftue->BeginTutorial();
        // The list needs at least one step, and its first name must be a valid FTUEType name
        // because the parse result is dereferenced directly. Wrapping the literal in std::string
        // compares the text rather than two pointers.
        ftue->ShowFTUE(std::get<0>(steps.front()) == std::string("WELCOME_MESSAGE")
                           ? FTUEType::WELCOME_MESSAGE
                           : *Engine::EnumParse<FTUEType>(std::get<0>(steps.front())));
    }
    // Advances whole frames until the time is reached, so it can run over by part of a frame.
    // Run(0.5) takes 30 frames of 16667 microseconds, 500010 in all, which puts a following tap
    // just past the half second.
    void Run(double seconds) {
        const int64_t end = Engine::Time::TimeMicros() + Engine::Time::SecondsToMicros(seconds);
        while (Engine::Time::TimeMicros() < end) Engine::World::Get().Step(16667);
    }
    FTUEManager* ftue = nullptr;
    RecordingOverlay overlay;
    // A member rather than a local, so it is in place before Begin runs and still there when a
    // test searches the log.
    Engine::LogCapture capture;
};

// One customData string and the hand it should give. x and y are compared only when shown is true.
struct HandCase {
    const char* customData;
    bool shown;
    float x, y;
};

}  // namespace

TEST_F(FTUEManagerTest, CustomDataPlacesTheHandOrHidesIt) {
    const HandCase cases[] = {
        {"HAND=x:-12.5,y:40", true, -12.5f, 40},
        {"TAPTOSKIP;HAND=X:7", true, 7, 0},  // names in any case, missing values 0
        {"HAND=x:1-5,y:2", true, -15, 2},      // a "-" anywhere makes the value negative
        {"TAPTOSKIP", false, 0, 0},            // no HAND=: hidden, though the step before showed it
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        // The first step puts the hand at (3, 3), a position no case expects. A hand left over
        // from it therefore fails either the visibility check or the position check.
        Begin({{"WELCOME_MESSAGE", "TAPTOSKIP;HAND=x:3,y:3", "WELCOME_MESSAGE_2"},
               {"WELCOME_MESSAGE_2", c.customData, "NONE"}});
        ASSERT_TRUE(overlay.hand);
        ftue->ForceSkip(false);
        Run(0.6);
        // Makes sure the second step is really up before the overlay is read; otherwise the checks
        // would judge the first step's hand.
        ASSERT_EQ(ftue->CurrentFTUEType(), FTUEType::WELCOME_MESSAGE_2) << c.customData;
        EXPECT_EQ(overlay.hand, c.shown) << c.customData;
        if (c.shown) {
            EXPECT_FLOAT_EQ(overlay.handPos.x, c.x) << c.customData;
            EXPECT_FLOAT_EQ(overlay.handPos.y, c.y) << c.customData;
        }
    }
}

TEST_F(FTUEManagerTest, TapsWaitHalfASecondThenCompleteTheTextThenTheStep) {
    Begin({{"WELCOME_MESSAGE", "TAPTOSKIP", "WELCOME_MESSAGE_2"}, {"WELCOME_MESSAGE_2", "", "NONE"}});
    EXPECT_EQ(overlay.message, "Hello there");
    // The recorded number is the enumerator behind TALKING_1, which Begin gives to every step.
    // Changing the order of FTUEAnimationType would show up here.
    EXPECT_EQ(overlay.animation, 4);
    ftue->OnTapPressed();  // within the first half second: ignored
    EXPECT_TRUE(overlay.typing);
    Run(0.5);
    ftue->OnTapPressed();  // completes the text only
    EXPECT_FALSE(overlay.typing);
    EXPECT_FALSE(ftue->IsCurrentStepCompleted());
    ftue->OnTapPressed();  // completes the step; the next follows half a second later
    EXPECT_TRUE(ftue->IsCurrentStepCompleted());
    // Completing a step and leaving it are separate moments: during the delay the current type is
    // still the old step, already marked as completed.
    EXPECT_EQ(ftue->CurrentFTUEType(), FTUEType::WELCOME_MESSAGE);
    Run(0.6);
    EXPECT_EQ(ftue->CurrentFTUEType(), FTUEType::WELCOME_MESSAGE_2);
}

TEST_F(FTUEManagerTest, TapToHideLeavesTheStepWaitingForItsEvent) {
    Begin({{"FTUE_CAR_ARRIVES", "TAPTOHIDEUI", "NONE"}, {"FTUE_CAR_PARKED", "TAPTOSKIP", "NONE"}});
    Run(0.6);
    // Finishes the text directly, so that the single tap below reaches the hide rule instead of
    // being used up on the typing.
    overlay.typing = false;
    ftue->OnTapPressed();
    EXPECT_FALSE(overlay.doctor);
    EXPECT_FALSE(ftue->IsCurrentStepCompleted());
    ftue->ShowFTUE(FTUEType::FTUE_CAR_PARKED);  // the car parks: the step is completed first
    Run(0.6);
    EXPECT_EQ(ftue->CurrentFTUEType(), FTUEType::FTUE_CAR_PARKED);
}

TEST_F(FTUEManagerTest, SkipCountIgnoresTheNextRequests) {
    Begin({{"WELCOME_MESSAGE", "SKIPCOUNT=2", "NONE"}, {"WELCOME_MESSAGE_2", "", "NONE"}});
    EXPECT_EQ(ftue->SkipCount(), 2);
    ftue->ShowFTUE(FTUEType::WELCOME_MESSAGE_2);
    ftue->ShowFTUE(FTUEType::WELCOME_MESSAGE_2);
    // An accepted request would need half a second to show its step, so the test waits before
    // concluding that both were ignored. With a count of 2 they are used up, and the third request
    // goes through.
    Run(0.6);
    EXPECT_EQ(ftue->CurrentFTUEType(), FTUEType::WELCOME_MESSAGE);
    ftue->ShowFTUE(FTUEType::WELCOME_MESSAGE_2);
    Run(0.6);
    EXPECT_EQ(ftue->CurrentFTUEType(), FTUEType::WELCOME_MESSAGE_2);
}

TEST_F(FTUEManagerTest, CameraDoctorAndTimeoutInstructions) {
    Begin({{"DEPARTMENT_IMPROVE_INFO_1",
            "TAPTOSKIP;CAMERA=x:-0.5,y:14.142,z:17;DOCPOS=x:540,y:-960;TIMEOUT=2",
            "DEPARTMENT_IMPROVE_INFO_2"},
           {"DEPARTMENT_IMPROVE_INFO_2", "", "NONE"}});
    // Camera coordinates are world positions and arrive unscaled, unlike the doctor's position:
    // 540 * 540 / 1080 = 270 and -960 * 960 / 1920 = -480.
    EXPECT_FLOAT_EQ(overlay.camera.x, -0.5f);
    EXPECT_FLOAT_EQ(overlay.camera.z, 17);
    EXPECT_TRUE(ftue->IsCameraDragDrivenByExternal());
    EXPECT_FLOAT_EQ(overlay.docPos.x, 270);  // scaled from the 1080 x 1920 design
    EXPECT_FLOAT_EQ(overlay.docPos.y, -480);
    // Ends the text by hand, since this overlay would not do so by itself, and the time-out then
    // meets a finished bubble.
    overlay.typing = false;
    // At 1.9 s the two seconds are not yet over. The next run ends at about 2.7 s, past the
    // time-out at 2 s plus the half-second delay before the following step.
    Run(1.9);
    EXPECT_EQ(ftue->CurrentFTUEType(), FTUEType::DEPARTMENT_IMPROVE_INFO_1);
    Run(0.8);  // the time-out acts as an untapped skip
    EXPECT_EQ(ftue->CurrentFTUEType(), FTUEType::DEPARTMENT_IMPROVE_INFO_2);
}

TEST_F(FTUEManagerTest, AStepMissingFromTheTableIsLoggedAndWaits) {
    Begin({{"WELCOME_MESSAGE", "TAPTOSKIP", "WELCOME_MESSAGE_2"}});
    // The first step names a successor that the table lacks. The manager still moves on to that
    // type, logs the gap and stays there uncompleted.
    ftue->ForceSkip(true);
    Run(0.6);
    EXPECT_TRUE(Engine::Log::Contains("GAME ERROR!! Ftue Data for 'WELCOME_MESSAGE_2' Not Found"));
    EXPECT_EQ(ftue->CurrentFTUEType(), FTUEType::WELCOME_MESSAGE_2);
    EXPECT_FALSE(ftue->IsCurrentStepCompleted());
    ftue->ShowFTUE(FTUEType::FTUE_FINISHED);  // never shown
    EXPECT_EQ(ftue->CurrentFTUEType(), FTUEType::WELCOME_MESSAGE_2);
}

TEST(FTUEDataContainerTest, TheShippedTableIsCompleteAndBadEntriesAreReported) {
    auto shipped = FTUEDataContainer::LoadAsset(WARDLY_SOURCE_ASSETS);
    ASSERT_TRUE(shipped);
    // Walks the enumeration itself, so a new FTUEType value without an entry in the shipped table
    // fails here by name. The two values left out are markers with no step of their own.
    for (auto [type, name] : Engine::EnumTable<FTUEType>::entries) {
        if (type == FTUEType::NONE || type == FTUEType::FTUE_FINISHED) continue;
        EXPECT_NE(shipped->GetFTUE(type), nullptr) << name;
    }
    std::vector<std::string> problems;
    auto bad = FTUEDataContainer::Parse(nlohmann::json::parse(R"({"ftueDataList": [
        {"ftueType": "WELCOME_MESSAGE"}, {"ftueType": "WELCOME_MESSAGE"}, {"ftueType": "NOPE"},
        {"ftueType": 3}, 7, {"message": "no type"}],
        "ftueHandlers": [{"ftueType": "WELCOME_MESSAGE", "start": ["LaunchRockets"]}]})"),
                                        &problems);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->ftueDataList.size(), 1u);
    EXPECT_TRUE(bad->ftueHandlers.empty());
    // Five list entries are reported (the repeated type, the unknown name, the numeric type, the
    // bare 7 and the one without a type) and one handler with an unknown action, which makes six.
    // One WELCOME_MESSAGE entry remains.
    EXPECT_EQ(problems.size(), 6u);
    // Faulty entries are dropped one by one, but a document whose root is not an object gives no
    // table at all.
    EXPECT_FALSE(FTUEDataContainer::Parse(nlohmann::json::array(), &problems));
}

namespace {

// A context holding only designer data.
class CatalogueOnly : public Arch::Core::GameContext {
public:
    explicit CatalogueOnly(Management::Scriptable::DesignerData data) {
        designerData = std::make_shared<Management::Scriptable::DesignerData>(std::move(data));
    }
    void RequestSave(bool) override {}
};

class FTUEStepsTest : public EngineTest {};

// The steps are the table of the game's designer data; without one the tutorial has none.
TEST_F(FTUEStepsTest, TheManagerTakesTheStepsOfTheContextsDesignerData) {
    Management::Scriptable::DesignerData data;
    data.ftueDataContainer = std::make_shared<FTUEDataContainer>();
    data.ftueDataContainer->ftueDataList.push_back({});
    data.ftueDataContainer->ftueDataList.back().ftueType = FTUEType::WELCOME_MESSAGE;
    data.ftueDataContainer->ftueDataList.back().message = "From the designer data";
    // The data is moved into the context, so the local variable must not be read after this line.
    CatalogueOnly context(std::move(data));
    auto* ftue = Engine::World::Get().CreateObject("FTUE")->AddComponent<FTUEManager>();
    // SetDataContainer is not called in this test, so the table found below can only have come
    // through the context.
    ftue->Initilize(&context);
    ASSERT_NE(ftue->DataContainer(), nullptr);
    ASSERT_NE(ftue->DataContainer()->GetFTUE(FTUEType::WELCOME_MESSAGE), nullptr);
    EXPECT_EQ(ftue->DataContainer()->GetFTUE(FTUEType::WELCOME_MESSAGE)->Message(),
              "From the designer data");

    CatalogueOnly empty{Management::Scriptable::DesignerData{}};
    auto* bare = Engine::World::Get().CreateObject("FTUE2")->AddComponent<FTUEManager>();
    bare->Initilize(&empty);
    // A default DesignerData has no step table, and the manager then keeps a null one instead of
    // loading the shipped asset.
    EXPECT_EQ(bare->DataContainer(), nullptr);
}

}  // namespace
