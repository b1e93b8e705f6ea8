// Travelling to another destination: the game manager's side of the move.
#include "game/GameManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "view/ui/UiHolder.h"

namespace Management {

void GameManager::TravelToAnotherDestination(Prestige::PrestigeLocationType newDestination) {
    MasterLoader().TravelToNewDestination(newDestination, Engine::Random::Range(10, 15));
    if (refUIHolder) refUIHolder->ReloadPlayerScoreInHeaderUI();
    Engine::Log::Info("Travelling to " + Engine::EnumName(newDestination));
    // The new scene is built from the file, so the reload waits for the save to be written.
    SaveGameData(false, [this](bool saved) {
        if (!saved) Engine::Log::Error("Game Error! The save before travelling failed");
        TraveledToNewDestination = true;
        StartRoutine(RelaodScene());
    });
}

}  // namespace Management
