/*
 * Ties the parts of the parking lot together: it passes the game context on to them, loads the
 * parking table and answers requests for routes, reveals and restored cars. ResolveReferences
 * finds the parts, Initilize must then supply the context, and LoadLot reads the table before the
 * slot handler loads its own data. Any part may be absent from a scene, so the methods check their
 * pointers and return nothing or an empty result. The arrival rate lives in the saved game, not
 * here.
 */
#include "sim/vehicles/ParkingManager.h"
#include "data/HospitalJsonDataScriptable.h"

#include <nlohmann/json.hpp>

#include "persistence/MasterLoader.h"
#include "sim/ports/PatientArrivals.h"
#include "sim/ports/SavedGame.h"
#include "sim/vehicles/VehicleFleet.h"
#include "sim/ports/GameContext.h"
#include "data/JsonReader.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "sim/vehicles/CarSpawner.h"
#include "sim/vehicles/OutsideParkingCarQueue.h"
#include "sim/vehicles/ParkingRevealers.h"
#include "sim/vehicles/ParkingSlot.h"
#include "sim/vehicles/ParkingSlotHandler.h"
#include "sim/vehicles/SpawnPointToParkingPathFinder.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "types/State.h"

namespace Management::Parking {

void ParkingManager::Initilize(Arch::Core::GameContext* sc) {
    stateController = sc;
    // The spawner looks its vehicles up through the context, so this waits until the context has a
    // catalogue.
    if (carSpawner && sc && sc->Catalogue()) carSpawner->UseDesignerData(*sc);
    if (parkingSlotHandler) parkingSlotHandler->Initilize(sc);
    if (outsideparkingQueue) outsideparkingQueue->Initilize(sc);
}

void ParkingManager::OnStateChange(Arch::Core::GameContext* sc) {
    // This state is used up by the loading; the slot handler is not told of it and hears only of
    // the others.
    if (sc->CurrSubState() == Arch::Core::SubStates::PregameLevelSet) {
        LoadLot();
        return;
    }
    if (parkingSlotHandler) parkingSlotHandler->OnStateChange(sc);
}

void ParkingManager::LoadLot() {
    // Once per scene: the restore of a returning player's cars asks for it first, so the cars
    // are parked in the lot of the saved stage rather than in the lot a new game starts with.
    if (lotLoaded) return;
    // Set before the loading, so a load that fails is not tried again on a later call.
    lotLoaded = true;
    LoadGameData();
    if (parkingSlotHandler) parkingSlotHandler->LoadGameData();
}

void ParkingManager::LoadGameData() {
    const auto* data = stateController ? stateController->HospitalJsonDataScriptable() : nullptr;
    // The context comes from Initilize, so a call before it ends here as well. parkingJson keeps
    // whatever it held.
    if (!data) {
        Engine::Log::Error("Game Error!! Hospital data asset is not set; no parking table");
        return;
    }
    parkingJson = Arch::Json::JsonReader::LoadJson<Hospital::Json::ParkingJsonModel>(
        data->ParkingJson().text);
}

UndergroundParking* ParkingManager::UndergroundParking() const {
    return parkingSlotHandler ? parkingSlotHandler->UndergroundParking() : nullptr;
}

void ParkingManager::SetCarToSlot(ParkingSlot* slot, Car::CarBase* car) {
    // The car already in the slot is replaced without a check, and a null car makes an unlocked
    // slot free again.
    if (slot) slot->SetCarBase(car);
}

std::vector<Engine::Vector3> ParkingManager::GetDirectionTowoardsParking(
    Car::CarBase::SpawnPoint spawnPoint, bool isEntryGate) const {
    if (!carSpawner || !waypointPathFinder) return {};
    Engine::Transform* s = carSpawner->GetTransformBySpawnPoint(spawnPoint);
    Engine::Transform* g = waypointPathFinder->FindGatePosition(isEntryGate);
    // The gate decides the direction: towards the entry gate the route runs from spawn point to
    // gate, and from the exit gate it runs back to the spawn point.
    return isEntryGate ? waypointPathFinder->getWaypointsInVector3List(s, g, true)
                       : waypointPathFinder->getWaypointsInVector3List(g, s, true);
}

std::vector<Engine::Vector3> ParkingManager::GetDirectionTowardsBusStand(
    Car::CarBase::SpawnPoint spawnPoint) const {
    if (!carSpawner || !waypointPathFinder) return {};
    return waypointPathFinder->getWaypointsInVector3List(
        carSpawner->GetTransformBySpawnPoint(spawnPoint), waypointPathFinder->BusStand(), true);
}

void ParkingManager::AnalyzeAndRevealParking(ParkingRevealIndex index) {
    RevealParkingObjects(parkingRevealerArr, index);
}

void ParkingManager::IncreasePatientPerMinAfterAdvertisement() {
    // The rate is kept in the save model, so without a saved game there is nothing to raise.
    if (!stateController || !stateController->SavedGame()) return;
    stateController->SavedGame()->MasterLoader().ParkingUnitSaveModel().IncreasePatientsPerMinBy(
        1);
}

bool ParkingManager::IsMaxUpgraded() const {
    if (!stateController || !stateController->SavedGame() || !parkingJson) return false;
    const auto& saved = stateController->SavedGame()->MasterLoader().ParkingUnitSaveModel();
    // The comparison includes the limit: with a maximum of 10, a saved rate of 9 gives false and
    // 10 gives true. The rate is read without its offset.
    return saved.GetPatientPerMinWithoutOffset() >= parkingJson->AdvertisementMaxPatientsPerMinute;
}

ParkingManager::RestoredCars ParkingManager::ExamineAndLoadGame(Arch::Core::GameContext* sc) {
    RestoredCars restored;
    Car::VehicleFleet* fleet = sc ? sc->Fleet() : nullptr;
    if (!fleet || !parkingSlotHandler) return restored;
    // Read once, before any car is placed, from the handler as it stands; LoadLot is not called
    // here, so the saved stage must already be loaded.
    restored.carCount = parkingSlotHandler->GetCountOfUnlockedParkingSlots();
    for (int i = 0; i < restored.carCount; ++i) {
        // A failed chance costs this place its car but the loop goes on. With 4 places and one
        // failure, carCount is 4 and carList holds 3.
        if (!fleet->Arrivals() || !fleet->Arrivals()->CarSpawnChance()) continue;
        Car::CarBase* car = fleet->GetCarBySpawned(sc, false);
        // No car to be had ends the restore; the cars placed so far are still returned.
        if (!car) break;
        car->SetCarIntoParking(true);
        car->PlaceCarAtParkingSlotPosition();
        restored.carList.push_back(car);
    }
    return restored;
}

void ParkingManager::LoadFields(const nlohmann::json& fields) {
    handlerPath = Engine::SceneFields::String(fields, "parkingSlotHandler");
    pathFinderPath = Engine::SceneFields::String(fields, "waypointPathFinder");
    spawnerPath = Engine::SceneFields::String(fields, "carSpawner");
    queuePath = Engine::SceneFields::String(fields, "outsideparkingQueue");
    // Only paths are stored here; the pointers stay as they were until ResolveReferences runs.
    revealerPaths = Engine::SceneFields::Strings(fields, "parkingRevealerArr");
}

void ParkingManager::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    parkingSlotHandler = refs.Get<Parking::ParkingSlotHandler>("parkingSlotHandler", handlerPath);
    waypointPathFinder =
        refs.Get<Pathfind::SpawnPointToParkingPathFinder>("waypointPathFinder", pathFinderPath);
    carSpawner = refs.Get<Car::CarSpawner>("carSpawner", spawnerPath);
    outsideparkingQueue = refs.Get<Car::OutsideParkingCarQueue>("outsideparkingQueue", queuePath);
    // Emptied first so a second resolve adds no duplicates. Objects that are not found are
    // skipped, because RevealParkingObjects uses each entry without a null check.
    parkingRevealerArr.clear();
    for (const auto& p : revealerPaths)
        if (Engine::GameObject* go = refs.Object("parkingRevealerArr", p))
            parkingRevealerArr.push_back(go);
}

}  // namespace Management::Parking
