#pragma once
#include <cstdint>
#include <vector>

#include "platform/Event.h"
#include "platform/Routine.h"
#include "types/CarType.h"

namespace Engine { class Transform; }
namespace Arch::Core { class GameContext; }

namespace Management {
class SavedGame;
class PatientArrivals;
}

namespace Management::Car {

class CarBase;

// The vehicles of the game: the arrival loop and its attempts, the car and bus pools, slot
// assignment, the queue outside the gate and the bus.
class VehicleFleet {
public:
    explicit VehicleFleet(SavedGame& saved) : saved(saved) {}

    // Raised when the investor's helicopter has landed.
    Engine::Event<> OnHelicopterlanded;

    // The game's context and where the vehicles' passengers go (the hospital's people).
    void Bind(Arch::Core::GameContext* ctx, PatientArrivals* patientArrivals) {
        context = ctx;
        arrivals = patientArrivals;
    }
    // Another receiver of the passengers in place of the bound one (a stand-in driving the
    // roads without a hospital); none goes back to the bound one.
    void SetArrivals(PatientArrivals* patientArrivals) { standIn = patientArrivals; }
    PatientArrivals* Arrivals() const { return standIn ? standIn : arrivals; }

    // A car every 60 / rate + 1 seconds (integer division), for as long as the owner runs it.
    Engine::Routine InitiateCarSpawinning(Arch::Core::GameContext* sc);
    void SpawnCar(Arch::Core::GameContext* sc, bool isFTUE);
    int CarSpawnAttempts() const { return carSpawnAttempts; }
    // The first free (inactive) vehicle of the bus pool for BUS, of the car pool otherwise.
    CarBase* GetCarFromPool(CarType carType) const;
    // A pooled or new vehicle placed on the spawn point (a random entry when none is given).
    CarBase* GetCar(Arch::Core::GameContext* sc, CarType carType, Engine::Transform* spawnPoint,
                    bool isFTUE);
    // A car assigned to a free slot, with its path there; none when no slot can be handed out.
    CarBase* GetCarBySpawned(Arch::Core::GameContext* sc, bool isFTUE);
    void QueuedCarMovingTowardsParkingSlot(Arch::Core::GameContext* sc);
    void SpawnCarsInQueue(Arch::Core::GameContext* sc);
    // A car has left its slot: the queue's first car may take one.
    void OnParkingSlotIsEmpty();
    void PreloadInactiveUndergroundCars(Arch::Core::GameContext* sc,
                                        const std::vector<CarBase*>& carList);
    void ActivateBusOfPatientsBooster();
    CarBase* GetBusBySpawned(Arch::Core::GameContext* sc);
    void OverrideBusSpawnPoint(CarBase* bus);
    const std::vector<CarBase*>& CarPoolList() const { return carPoolList; }
    const std::vector<CarBase*>& BusPoolList() const { return busPoolList; }
    // The next number of the order in which the fleet's cars start their forward drives (who
    // gives way to whom at a crossing).
    uint64_t TakeDriveOrder() { return ++nextDriveOrder; }

private:
    uint64_t nextDriveOrder = 0;
    SavedGame& saved;
    Arch::Core::GameContext* context = nullptr;
    PatientArrivals* arrivals = nullptr;
    PatientArrivals* standIn = nullptr;
    int carSpawnAttempts = 0;
    // Never shrink; a vehicle is free exactly when it is inactive.
    std::vector<CarBase*> carPoolList;
    std::vector<CarBase*> busPoolList;
};

}  // namespace Management::Car
