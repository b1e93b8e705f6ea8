// The game manager's vehicle duties: the spawn loop, spawn attempts and the vehicle pools.
#include "core/GameManager.h"
#include "core/StateController.h"
#include "platform/Routine.h"

namespace Management {

Engine::Routine GameManager::InitiateCarSpawinning(Arch::Core::StateController* sc) {
    for (;;) {
        const int r = MasterLoader().ParkingUnitSaveModel().patientsPerMin;
        const int wait = r > 0 ? 60 / r + 1 : 1;  // integer division; no rate still waits 1 s
        co_await Engine::Wait::Seconds(wait);
        SpawnCar(sc, false);
    }
}

void GameManager::SpawnCar(Arch::Core::StateController*, bool) {
    // Counts the attempts; the cars themselves drive in with the roads and parking.
    ++carSpawnAttempts;
}

}  // namespace Management
