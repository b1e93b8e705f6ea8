#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "persistence/SaveLimits.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"
#include "sim/session/GameSession.h"
#include "sim/session/SessionHost.h"
#include "sim/ports/iManagerBase.h"

namespace Arch::Core { class StateController; }

namespace Management {

struct SessionFlags;
namespace UI { class UiHolder; }
namespace FTUE { class FTUEManager; }
namespace Parking { class ParkingManager; }
namespace Hospital { class HospitalManager; }

// The game-wide manager: owns the game in play (its session: saved game, wallet, income, people
// and vehicles) and runs the game's flow around it: loading through the sub-states, saves, the
// cloud copy, the destination's scenery, and the reload after a long absence.
class GameManager : public Engine::Component, public Arch::Core::iManagerBase, private SessionHost {
  public:
    GameManager();
    ~GameManager() override;

    GameSession& Session() { return session; }
    const GameSession& Session() const { return session; }

    // iManagerBase
    void Initilize(Arch::Core::GameContext* _stateController) override;
    void OnStateChange(Arch::Core::GameContext* _stateController) override;
    void LoadGameData() override;
    void OnGameFocused(bool hasFocus) override;

    void InitilizeGameNotification();
    void AddPrestigeScene();
    Engine::Routine LoadAdditiveScene(std::string sceneName);
    Engine::Routine RelaodScene();
    // Moves the hospital to another destination: the saved game starts over there (gems,
    // missions, mega upgrades and settings carried), is saved, and the scene reloads.
    void TravelToAnotherDestination(Prestige::PrestigeLocationType newDestination) override;
    void SaveAfterChange(bool isIntentionalSave) override { SaveGameData(isIntentionalSave); }

    // Saving and loading.
    // True from a failed save until the next one that reaches the disk.
    bool SaveFailing() const { return saveFailing; }
    // `stampTicks` keeps an earlier last-played time (the start of an absence) instead of now.
    void SaveGameData(bool isIntentionalSave, std::function<void(bool)> cbOnLocalSave = {},
                      std::optional<int64_t> stampTicks = std::nullopt);
    // False (nothing is written) while the game is still being loaded or none is held: a save
    // then would put a blank game over the player's real one.
    bool CanSave() const;
    bool IsGameLoaded() const { return loadPhase == LoadPhase::Loaded; }
    bool IsCloudAnswerPending() const { return cloudPending; }
    void ProceedToLocalSave(SaveLoad::MasterLoader* loader, std::function<void(bool)> cb);
    template <class T>
    std::optional<T> LoadLocalSavedGame(const std::string& keyString);
    Engine::Routine ReadFromCloud();
    Engine::Routine PostLoadValidation();
    void OverrideCloudSaveOnLocalSave(std::unique_ptr<SaveLoad::MasterLoader> cloudMasterLoader);
    // The cloud read's answer (none: no copy or a failed read), decided in the frame it comes:
    // before the hospital is built it may replace the game in memory; after, a winning copy is
    // written to the local file and the scene rebuilt from it.
    void OnCloudAnswer(std::unique_ptr<SaveLoad::MasterLoader> cloudMasterLoader);
    bool IsPurposefullyRestarting() const { return isPurposefullyRestarting; }

    // Periodic routines of play.
    void InitiateBoosterUpdate();

    // The run's flags (they outlive a scene reload): the host's, through the state controller;
    // a manager with no state controller (a test's) keeps its own.
    SessionFlags& Flags();

protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnLocalSaveResult(bool ok);
    // The ranges the designer data allows a saved game, and the clamp of a loaded one into them.
    SaveLoad::SaveLimits LimitsOfDesign() const;
    void ClampLoaded(SaveLoad::MasterLoader& loaded, const std::string& where) const;
    enum class LoadPhase { Idle, Loading, Loaded };
    struct CloudRead {
        bool answered = false;
        bool closed = false;  // timed out, or this manager went away
    };
    // How long the splash screen waits for the cloud's answer before the hospital is built.
    static constexpr double kCloudWaitBeforeBuildSeconds = 10.0;

    void CbOnAddBooster(BoosterType type);
    void OnHelicopterlanded();

    Arch::Core::StateController* stateController = nullptr;
    bool isPurposefullyRestarting = false;
    // A move to another destination is under way (until the reload, or undone by a failed save);
    // once it is saved, nothing else is saved before the scene is rebuilt.
    bool travelling = false;
    bool travelSaved = false;
    LoadPhase loadPhase = LoadPhase::Idle;
    bool cloudPending = false;
    int64_t focusLostFrame = -1;
    std::shared_ptr<CloudRead> cloudRead;
    Engine::RoutineHandle boosterRoutine = 0;
    Engine::RoutineHandle carSpawnRoutine = 0;

    Hospital::HospitalManager* refHospitalManager = nullptr;
    UI::UiHolder* refUIHolder = nullptr;
    bool saveFailing = false;
    FTUE::FTUEManager* refFTUEManager = nullptr;
    Parking::ParkingManager* refParkingManager = nullptr;

    std::unique_ptr<SessionFlags> unhostedFlags;
    Engine::EventToken diagnosisToken = 0, helicopterToken = 0, addBoosterToken = 0;
    // Last: it runs its routines on this component and saves through it.
    GameSession session;
};

}  // namespace Management

