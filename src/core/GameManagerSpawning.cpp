// The game manager's people: patients from the pool, doctors and cashiers, and the restore of
// a lived-in hospital.
#include "core/GameManager.h"
#include "core/StateController.h"
#include "vehicles/ParkingManager.h"

namespace Management {

void GameManager::ExamineAndLoadGame(Arch::Core::StateController* sc) {
    if (refParkingManager) refParkingManager->ExamineAndLoadGame(sc);
}

}  // namespace Management
