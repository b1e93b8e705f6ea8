#include "sim/tutorial/FTUEManager.h"

#include "sim/GameSession.h"
#include "sim/GameContext.h"
#include "platform/Log.h"

namespace Management::FTUE {

void FTUEManager::OnStateChange(Arch::Core::GameContext* sc) {
    if (sc->CurrSubState() != Arch::Core::SubStates::PregameInit || !sc->Session()) return;
    if (!stateController) stateController = sc;
    auto& config = sc->Session()->MasterLoader().PlayerGameConfig();
    isFTUERunning = !config.Is_FTUE_Played();
    currentFTUEType = config.FtueType();
    if (isFTUERunning && !HasStepTable()) {
        // Without its step table the tutorial could never end, and a new hospital would wait
        // forever for its first car: mark it played and start like a returning player.
        Engine::Log::Error("Tutorial steps are not available: the tutorial is skipped");
        config.SetFtueType(FTUEType::FTUE_FINISHED);
        isFTUERunning = false;
        currentFTUEType = FTUEType::FTUE_FINISHED;
    }
}

bool FTUEManager::HasStepTable() const {
    const auto* designer = stateController ? stateController->Catalogue() : nullptr;
    return designer && designer->hasTutorialSteps;
}

void FTUEManager::ShowFTUE(FTUEType type) {
    if (type == FTUEType::FTUE_FINISHED) return;
    currentFTUEType = type;
    Engine::Log::Info("Tutorial step: " + Engine::EnumName(type));
}

}  // namespace Management::FTUE
