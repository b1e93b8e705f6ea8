/*
 * Lets a bus's passengers out one at a time and sends the bus away after the last.
 * GofromTheHospital skips the reversing that CarBase does and goes straight to the drive home,
 * along the path from the bus stand's exit. The session flag IS_BUS_IN_THE_SCENE, raised in
 * CarBase::SetParkingArea, is lowered here, on leaving or when the scene goes.
 */
#include "sim/vehicles/Bus.h"

#include <nlohmann/json.hpp>

#include "sim/ports/BoosterState.h"
#include "sim/ports/MegaUpgradeValues.h"
#include "sim/ports/GameContext.h"
#include "types/SessionFlags.h"
#include "platform/SceneLoader.h"
#include "sim/ports/WorldEffects.h"
#include "sim/vehicles/CarSpawner.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/SpawnPointToParkingPathFinder.h"
#include "types/AudioType.h"
#include "types/MegaUpgradeTypes.h"

namespace Management::Car {

void Bus::SpwanPatients() {
    StartRoutine(LetPassengersOut());
}

Engine::Routine Bus::LetPassengersOut() {
    if (auto* fx = stateController ? stateController->Effects() : nullptr)
        fx->PlaySound(Audio::AudioType::BUS_COMING);
    // With the default 10 passengers and upgrade level 3, 10 + 15 = 25 get out; at 2 seconds each
    // the bus stays about 50 seconds.
    co_await SpawnMultiplePatients(patientsToSpawnFromBus + GetMegaUpgradePatientCount(),
                                   spawnDelayInSec);
    CarReturnToExit();
}

int Bus::GetMegaUpgradePatientCount() const {
    MegaUpgradeValues* upgrades = stateController ? stateController->MegaUpgrades() : nullptr;
    if (!upgrades) return 0;
    const int level = upgrades->GetMegaUpgradeLevelByType(Scriptable::MegaUpgradeTypes::PATIENTS_ON_BUS);
    return level > 0 ? 5 * level : 0;
}

void Bus::GofromTheHospital() {
    // Fetched before the base call, which without a mover runs through to ResetVars at once and
    // clears stateController.
    BoosterState* boosters = stateController ? stateController->Boosters() : nullptr;
    CarBase::OnReverseTaken();
    if (stateController) stateController->Flags().IS_BUS_IN_THE_SCENE = false;
    if (boosters) boosters->SetBusOfPatientsOfferable(true);
}

void Bus::OnDestroy() {
    // Buses are pooled and never destroyed in play: this is their scene going.
    if (stateController) stateController->Flags().IS_BUS_IN_THE_SCENE = false;
}

void Bus::CalculatePositionsToGoBack() {
    // Cleared before the checks, so a bus without roads or spawner is left with an empty path, not
    // the one it came by.
    ClearPositions();
    Parking::ParkingManager* pm = stateController ? stateController->ParkingManager() : nullptr;
    Pathfind::SpawnPointToParkingPathFinder* roads = pm ? pm->WaypointPathFinder() : nullptr;
    if (!roads || !pm->CarSpawner()) return;
    SetPositions(roads->getWaypointsInVector3List(roads->BusStandExit(),
                                                  pm->CarSpawner()->GetExitPointForBus(), true));
}

void Bus::LoadFields(const nlohmann::json& fields) {
    patientsToSpawnFromBus =
        Engine::SceneFields::Int(fields, "patientsToSpawnFromBus", patientsToSpawnFromBus);
    spawnDelayInSec = Engine::SceneFields::Float(fields, "spawnDelayInSec", spawnDelayInSec);
}

}  // namespace Management::Car
