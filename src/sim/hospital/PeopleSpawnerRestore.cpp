// The restore of a lived-in hospital: the parked cars' patients, placed where they were.
#include "sim/hospital/PeopleSpawner.h"

#include <vector>

#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/ports/GameContext.h"
#include "sim/ports/GameLoadDictionary.h"
#include "sim/vehicles/CarBase.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlot.h"
#include "sim/vehicles/VehicleFleet.h"

namespace Management::Hospital {

using Patient::PatientBase;

// The steps build on each other: parked cars are restored first, each car then yields a patient,
// and the hospital distributes those patients before the fleet receives the cars. Without a
// parking manager the lists gain no entries, but the later steps still run.
void PeopleSpawner::ExamineAndLoadGame(Arch::Core::GameContext* sc) {
    core::GameLoadDictionary dictonary;
    Parking::ParkingManager* parking = sc ? sc->ParkingManager() : nullptr;
    if (parking) {
        auto restored = parking->ExamineAndLoadGame(sc);
        dictonary.CarCount = restored.carCount;
        for (Car::CarBase* car : restored.carList) {
            // A car without a parking slot is listed with a null spawn point. Its patient is still
            // created, but is not moved to a position.
            Engine::Transform* at =
                car && car->ParkingSlot() ? car->ParkingSlot()->ActorSpawnPoint() : nullptr;
            dictonary.CarList.push_back({car, at});
        }
    }
    SpawnsPatientsInArray(sc, dictonary);
    if (auto* hm = sc ? sc->HospitalManager() : nullptr) {
        // The same two lists pass through all five preloads, so their order decides which step
        // sees the patients first: doctors, lobby, consultation fees, pharmacy, then the return
        // home.
        hm->PreloadsDoctorWithPatients(dictonary.PatientList, dictonary.UsedPatientList);
        hm->PreloadsInTheWaitingLobby(dictonary.PatientList, dictonary.UsedPatientList);
        hm->PreloadsInConsulationFeesQueue(dictonary.PatientList, dictonary.UsedPatientList);
        hm->PreloadsInPharmacyQueue(dictonary.PatientList, dictonary.UsedPatientList);
        hm->PreloadInspectAndReturnHome(dictonary.PatientList, dictonary.UsedPatientList);
        // The doctors left without a restored patient call in those restored waiting.
        if (auto* building = hm->GetHospitalBuilding())
            for (Hospital::Department* d : building->GetUnlockedDepartments())
                d->CallInWaitingPatients();
    }
    std::vector<Car::CarBase*> cars;
    for (const auto& parked : dictonary.CarList) cars.push_back(parked.car);
    if (Car::VehicleFleet* fleet = sc ? sc->Fleet() : nullptr)
        fleet->PreloadInactiveUndergroundCars(sc, cars);
}

// Uses SpawnNewPatient rather than SpawnPatient, so these patients are not sent walking to the
// hospital. A failed spawn adds no entry: if the second of three cars fails, PatientList gains two
// patients and its indices no longer match CarList.
void PeopleSpawner::SpawnsPatientsInArray(Arch::Core::GameContext* sc,
                                        core::GameLoadDictionary& dictonary) {
    for (const auto& parked : dictonary.CarList)
        if (PatientBase* p = SpawnNewPatient(parked.car, parked.actorSpawnPoint, sc))
            dictonary.PatientList.push_back(p);
}

}  // namespace Management::Hospital
