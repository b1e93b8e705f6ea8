#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "sim/ports/iManagerBase.h"
#include "sim/ports/TutorialGate.h"
#include "types/FTUEType.h"

namespace Management::FTUE {

class IFTUEOverlay;
struct FTUEDataContainer;
struct FTUEHandler;

// Runs the scripted first minutes: a chain of steps from the designer's table, each with its
// message, the doctor's animation and instructions for the hand, the camera and the taps; some
// steps go on with a tap, others with an event of the game (ShowFTUE). Recorded as finished
// in the saved game once it ends; an interrupted tutorial starts again at the welcome message.
class FTUEManager : public Engine::Component,
                    public Arch::Core::iManagerBase,
                    public TutorialGate {
public:
    FTUEManager();
    ~FTUEManager() override;
    void Initilize(Arch::Core::GameContext* _stateController) override;
    void OnStateChange(Arch::Core::GameContext* _stateController) override;

    // Queries used all over the game.
    bool IsFTUERunning() const override { return isFTUERunning; }
    FTUEType CurrentFTUEType() const override { return currentFTUEType; }
    FTUEType CurrentFtueType() const { return currentFTUEType; }
    bool IsCurrentState(FTUEType type) const { return isFTUERunning && currentFTUEType == type; }
    bool IsInTheRange(FTUEType first, FTUEType last) const;
    bool IsCurrentStepCompleted() const { return isCurrentStepCompleted; }
    bool CanUserDragTheCamera() const { return allowCameraDrag; }
    bool UISwitching() const { return uiSwitching; }
    bool IsCameraDragDrivenByExternal() const { return isCameraDragDrivenByExternal; }
    bool TapToHideUI() const { return tapToHideUI; }
    bool CanSkipTheStep() const { return canSkipTheStep; }
    bool AcceptsTap() const { return acceptTap; }
    int SkipCount() const { return skipCount; }
    static bool IsDepartmentClickableFTUE(FTUEType type);
    // True while the current step works in an open panel (or the panel has just opened and the
    // step about it is on its way): the panel's close button, the back key and a swipe leave it
    // open then. Only the steps that ask for the close let it close; the tutorial's own closing
    // of screens between steps is not held.
    bool HoldsPanelOpen() const;
    bool IsDepartmentOpeningFTUE() const;
    const FTUEDataContainer* DataContainer() const { return ftueDataContainer.get(); }
    // Where the current step put the hand, in overlay units, when it shows one.
    std::optional<Engine::Vector2> HandPosition() const { return handPosition; }

    // Commands.
    // Marks the tutorial running from its beginning (the game's start-up does it for a player
    // who has not finished it).
    void BeginTutorial();
    void ShowFTUE(FTUEType type) override;
    void SkipToNext(bool isSkipBtnPressed);
    void ForceSkip(bool isSkipBtnPressed);
    void OnTapPressed();
    void SetOverlay(IFTUEOverlay* overlay) { refUIFTUE = overlay; }
    IFTUEOverlay* RefUIFTUE() const { return refUIFTUE; }
    // Replaces the designer table (tests).
    void SetDataContainer(FTUEDataContainer container);

    // Step actions, named in the table's handlers.
    void SpawnFTUECar();
    void SpawnFTUEPatient();
    void FTUESchedulePatientSpawnning();
    void OnFTUEFinished();
    void RemoveCameraFollower();

    static constexpr float kTapAcceptSeconds = 0.5f;
    static constexpr float kBetweenStepsSeconds = 0.5f;

protected:
    void OnDisable() override;

private:
    void ProceedWithFTUE(FTUEType type);
    Engine::Routine SwitchUIThenChange(FTUEType type);
    void ChangeFTUEState(FTUEType type);
    void AnalyzeCustomData(const std::string& customData);
    void RunActions(FTUEType type, bool start);
    void RunAction(const std::string& action);
    Engine::Routine AcceptTapAfterDelay();
    Engine::Routine SkipRoutine(std::optional<FTUEType> then);
    Engine::Routine TimeoutRoutine(double seconds);
    void ResetUI(bool keepDoctor = false);
    // The step after `step` comes straight from the table and shows the doctor too.
    bool NextPageShowsDoctor(FTUEType step) const;
    FTUEHandler* HandlerOf(FTUEType type);

    Arch::Core::GameContext* refStateController = nullptr;
    IFTUEOverlay* refUIFTUE = nullptr;
    std::unique_ptr<FTUEDataContainer> ftueDataContainer;
    bool isFTUERunning = false;
    bool isCameraDragDrivenByExternal = false;
    FTUEType currentFTUEType = FTUEType::NONE;
    bool tapToHideUI = false;
    bool canSkipTheStep = true;
    bool isSkippBtnPressed = false;
    bool isCurrentStepCompleted = true;
    bool allowCameraDrag = false;
    bool uiSwitching = false;
    bool acceptTap = false;
    int skipCount = 0;
    std::optional<Engine::Vector2> handPosition;
    Engine::RoutineHandle timeoutRoutine = 0;
    Engine::RoutineHandle acceptRoutine = 0;
    Engine::RoutineHandle skipRoutine = 0;
};

}  // namespace Management::FTUE
