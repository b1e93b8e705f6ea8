// The car side of a patient's visit: which car it came in, the walk back to it, and handing the
// car back to the road when the patient is done.
#include "sim/vehicles/VehicleFleet.h"
#include "sim/ports/GameContext.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/patients/PatientBase.h"
#include "sim/vehicles/CarBase.h"
#include "types/CarType.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlot.h"
#include "sim/vehicles/SpawnPointToParkingPathFinder.h"
#include "sim/vehicles/UndergroundParking.h"

namespace Management::Patient {

namespace {

Parking::ParkingSlot* UndergroundSlot(Parking::ParkingManager* pm) {
    Parking::UndergroundParking* u = pm ? pm->UndergroundParking() : nullptr;
    return u ? u->ParkingSlot() : nullptr;
}

}  // namespace

void PatientBase::SetBaseCar(Car::CarBase* car) {
    if (!car) return;
    isUsingUndergroundedCar = car->IsParkedUnderground();
    carBase = isUsingUndergroundedCar ? nullptr : car;
}

PatientBase::Points PatientBase::GetPathTowardsCar() {
    if (!refHospitalBuilding) return {arrivalPoint};
    Parking::ParkingSlot* slot = nullptr;
    if (carBase)
        slot = carBase->ParkingSlot();
    else if (isUsingUndergroundedCar)
        slot = UndergroundSlot(refParkingManager);
    if (slot && slot->ActorSpawnPoint())
        return refHospitalBuilding->GetPathTowrdsCar(slot->ActorSpawnPoint()->position());
    // On foot: from the gate to the bus stand's walking point, or back the way it came when the
    // road has no such point.
    const Engine::Vector3 gate = refHospitalBuilding->EntryGate()
                                     ? refHospitalBuilding->EntryGate()->position()
                                     : transform().position();
    auto* roads = refParkingManager ? refParkingManager->WaypointPathFinder() : nullptr;
    if (roads && roads->BusStandWaypoint()) return roads->GetWaypointsTowardsBuspoint(gate);
    return refHospitalBuilding->GetPathTowrdsCar(arrivalPoint);
}

void PatientBase::ReturnToCar() {
    if (carBase) {
        carBase->CarReturnToExit();
        return;
    }
    if (!isUsingUndergroundedCar || !InPlay()) return;
    Parking::ParkingSlot* slot = UndergroundSlot(refParkingManager);
    if (!slot) return;
    Car::CarBase* car = refStateController->Fleet()->GetCar(refStateController, Car::CarType::NORMAL_CAR,
                                                       &slot->transform(), false);
    if (!car) return;
    car->Initilize(refStateController);
    car->SetParkingArea(Parking::ParkingArea::UndergroundParkingCar);
    car->SetParkingSlot(slot);
    car->transform().SetPosition(slot->transform().position());
    car->transform().SetRotation(slot->transform().rotation());
    car->CarReturnToExit();
}

void PatientBase::RetireWithCar() {
    if (carBase) carBase->SetAsInactive();
    ChangeState(PatientState::INACTIVE);
}

}  // namespace Management::Patient
