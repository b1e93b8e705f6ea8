/*
 * Loads the parking table when the PregameLevelSet sub-state is reported, using the controller
 * that Initilize stored, so Initilize has to run first.
 */
#include "vehicles/ParkingManager.h"

#include "core/StateController.h"
#include "data/JsonReader.h"

namespace Management::Parking {

void ParkingManager::Initilize(Arch::Core::StateController* sc) { stateController = sc; }

void ParkingManager::OnStateChange(Arch::Core::StateController* sc) {
    if (sc->CurrSubState() == Arch::Core::SubStates::PregameLevelSet) LoadGameData();
}

void ParkingManager::LoadGameData() {
    const auto* data = stateController ? stateController->HospitalJsonDataScriptable() : nullptr;
    // Without a controller or its data the table keeps its previous value, which is empty at
    // first.
    if (!data) return;
    parkingJson = Arch::Json::JsonReader::LoadJson<Hospital::Json::ParkingJsonModel>(
        data->ParkingJson().text);
}

void ParkingManager::ExamineAndLoadGame(Arch::Core::StateController*) {}

}  // namespace Management::Parking
