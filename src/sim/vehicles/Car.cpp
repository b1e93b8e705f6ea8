/*
 * Adds to CarBase what an ordinary car does with its parking slot: it lets its patient out there,
 * sometimes with family members, and later frees the slot and drives to a random exit point. The
 * parking display is refreshed on both occasions, and the fleet is told when the slot is empty.
 */
#include "sim/vehicles/Car.h"

#include <algorithm>

#include "sim/ports/GameContext.h"
#include "sim/vehicles/CarSpawner.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlot.h"
#include "sim/vehicles/ParkingSlotHandler.h"
#include "sim/vehicles/SpawnPointToParkingPathFinder.h"
#include "platform/Log.h"
#include "sim/ports/PatientArrivals.h"
#include "sim/vehicles/VehicleFleet.h"

namespace Management::Car {

void Car::SpwanPatients() {
    RefreshParkingDisplay();
    if (PatientArrivals* arrivals = Arrivals())
        arrivals->LetOut(this, ActorSpawnPoint());
    else
        Engine::Log::Error("Game Error!! A parked car has no game manager to let its patient out");
    const int n = MultiplePatientSpawnProbability();
    // Despite its name the call returns a head count. The routine puts an underground car away
    // itself after the last one; doing it here would clear the stateController and parkingSlot it
    // still needs.
    if (n > 0) {
        StartRoutine(SpawnMultiplePatients(n, 2));
        return;
    }
    // Underground cars are not kept in the scene while their patient is inside.
    if (IsParkedUnderground()) ChangeState(CarState::INACTIVE);
}

void Car::OnReverseTaken() {
    // The game manager is needed after the base call starts the drive home.
    Arch::Core::GameContext* sc = stateController;
    // Frees the slot, so it has to come before the display count and the fleet's notice. Without a
    // mover it also resets the car, which is why sc is used afterwards.
    CarBase::OnReverseTaken();
    if (!sc) return;
    if (Parking::ParkingManager* pm = sc->ParkingManager(); pm && pm->ParkingSlotHandler())
        pm->ParkingSlotHandler()->UpdateParkingSlotDisplayCount();
    if (sc->Fleet()) sc->Fleet()->OnParkingSlotIsEmpty();
}

void Car::CalculatePositionsToGoBack() {
    ClearPositions();
    Parking::ParkingManager* pm = stateController ? stateController->ParkingManager() : nullptr;
    Pathfind::SpawnPointToParkingPathFinder* roads = pm ? pm->WaypointPathFinder() : nullptr;
    if (!roads || !parkingSlot) return;
    Engine::Transform* exitGate = roads->FindGatePosition(false);
    if (!exitGate) return;
    std::vector<Engine::Vector3> points = parkingSlot->GetDirectionPointTowardsThisSlot(
        exitGate->position(), transform().position(), true);
    // The slot's points run from the gate to the car; turned round they lead out to the gate,
    // where the road to the exit point is joined on.
    std::reverse(points.begin(), points.end());
    Engine::Transform* exitPoint =
        pm->CarSpawner() ? pm->CarSpawner()->GetRandomExitPoint() : nullptr;
    auto road = roads->getWaypointsInVector3List(exitGate, exitPoint, true);
    points.insert(points.end(), road.begin(), road.end());
    SetPositions(std::move(points));
}

}  // namespace Management::Car
