#pragma once
#include <string>

#include "data/MissionsScriptable.h"
#include "persistence/MissionLocalSave.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "sim/ledger/Reward.h"
#include "sim/ports/MissionProgress.h"
#include "sim/ports/iManagerBase.h"
#include "types/MissionEnum.h"
#include "types/MissionTargetEnum.h"


namespace Management::SaveLoad { class PlayerScoreModel; }

namespace Management {

// The fixed, ordered list of missions and the one the player works on now. Progress is read from
// the saved game, except for the counting missions, whose counters live in a small local file
// of their own. Only the current mission counts; once its progress is full the player claims
// its reward and the next unfinished mission becomes current.
class MissionsManager : public Engine::Component,
                        public Arch::Core::iManagerBase,
                        public MissionProgress {
public:
    using MissionData = Scriptable::MissionsScriptable::MissionData;

    static constexpr const char* LOCAL_SAVE_FILE_NAME = "WARDLY_MISSIONS_SAVE";

    Arch::Core::GameContext* refStateController = nullptr;

    void Initilize(Arch::Core::GameContext* _stateController) override {
        refStateController = _stateController;
    }
    // Picks the current mission when the game starts (PregameInit).
    void OnStateChange(Arch::Core::GameContext* _stateController) override;

    // The current mission from the saved completed list, and the counters from their file.
    void LoadMissionData();
    // Judges the mission of that trigger when it is the current one; anything else is ignored.
    void EvaluateMission(MissionEnum missionEnum) override;
    // The player confirmed a journey to another destination.
    void EvaluateTravelMissions();
    // 0 to 1 for most targets (see the mission data); 0 with no current mission.
    float GetCurrentMissionProgress() const;
    bool IsCurrentMissionCompleted() const;
    // Adds the current mission to the saved completed list.
    void ClaimReward();
    // The first mission not completed becomes current (none when every one is done).
    void StartNewMission();
    // Writes the counters to their file.
    void SaveMissionData();
    void StartMission();
    void StartMission(const std::string& missionId);

    // Pays the completed current mission's reward through the wallet (cash or gems, source
    // MISSION), records the claim, starts the next mission and saves at once. Refused, with
    // nothing changed, while the current mission is not complete.
    Economy::Grant ClaimCurrentMission();

    int CurrentMissionIndex() const { return currentMissionIndex; }
    int MissionType() const { return currentMissionIndex; }
    const std::string& CurrentMissionID() const { return currentMissionID; }
    // The current mission's data; null when there is none.
    const MissionData* CurrentMission() const;
    // Missions the saved game lists as completed.
    int CompletedCount() const;
    const SaveLoad::MissionLocalSave& LocalSave() const { return missionLocalSave; }

    // The mission list played; the designer catalogue's unless one is given (tests, tools).
    const Scriptable::MissionsScriptable* Missions() const;
    void UseMissions(const Scriptable::MissionsScriptable* list) { overrideList = list; }

    // Raised when the current mission's goal is reached (the HUD changes its icon).
    Engine::Event<> OnMissionCompleted;
    // Raised when the current mission or its progress may have changed (the HUD's bar follows).
    Engine::Event<> OnMissionProgress;

private:
    SaveLoad::PlayerScoreModel* Score() const;
    float ProgressOf(const MissionData& m) const;
    bool IsCompleted(const std::string& missionId) const;
    void SetCurrent(int index);

    int currentMissionIndex = -1;
    std::string currentMissionID;
    SaveLoad::MissionLocalSave missionLocalSave;
    const Scriptable::MissionsScriptable* overrideList = nullptr;
};

// Claiming the current mission: due when its progress is full; pays its reward.
class MissionClaim : public Economy::RewardAction {
public:
    explicit MissionClaim(MissionsManager& missions) : missions(missions) {}
    Economy::MoneySource Source() const override { return Economy::MoneySource::MISSION; }
    Economy::Grant Query() const override;
    void Apply(const Economy::Grant& granted) override;

private:
    MissionsManager& missions;
};

}  // namespace Management
