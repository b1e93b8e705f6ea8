/*
 * Runs the tutorial as a chain of steps looked up in a table of texts, actions and custom
 * settings. ShowFTUE asks for a step; if the current one is still open, SkipRoutine runs its end
 * actions and pauses before ChangeFTUEState sets up the new one. Taps and timeouts come in through
 * SkipToNext, which can end the step and move on to the next one in the table. These paths share
 * isCurrentStepCompleted, skipCount and the routine handles, so the order in which those change
 * matters. The overlay may be absent, in which case steps advance without display.
 */
#include "sim/tutorial/FTUEManager.h"
#include "data/FTUEDataContainer.h"
#include "sim/ports/BoosterState.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/Log.h"
#include "sim/ports/GameContext.h"
#include "sim/ports/SavedGame.h"
#include "sim/ports/SessionEvents.h"
#include "persistence/MasterLoader.h"
#include "sim/hospital/PeopleSpawner.h"
#include "sim/vehicles/VehicleFleet.h"
#include "sim/hospital/patients/PatientBase.h"
#include "sim/tutorial/IFTUEOverlay.h"
#include "sim/vehicles/CarBase.h"
#include "types/BoosterType.h"
#include "persistence/PlayerGameConfig.h"
#include "types/State.h"

namespace Management::FTUE {

FTUEManager::FTUEManager() = default;
FTUEManager::~FTUEManager() = default;

void FTUEManager::SetDataContainer(FTUEDataContainer container) {
    // A table set here takes precedence over the context's, which Initilize copies only when none
    // is held. Replacing the table invalidates pointers into the old one, such as those from
    // GetFTUE or HandlerOf.
    ftueDataContainer = std::make_unique<FTUEDataContainer>(std::move(container));
}

namespace {

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    // Text of nothing but spaces and tabs gives an empty string; both searches fail together, so
    // testing one is enough.
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        // Empty parts are kept: "a;;b" gives "a", "" and "b", and an empty input gives one empty
        // part. Callers must cope with blank items.
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

// The number after ":" in a part such as "x:-12.5"; a "-" anywhere makes it negative.
float PartValue(const std::string& part) {
    size_t colon = part.find(':');
    std::string v = colon == std::string::npos ? part : part.substr(colon + 1);
    const bool negative = v.find('-') != std::string::npos;
    // With the sign already noted, minus signs are removed so that strtof sees only the magnitude.
    // "x:- 3" therefore reads as -3, and text without a number reads as 0.
    v.erase(std::remove(v.begin(), v.end(), '-'), v.end());
    char* end = nullptr;
    float f = std::strtof(v.c_str(), &end);
    if (end == v.c_str()) f = 0;
    return negative ? -f : f;
}

// "x:1,y:2,z:3" after the "=" of an item.
Engine::Vector3 Coordinates(const std::string& item) {
    Engine::Vector3 out{};
    // For "HAND=x:3,y:-4" this leaves "x:3,y:-4", and the result is (3, -4, 0): axes not named
    // stay 0 and their order is free. Without a "=" the search result plus one wraps to 0, so the
    // whole item is parsed.
    const std::string values = item.substr(item.find('=') + 1);
    for (const std::string& part : Split(values, ',')) {
        const std::string name = Upper(part.substr(0, part.find(':')));
        if (name.find('X') != std::string::npos) out.x = PartValue(part);
        else if (name.find('Y') != std::string::npos) out.y = PartValue(part);
        else if (name.find('Z') != std::string::npos) out.z = PartValue(part);
    }
    return out;
}

}  // namespace

void FTUEManager::Initilize(Arch::Core::GameContext* _stateController) {
    refStateController = _stateController;
    const FTUEDataContainer* steps = _stateController ? _stateController->TutorialSteps() : nullptr;
    // The table is copied, so marks made on its handlers here do not reach the context's own
    // table. Calling again keeps the table already held.
    if (!ftueDataContainer && steps) ftueDataContainer = std::make_unique<FTUEDataContainer>(*steps);
}

void FTUEManager::OnDisable() {
    // Drops the handles so that later StopRoutine calls do not refer to routines started before
    // the disable.
    timeoutRoutine = acceptRoutine = skipRoutine = 0;
}

void FTUEManager::OnStateChange(Arch::Core::GameContext* sc) {
    // Acts only as a game in play enters PregameInit; other state changes leave the tutorial as it
    // is.
    if (sc->CurrSubState() != Arch::Core::SubStates::PregameInit || !sc->InPlay()) return;
    if (!refStateController) refStateController = sc;
    auto& config = sc->SavedGame()->MasterLoader().PlayerGameConfig();
    isFTUERunning = false;
    currentFTUEType = config.FtueType();
    // Progress inside the tutorial is not kept: an unfinished one starts from the beginning.
    if (!config.Is_FTUE_Played()) BeginTutorial();
    if (isFTUERunning && !ftueDataContainer)
        Engine::Log::Error("Game Error!! The tutorial runs without its step table");
}

void FTUEManager::BeginTutorial() {
    isFTUERunning = true;
    currentFTUEType = FTUEType::NONE;
    // No step is open yet, and marking it completed lets the first ShowFTUE proceed at once,
    // without end actions or a pause. No step is shown until that call comes.
    isCurrentStepCompleted = true;
    skipCount = 0;
}

bool FTUEManager::IsInTheRange(FTUEType first, FTUEType last) const {
    const int c = static_cast<int>(currentFTUEType);
    // Both ends are included, and the comparison uses the enum's numeric values, so reordering the
    // steps there changes which ones fall in a range.
    return isFTUERunning && static_cast<int>(first) <= c && c <= static_cast<int>(last);
}

// Before one of these steps starts, ProceedWithFTUE closes a panel that is open.
bool FTUEManager::IsDepartmentClickableFTUE(FTUEType type) {
    return type == FTUEType::DEPARTMENT_IMPROVE_CLICK || type == FTUEType::PARKING_FULL_WARNING ||
           type == FTUEType::CONSULTATTION_QUEUE_FULL;
}

bool FTUEManager::HoldsPanelOpen() const {
    // While uiSwitching is set the manager itself is closing the panels, so none may be held open.
    // A new step that takes place inside a panel has to be added below, or the default lets the
    // panel go.
    if (!isFTUERunning || uiSwitching) return false;
    switch (currentFTUEType) {
        // The panel has opened; the step inside it follows once this one's end has run.
        case FTUEType::DEPARTMENT_IMPROVE_CLICK:
        case FTUEType::PARKING_LOT_CLICK:
        case FTUEType::CONSULTATION_CLICK:
        case FTUEType::HOSPITAL_ADMIN_OPEN_CLICK:
            return isCurrentStepCompleted;
        // Steps inside an open panel, up to the one that asks for its close.
        case FTUEType::DEPARTMENT_UI_CLICK_UPGRADE:
        case FTUEType::PARKING_UPGRADE_CLICK:
        case FTUEType::PARKING_IMPORVE_INFO:
        case FTUEType::ADVERTISEMENT_IMPROVE_INFO:
        case FTUEType::ADVERTISEMENT_TAB_SWITCH:
        case FTUEType::ADVERTISEMENT_BUTTON_CLICK:
        case FTUEType::ADVERTISEMENT_IMPROVE_INFO_2:
        case FTUEType::RECEPTION_STAFF_HIRE_CLICK:
        case FTUEType::HOSPITAL_IMPROVE_INFO_1:
            return true;
        default:
            return false;
    }
}

bool FTUEManager::IsDepartmentOpeningFTUE() const {
    // Looks at the current step alone and does not ask whether the tutorial is running.
    return currentFTUEType == FTUEType::DEPARTMENT_IMPROVE_CLICK ||
           currentFTUEType == FTUEType::CONSULTATION_CLICK ||
           currentFTUEType == FTUEType::PARKING_LOT_CLICK;
}

// ---- the chain ----

void FTUEManager::ShowFTUE(FTUEType type) {
    // A step with SKIPCOUNT=2 swallows the next two requests and the third acts. SkipToNext draws
    // on the same counter, so taps and timeouts use it up too.
    if (skipCount > 0) {
        --skipCount;
        return;
    }
    // FTUE_FINISHED is an end state, not a step to show; the OnFTUEFinished action sets it.
    if (type == FTUEType::FTUE_FINISHED || !isFTUERunning) return;
    Engine::Log::Info("Tutorial step: " + Engine::EnumName(type));
    if (isCurrentStepCompleted) {
        ProceedWithFTUE(type);
        return;
    }
    // The current step is still open, so it must be ended first. A pending skip is replaced, and
    // the new routine leads to this type instead of the table's next step.
    StopRoutine(skipRoutine);
    skipRoutine = StartRoutine(SkipRoutine(type));
}

void FTUEManager::ProceedWithFTUE(FTUEType type) {
    if (IsDepartmentClickableFTUE(type) && refUIFTUE && refUIFTUE->IsUIOpenedDuringFTUE()) {
        StartRoutine(SwitchUIThenChange(type));
        return;
    }
    ChangeFTUEState(type);
}

Engine::Routine FTUEManager::SwitchUIThenChange(FTUEType type) {
    // HoldsPanelOpen answers false while this is set, which lets the panels close. The overlay
    // needs no check here because ProceedWithFTUE starts this routine only when there is one.
    uiSwitching = true;
    refUIFTUE->CloseAllUIOtherThanHUD();
    // Leaves time for the camera to settle: a focus time of 0.5 makes the wait 1.5 seconds.
    co_await Engine::Wait::Seconds(refUIFTUE->CameraFocusTime() + 1.0);
    uiSwitching = false;
    ChangeFTUEState(type);
}

void FTUEManager::ChangeFTUEState(FTUEType type) {
    currentFTUEType = type;
    acceptTap = false;
    isCurrentStepCompleted = false;
    const FTUEData* data = ftueDataContainer ? ftueDataContainer->GetFTUE(type) : nullptr;
    // The type has already become the current step and stays open, so the next ShowFTUE goes
    // through SkipRoutine to leave it.
    if (!data) {
        Engine::Log::Error("GAME ERROR!! Ftue Data for '" + Engine::EnumName(type) + "' Not Found");
        return;
    }
    if (data->requiresScreen != UI::UiType::NONE && refUIFTUE &&
        !refUIFTUE->HasScreen(data->requiresScreen)) {
        Engine::Log::Info("Tutorial: " + Engine::EnumName(type) + " needs the " +
                          Engine::EnumName(data->requiresScreen) +
                          " screen's part of the tutorial, which this hospital does not have yet; going on at " +
                          Engine::EnumName(data->skipTo));
        // The step counts as done although neither its start nor its end actions ran, so ShowFTUE
        // goes straight on to skipTo. Several steps in a row can be passed over this way.
        isCurrentStepCompleted = true;
        // A skipTo equal to the step itself would recurse without end, and NONE stops the chain
        // here until someone asks for another step.
        if (data->skipTo != FTUEType::NONE && data->skipTo != type) ShowFTUE(data->skipTo);
        return;
    }
    isFTUERunning = true;
    // Options from the previous step must be off before AnalyzeCustomData turns on the ones this
    // step names. The same goes for skipCount.
    tapToHideUI = canSkipTheStep = allowCameraDrag = false;
    skipCount = 0;
    if (refUIFTUE) {
        // Comes before AnalyzeCustomData, whose TAPTOSKIPDISABLE item may switch the button off
        // again.
        refUIFTUE->EnableTapToSkipButton();
        refUIFTUE->ShowOverlay();
        if (refUIFTUE->IsSpeechBubbleTextAnimating()) refUIFTUE->SkipSpeechBubbleTextTyping();
        if (data->message.empty())
            refUIFTUE->DisableSpeechBubble();
        else
            refUIFTUE->ShowSpeechBubble(data->message);
        if (data->animationType != FTUEAnimationType::NONE)
            refUIFTUE->ShowDoctor(data->animationType);
        else
            refUIFTUE->HideDoctor();
    }
    // Start actions run before the custom data is read, so a car spawned by an action can already
    // be found by a CAMFOLLOW item of the same step.
    RunActions(type, true);
    AnalyzeCustomData(data->customData);
    if (refUIFTUE) refUIFTUE->PlayClip(true);
    // A delay left from the previous step would otherwise open this one to taps too early.
    StopRoutine(acceptRoutine);
    acceptRoutine = StartRoutine(AcceptTapAfterDelay());
}

Engine::Routine FTUEManager::AcceptTapAfterDelay() {
    co_await Engine::Wait::Seconds(kTapAcceptSeconds);
    // Only OnTapPressed looks at this; a timeout calls SkipToNext directly and is not held back by
    // the delay.
    acceptTap = true;
    acceptRoutine = 0;
}

void FTUEManager::AnalyzeCustomData(const std::string& customData) {
    handPosition.reset();
    // The hand stays visible only if the text mentions HAND somewhere, which also covers
    // HANDTARGET, HAND_ANCHOR and HANDFLIP.
    if (refUIFTUE && customData.find("HAND") == std::string::npos) refUIFTUE->ToggleHandDisplay(false);
    // Nothing to apply, and the hand has just been hidden, so its flip and anchor can stay as they
    // are.
    if (customData.empty()) return;
    bool anchored = false;
    if (refUIFTUE) refUIFTUE->ResetHandFlip();
    // Example: "TapToSkip; HAND=x:100,y:-40; TIMEOUT=3" gives three items. The first sets
    // canSkipTheStep, the second puts the hand at (100, -40), and the third calls SkipToNext after
    // three seconds.
    for (std::string item : Split(customData, ';')) {
        item = Trim(item);
        // Plain words are compared in upper case, so their case is free, while keys with a value
        // must be written in capitals. The "=" is part of each key, which keeps HAND= from
        // matching HANDFLIP= or HAND_ANCHOR=.
        const std::string up = Upper(item);
        if (up == "TAPTOSKIP") {
            canSkipTheStep = true;
        } else if (up == "TAPTOHIDEUI") {
            tapToHideUI = true;
        } else if (up == "TAPTOSKIPDISABLE") {
            if (refUIFTUE) refUIFTUE->DisableTapToSkipButton();
        } else if (up == "ALLOWCAMDRAG") {
            allowCameraDrag = true;
        } else if (item.find("HANDTARGET=") != std::string::npos) {
            // The zero position only records that a hand is in use; the overlay is given the name
            // of the target to point at.
            handPosition = Engine::Vector2{0, 0};
            if (refUIFTUE) refUIFTUE->PointHandAt(Trim(item.substr(item.find('=') + 1)));
        } else if (item.find("HAND=") != std::string::npos) {
            const auto p = Coordinates(item);
            handPosition = Engine::Vector2{p.x, p.y};
            if (refUIFTUE) refUIFTUE->UpdateHandPosition(*handPosition);
        } else if (item.find("DOCPOS=") != std::string::npos) {
            const auto p = Coordinates(item);
            if (refUIFTUE && ftueDataContainer) {
                const auto screen = refUIFTUE->ScreenSize();
                // The table converts both coordinates for the actual screen size, so this item
                // needs the table as well as the overlay.
                refUIFTUE->UpdateDoctorPosition({ftueDataContainer->WidthPos(p.x, screen.x),
                                                 ftueDataContainer->HeightPos(p.y, screen.y)});
            }
        } else if (item.find("CAMERA=") != std::string::npos) {
            if (refUIFTUE) refUIFTUE->CameraJumpTo(Coordinates(item));
            // Tells SkipRoutine to release the camera when this step ends.
            isCameraDragDrivenByExternal = true;
        } else if (item.find("HAND_ANCHOR=") != std::string::npos) {
            Engine::Vector2 mn{}, mx{};
            for (const std::string& part : Split(item.substr(item.find('=') + 1), ',')) {
                const std::string name = Upper(part);
                if (name.find("MINX") != std::string::npos) mn.x = PartValue(part);
                else if (name.find("MINY") != std::string::npos) mn.y = PartValue(part);
                else if (name.find("MAXX") != std::string::npos) mx.x = PartValue(part);
                else if (name.find("MAXY") != std::string::npos) mx.y = PartValue(part);
            }
            if (refUIFTUE) refUIFTUE->HandAnchor(mn, mx);
            // Without an anchor item of its own, a step resets the hand's anchor after the loop,
            // so one from an earlier step does not carry over.
            anchored = true;
        } else if (item.find("HANDFLIP=") != std::string::npos) {
            // X in either case passes true; any other value passes false.
            if (refUIFTUE) refUIFTUE->FlipHand(Upper(Trim(item.substr(item.find('=') + 1))) == "X");
        } else if (item.find("CAMFOLLOW=") != std::string::npos) {
            Engine::Transform* target = nullptr;
            // Used when the item gives no FOLLOWTIME.
            float followTime = 1;
            Arch::Core::GameContext* session = Arch::Core::GameInPlay(refStateController);
            for (const std::string& part : Split(item.substr(item.find('=') + 1), ',')) {
                if (part.find("FTUE_CAR") != std::string::npos) {
                    // Without a session the pool is an empty temporary that the const reference
                    // keeps alive. The target points into the car, not into this list, so it stays
                    // usable after the list goes out of scope.
                    const auto& pool =
                        session ? session->Fleet()->CarPoolList() : std::vector<Car::CarBase*>{};
                    if (!pool.empty()) target = &pool.front()->transform();
                } else if (part.find("FTUE_PATIENT") != std::string::npos) {
                    if (auto* patient = session ? session->People()->GetFTUEPatient() : nullptr)
                        target = &patient->transform();
                } else if (Upper(part).find("FOLLOWTIME") != std::string::npos) {
                    followTime = PartValue(part);
                }
            }
            if (refUIFTUE && target) refUIFTUE->CameraFollow(target, followTime);
            isCameraDragDrivenByExternal = true;
        } else if (item.find("TIMEOUT=") != std::string::npos) {
            // One timeout runs at a time; a later TIMEOUT item replaces the earlier one.
            StopRoutine(timeoutRoutine);
            timeoutRoutine = StartRoutine(TimeoutRoutine(PartValue(item.substr(item.find('=') + 1))));
        } else if (item.find("SKIPCOUNT=") != std::string::npos) {
            skipCount = static_cast<int>(PartValue(item.substr(item.find('=') + 1)));
        }
    }
    if (!anchored && refUIFTUE) refUIFTUE->ResetHandAnchor();
}

Engine::Routine FTUEManager::TimeoutRoutine(double seconds) {
    co_await Engine::Wait::Seconds(seconds);
    // Cleared before moving on, since this routine is at its end and SkipRoutine will later stop
    // whatever the handle names.
    timeoutRoutine = 0;
    // The rules of a tap apply here too: skipCount is used up first, text still being typed is
    // completed instead of skipped, and a step that allows neither skipping nor hiding stays.
    SkipToNext(false);
}

// ---- taps and skips ----

void FTUEManager::OnTapPressed() {
    if (!acceptTap) return;
    SkipToNext(true);
}

void FTUEManager::SkipToNext(bool isSkipBtnPressed) {
    if (skipCount > 0) {
        --skipCount;
        return;
    }
    if (refUIFTUE && refUIFTUE->IsSpeechBubbleTextAnimating()) {
        // The first tap shows the whole text; the next one acts.
        refUIFTUE->SkipSpeechBubbleTextTyping();
        // The button stays available only if another tap can do something in this step.
        if (canSkipTheStep || tapToHideUI)
            refUIFTUE->EnableTapToSkipButton();
        else
            refUIFTUE->DisableTapToSkipButton();
        return;
    }
    // When both options are set, hiding wins: the overlay's parts go away but the step stays open
    // until ShowFTUE asks for another. With neither option set, nothing happens.
    if (canSkipTheStep && !tapToHideUI)
        ForceSkip(isSkipBtnPressed);
    else if (tapToHideUI)
        ResetUI();
}

void FTUEManager::ForceSkip(bool isSkipBtnPressed) {
    // A tap during the pause between steps ends here; otherwise it would restart the pause.
    if (isCurrentStepCompleted) return;
    isSkippBtnPressed = isSkipBtnPressed;
    if (refUIFTUE && refUIFTUE->IsSpeechBubbleTextAnimating()) refUIFTUE->SkipSpeechBubbleTextTyping();
    ResetUI(NextPageShowsDoctor(currentFTUEType));
    StopRoutine(skipRoutine);
    skipRoutine = StartRoutine(SkipRoutine(std::nullopt));
}

Engine::Routine FTUEManager::SkipRoutine(std::optional<FTUEType> then) {
    // Remembered before the wait, because the current step may have changed by the time the
    // routine resumes and the table's next step must follow from this one.
    const FTUEType step = currentFTUEType;
    if (!isCurrentStepCompleted) {
        // End actions may include OnFTUEFinished, which is why the running flag is tested again
        // before the next step is shown.
        RunActions(step, false);
        isCurrentStepCompleted = true;
        ResetUI(!then && NextPageShowsDoctor(step));
        if (isCameraDragDrivenByExternal) RemoveCameraFollower();
    }
    co_await Engine::Wait::Seconds(kBetweenStepsSeconds);
    // Stopped before the next step begins, so an old timeout cannot skip it.
    StopRoutine(timeoutRoutine);
    // Cleared before the calls below, so a ShowFTUE reached through them does not try to stop the
    // routine it is running in.
    skipRoutine = 0;
    if (then) {
        ProceedWithFTUE(*then);
        co_return;
    }
    const FTUEData* data = ftueDataContainer ? ftueDataContainer->GetFTUE(step) : nullptr;
    if (data && data->nextFTUE != FTUEType::NONE && isFTUERunning) ShowFTUE(data->nextFTUE);
}

bool FTUEManager::NextPageShowsDoctor(FTUEType step) const {
    // Once an end action has finished the tutorial there is no next page, so the doctor may go.
    if (!ftueDataContainer || !isFTUERunning) return false;
    const FTUEData* data = ftueDataContainer->GetFTUE(step);
    const FTUEData* next =
        data && data->nextFTUE != FTUEType::NONE ? ftueDataContainer->GetFTUE(data->nextFTUE) : nullptr;
    return next && next->animationType != FTUEAnimationType::NONE;
}

void FTUEManager::ResetUI(bool keepDoctor) {
    if (!refUIFTUE) return;
    // Between two pages of one talk the doctor stays where it is instead of vanishing for the
    // pause and coming back.
    if (!keepDoctor) refUIFTUE->HideDoctor();
    refUIFTUE->ToggleHandDisplay(false);
    refUIFTUE->DisableTapToSkipButton();
    refUIFTUE->PlayClip(false);
}

// ---- step actions ----

FTUEHandler* FTUEManager::HandlerOf(FTUEType type) {
    // The pointer leads into the table itself, so RunActions can mark the handler through it; it
    // holds only until the table is replaced. If a type has several handlers, the first one is
    // used.
    if (!ftueDataContainer) return nullptr;
    for (auto& h : ftueDataContainer->ftueHandlers)
        if (h.ftueType == type) return &h;
    return nullptr;
}

void FTUEManager::RunActions(FTUEType type, bool start) {
    FTUEHandler* h = HandlerOf(type);
    if (!h) return;
    if (!start) h->isEndFuncCalled = true;
    // A copy: an action may end the tutorial and change the table's state.
    const auto actions = start ? h->startTutorialFuncCallback : h->endTutorialFuncCallback;
    for (const auto& a : actions) RunAction(a);
}

// An action is a name, optionally followed by a colon and an argument. Only the first colon
// splits, so "Open:a:b" gives the name "Open" and the argument "a:b". Names not matched below go
// to the overlay with their argument.
void FTUEManager::RunAction(const std::string& action) {
    const size_t colon = action.find(':');
    const std::string name = action.substr(0, colon);
    const std::string arg = colon == std::string::npos ? "" : action.substr(colon + 1);
    if (name == "SpawnFTUECar") SpawnFTUECar();
    else if (name == "SpawnFTUEPatient") SpawnFTUEPatient();
    else if (name == "FTUESchedulePatientSpawnning") FTUESchedulePatientSpawnning();
    else if (name == "OnFTUEFinished") OnFTUEFinished();
    else if (name == "RemoveCameraFollower") RemoveCameraFollower();
    else if (name == "FTUEPreloadPatients") {
        if (auto* s = Arch::Core::GameInPlay(refStateController))
            s->People()->ExamineAndLoadGame(refStateController);
    } else if (refUIFTUE) {
        refUIFTUE->PanelAction(name, arg);
    }
}

void FTUEManager::SpawnFTUECar() {
    Arch::Core::GameContext* s = Arch::Core::GameInPlay(refStateController);
    if (s) s->Fleet()->SpawnCar(refStateController, true);
}

void FTUEManager::SpawnFTUEPatient() {
    Arch::Core::GameContext* s = Arch::Core::GameInPlay(refStateController);
    // Relies on a car already being in the pool, for instance from SpawnFTUECar; with an empty
    // pool the action does nothing.
    if (!s || s->Fleet()->CarPoolList().empty()) return;
    s->Fleet()->CarPoolList().front()->ChangeState(Car::CarBase::CarState::SPAWN_PATIENT);
}

void FTUEManager::FTUESchedulePatientSpawnning() {
    // Only requests the substate; no patient is created here.
    if (refStateController) refStateController->RequestSubState(Arch::Core::SubStates::FTUE_PART_ONE_FINISHED);
}

void FTUEManager::RemoveCameraFollower() {
    if (refUIFTUE) refUIFTUE->RemoveCameraFollower();
    isCameraDragDrivenByExternal = false;
}

void FTUEManager::OnFTUEFinished() {
    // Cleared first because this usually runs as a step's action: the SkipRoutine that may have
    // called it then shows no further step.
    isFTUERunning = false;
    isCurrentStepCompleted = true;
    currentFTUEType = FTUEType::FTUE_FINISHED;
    Arch::Core::GameContext* s = Arch::Core::GameInPlay(refStateController);
    // Written before the save requested below, so that save contains the finished state.
    if (s) s->SavedGame()->MasterLoader().PlayerGameConfig().SetFtueType(FTUEType::FTUE_FINISHED);
    if (refUIFTUE) {
        refUIFTUE->RemoveCameraFollower();
        refUIFTUE->CloseAllAndOpenHUD();
    }
    Engine::Log::Info("Tutorial finished");
    if (refStateController) refStateController->RequestSave(true);
    // Makes one bus offer right away; the periodic ones count a full period from the start of the
    // routine below.
    if (SessionEvents* events = refStateController ? refStateController->Events() : nullptr)
        events->AddBooster.Raise(BoosterType::Bus_of_Patients);
    // From here on the offers come as in any game: buses and investors on their periods, the
    // doctor and cashier boosters when lines fill up.
    if (s) s->Boosters()->ScheduleBoosterUpdate();
}

}  // namespace Management::FTUE
