#include "game/Autosave.h"
#include "persistence/MasterLoader.h"
#include "sim/ledger/Purchase.h"

#include <nlohmann/json.hpp>

#include "game/GameManager.h"
#include "game/StateController.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "sim/tutorial/FTUEManager.h"
#include "persistence/PlayerGameConfig.h"

namespace Management {

namespace {
// Shorter than a second would save nearly every frame; longer than an hour would make the save
// pointless.
constexpr double kShortestPeriod = 1.0;
constexpr double kLongestPeriod = 3600.0;
}  // namespace

void Autosave::LoadFields(const nlohmann::json& fields) {
    const double period = Engine::SceneFields::Float(fields, "periodSeconds", 30.f);
    if (!(period >= kShortestPeriod && period <= kLongestPeriod))
        Engine::Log::Error("Autosave periodSeconds " + std::to_string(period) +
                           " is outside 1 to 3600; using 30");
    else
        periodSeconds = period;
}

bool Autosave::InPlay() const {
    if (!stateController || stateController->CurrState() != Arch::Core::State::INGAME)
        return false;
    const auto* ftue = stateController->FTUEManager();
    return !(ftue && ftue->IsFTUERunning()) && stateController->GameManager() &&
           stateController->GameManager()->Session().HasMasterLoader();
}

void Autosave::Update() {
    if (!stateController)
        stateController = Engine::World::Get().FindObjectOfType<Arch::Core::StateController>(true);
    if (!enabled || !InPlay()) return;
    // A save made by anyone else stamps a new attempt: the period starts over from it.
    const int attempt =
        stateController->GameManager()->Session().MasterLoader().PlayerGameConfig().SaveAttempt();
    if (attempt != lastSeenAttempt) {
        lastSeenAttempt = attempt;
        sinceSave = 0.0;
    }
    sinceSave += Engine::Time::deltaTime();
    if (sinceSave >= periodSeconds) Save();
}

void Autosave::Save() {
    sinceSave = 0.0;
    ++savesMade;
    GameManager* gm = stateController->GameManager();
    // Unsaved purchases are saved as the end of their batch (with the cloud copy), else a plain
    // local save.
    if (!gm->Session().Purchases().EndBatch()) gm->SaveGameData(false);
    lastSeenAttempt = gm->Session().MasterLoader().PlayerGameConfig().SaveAttempt();
}

}  // namespace Management
