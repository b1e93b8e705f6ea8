// Travelling to another destination: the game manager's side of the move.
#include <memory>

#include "game/GameManager.h"
#include "types/SessionFlags.h"
#include "persistence/MasterLoader.h"
#include "sim/ledger/Wallet.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "view/ui/UiHolder.h"
#include "persistence/PlayerScoreModel.h"

namespace Management {

void GameManager::TravelToAnotherDestination(Prestige::PrestigeLocationType newDestination) {
    if (travelling) {
        Engine::Log::Info("Travel ignored: the hospital is already on its way");
        return;
    }
    if (!CanSave()) {
        Engine::Log::Error("Game Error! Cannot travel before the game is loaded");
        return;
    }
    // The hospital only moves on: going back would throw away the hospital built here.
    const auto here = session.MasterLoader().PlayerScoreModel().CurrentPrestigeLocation();
    if (newDestination <= here || newDestination == Prestige::PrestigeLocationType::UNKNOWN) {
        Engine::Log::Error("Game Error! Travel from " + Engine::EnumName(here) + " to " +
                           Engine::EnumName(newDestination) + " refused: not a later destination");
        return;
    }
    travelling = true;
    // Kept until the move is on disk: a move that cannot be saved is undone, not half made.
    auto before = std::make_shared<SaveLoad::MasterLoader>(session.MasterLoader());
    session.MasterLoader().TravelToNewDestination(newDestination, Engine::Random::Range(10, 15));
    session.Wallet().OpenBook();  // the game in memory is a new one: cash 0, the same gems
    if (refUIHolder) refUIHolder->ReloadPlayerScoreInHeaderUI();
    Engine::Log::Info("Travelling to " + Engine::EnumName(newDestination));
    // The new scene is built from the file, so the reload waits for the save to be written.
    SaveGameData(false, [this, before](bool saved) {
        if (!saved) {
            Engine::Log::Error("Game Error! The save before travelling failed; staying here");
            session.MasterLoader() = *before;
            session.Wallet().OpenBook();
            if (refUIHolder) refUIHolder->ReloadPlayerScoreInHeaderUI();
            travelling = false;
            return;
        }
        // Nothing of the hospital left behind may be written over the new game: the scene
        // is rebuilt from the file just written.
        isPurposefullyRestarting = true;
        travelSaved = true;
        Flags().TraveledToNewDestination = true;
        StartRoutine(RelaodScene());
    });
}

}  // namespace Management
