/*
 * Brings cars and the bus into the game. A timed loop makes spawn attempts, and an attempt sends
 * the first waiting car to a free slot, drives a new car to one or, with the parking full, tries
 * to add a car to the queue outside. A vehicle bound for a slot is linked with it in both
 * directions, then given its path as one list of points, and only then set moving.
 * OnParkingSlotIsEmpty and the bus booster work on the context stored by Bind, so Bind has to come
 * before them.
 */
#include "sim/vehicles/VehicleFleet.h"

#include <algorithm>

#include "sim/ports/GameContext.h"
#include "services/GameNotificationHandler.h"
#include "persistence/MasterLoader.h"
#include "sim/ports/BoosterState.h"
#include "sim/ports/SavedGame.h"
#include "sim/ports/TutorialGate.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "sim/vehicles/CarBase.h"
#include "sim/vehicles/CarSpawner.h"
#include "types/CarType.h"
#include "sim/vehicles/OutsideParkingCarQueue.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlot.h"
#include "sim/vehicles/ParkingSlotHandler.h"
#include "sim/vehicles/SpawnPointToParkingPathFinder.h"
#include "sim/vehicles/UndergroundParking.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "types/FTUEType.h"
#include "types/DepartmentType.h"
#include "types/NotificationType.h"

namespace Management::Car {


namespace {

// A non-null result proves that sc and its ParkingManager exist; callers rely on this when they
// later use both unchecked.
Parking::ParkingSlotHandler* SlotHandler(Arch::Core::GameContext* sc) {
    Parking::ParkingManager* pm = sc ? sc->ParkingManager() : nullptr;
    return pm ? pm->ParkingSlotHandler() : nullptr;
}

Car::CarQueueHelper* OutsideQueue(Arch::Core::GameContext* sc) {
    Parking::ParkingManager* pm = sc ? sc->ParkingManager() : nullptr;
    Car::OutsideParkingCarQueue* q = pm ? pm->OutsideParrkingQueue() : nullptr;
    return q ? q->CarQueueHelper() : nullptr;
}

// Callers may pass a vehicle that GetCar has already pooled: the search keeps it to one entry per
// pool.
void AddOnce(std::vector<CarBase*>& pool, CarBase* vehicle) {
    if (std::find(pool.begin(), pool.end(), vehicle) == pool.end()) pool.push_back(vehicle);
}

// Gives a car the slot and the slot the car, reserving an underground place at once so that
// later searches already see it taken. False (nothing changed but the parking area) when the
// ground slot already holds a car.
bool AssignSlot(CarBase* car, Parking::ParkingSlot* slot, Parking::ParkingSlotHandler* handler) {
    car->SetParkingInUnderground(slot->IsUndergroundParkingSlot());
    // Only a ground slot is tested for a car already on it; for an underground slot, AddCar takes
    // the place instead.
    if (slot->IsUndergroundParkingSlot()) {
        if (handler->UndergroundParking()) handler->UndergroundParking()->AddCar();
    } else if (slot->CarBase()) {
        return false;
    }
    // On true the caller still has to link the two with SetParkingSlot and SetCarBase; that second
    // link is what makes a ground slot refuse the next car.
    return true;
}

}  // namespace

Engine::Routine VehicleFleet::InitiateCarSpawinning(Arch::Core::GameContext* sc) {
    for (;;) {
        // The rate is read again on each round, so a change counts from the next wait on. A rate
        // of 7 gives 60 / 7 = 8, plus 1, so 9 seconds; above 60 the quotient is 0 and the wait
        // stays at 1 second.
        const int r = saved.MasterLoader().ParkingUnitSaveModel().patientsPerMin;
        const int wait = r > 0 ? 60 / r + 1 : 1;  // integer division; no rate still waits 1 s
        co_await Engine::Wait::Seconds(wait);
        SpawnCar(sc, false);
    }
}

void VehicleFleet::SpawnCar(Arch::Core::GameContext* sc, bool isFTUE) {
    // Counted before any check, so attempts that bring no car count as well.
    ++carSpawnAttempts;
    Parking::ParkingSlotHandler* handler = SlotHandler(sc);
    if (!handler) return;
    if (handler->IsParkingSlotEmpty()) {
        Car::CarQueueHelper* queue = OutsideQueue(sc);
        if (queue && !queue->IsQueueEmpty()) {
            // The queue is served first; no new car enters the road on this attempt.
            QueuedCarMovingTowardsParkingSlot(sc);
            // Runs after the first car has been taken out, so that the others can close the gap.
            queue->RearrangeTheQueueCars();
            return;
        }
        if (CarBase* car = GetCarBySpawned(sc, isFTUE)) car->MoveCarToDestination();
        return;
    }
    SpawnCarsInQueue(sc);
    TutorialGate* ftue = sc->Tutorial();
    if (ftue && ftue->IsFTUERunning() &&
        ftue->CurrentFTUEType() == FTUE::FTUEType::DEPARTMENT_IMPROVE_INFO_4)
        ftue->ShowFTUE(FTUE::FTUEType::PARKING_FULL_WARNING);
    // The notice is given only while the parking can still be upgraded; && binds tighter than ?:,
    // so a missing manager also yields no notifications.
    Parking::ParkingManager* pm = sc->ParkingManager();
    if (auto* notes = pm && !pm->IsMaxUpgraded() ? sc->Notifications() : nullptr)
        notes->AddNotification(Hospital::DepartmentType::NONE,
                               GameNotifications::NotificationType::PARKING_FULL);
}

// Null when no vehicle of the pool is inactive; GetCar and SpawnCarsInQueue pass that null on to
// the spawner as "nothing to reuse".
CarBase* VehicleFleet::GetCarFromPool(CarType carType) const {
    const auto& pool = carType == CarType::BUS ? busPoolList : carPoolList;
    for (CarBase* v : pool)
        if (v->IsInactive()) return v;
    return nullptr;
}

CarBase* VehicleFleet::GetCar(Arch::Core::GameContext* sc, CarType carType,
                             Engine::Transform* spawnPoint, bool isFTUE) {
    Engine::Log::Info("spawning car");
    Car::CarSpawner* spawner = sc ? sc->CarSpawner() : nullptr;
    if (!spawner) return nullptr;
    CarBase* car = spawner->SpwanCar(sc, carType, GetCarFromPool(carType), spawnPoint, isFTUE);
    // Every vehicle ever made is pooled at once, so that none is lost to reuse whatever its
    // caller does with it.
    if (car) AddOnce(carType == CarType::BUS ? busPoolList : carPoolList, car);
    return car;
}

CarBase* VehicleFleet::GetCarBySpawned(Arch::Core::GameContext* sc, bool isFTUE) {
    Parking::ParkingSlotHandler* handler = SlotHandler(sc);
    CarBase* car = handler ? GetCar(sc, CarType::NORMAL_CAR, nullptr, isFTUE) : nullptr;
    if (!car) return nullptr;
    // The slot is asked for only once a car exists, so a failed spawn never reserves an
    // underground place.
    Parking::ParkingSlot* slot = handler->GetParkingSlot();
    if (!slot || !AssignSlot(car, slot, handler)) {
        // A car made for this attempt was never taken into use: back to the pool, unseen.
        if (car->Car_State() == CarBase::CarState::INITLIZATION) car->SetAsInactive();
        return nullptr;
    }
    car->Initilize(sc);
    car->SetParkingSlot(slot);
    slot->SetCarBase(car);
    Parking::ParkingManager* pm = sc->ParkingManager();
    std::vector<Engine::Vector3> list = pm->GetDirectionTowoardsParking(car->Spawn_Point(), true);
    // The approach to the slot starts where the road path ends. With no road points it starts at
    // the entry gate, or at the car's own position if there is no gate either. The point is
    // copied, so the insert below cannot invalidate it.
    Engine::Vector3 gate = list.empty() ? car->transform().position() : list.back();
    if (list.empty() && pm->WaypointPathFinder() &&
        pm->WaypointPathFinder()->FindGatePosition(true))
        gate = pm->WaypointPathFinder()->FindGatePosition(true)->position();
    auto approach =
        slot->GetDirectionPointTowardsThisSlot(gate, car->transform().position(), false);
    list.insert(list.end(), approach.begin(), approach.end());
    car->AddMovablePositions(std::move(list));
    AddOnce(carPoolList, car);
    return car;
}

// Moves the first waiting car to a slot and, unlike GetCarBySpawned, starts the drive itself.
void VehicleFleet::QueuedCarMovingTowardsParkingSlot(Arch::Core::GameContext* sc) {
    Car::CarQueueHelper* queue = OutsideQueue(sc);
    Parking::ParkingSlotHandler* handler = SlotHandler(sc);
    // The car is only looked at here and leaves the queue after AssignSlot has succeeded; with no
    // slot to be had it keeps its place in line.
    CarBase* car = queue ? queue->GetFirstCarElementReference() : nullptr;
    if (!car || !handler) return;
    Parking::ParkingSlot* slot = handler->GetParkingSlot();
    if (!slot || !AssignSlot(car, slot, handler)) return;
    queue->RemoveTheFirstCarFromQueue();
    car->SetParkingSlot(slot);
    slot->SetCarBase(car);
    Pathfind::SpawnPointToParkingPathFinder* roads = sc->ParkingManager()->WaypointPathFinder();
    std::vector<Engine::Vector3> list;
    Engine::Vector3 gate = car->transform().position();
    if (roads) {
        list = roads->GetEntryGateWaypointsFromMaingate();
        if (roads->FindGatePosition(true)) gate = roads->FindGatePosition(true)->position();
    }
    auto approach =
        slot->GetDirectionPointTowardsThisSlot(gate, car->transform().position(), false);
    list.insert(list.end(), approach.begin(), approach.end());
    car->AddMovablePositions(std::move(list));
    car->MoveCarToDestination();
}

// Adds one car to the end of the line without any parking slot; it gets one later through
// QueuedCarMovingTowardsParkingSlot. A full queue ends the attempt silently.
void VehicleFleet::SpawnCarsInQueue(Arch::Core::GameContext* sc) {
    Car::CarQueueHelper* queue = OutsideQueue(sc);
    Parking::ParkingManager* pm = sc ? sc->ParkingManager() : nullptr;
    if (!queue || !pm || queue->IsQueueFull()) return;
    Car::CarSpawner* spawner = sc->CarSpawner();
    CarBase* car =
        spawner ? spawner->SpwanCar(sc, CarType::NORMAL_CAR, GetCarFromPool(CarType::NORMAL_CAR),
                                    pm->OutsideParrkingQueue()->SpawnPoint(), false)
                : nullptr;
    if (!car) {
        Engine::Log::Error("Game Error: Unable to spawn car in the queue");
        return;
    }
    car->Initilize(sc);
    auto place = queue->AddToQueue(car);
    car->MoveTowardsParkingQueue(place.position);
    // This car came straight from the spawner, not through GetCar, so this is the line that pools
    // a newly made one.
    AddOnce(carPoolList, car);
}

void VehicleFleet::OnParkingSlotIsEmpty() {
    QueuedCarMovingTowardsParkingSlot(context);
    if (Car::CarQueueHelper* queue = OutsideQueue(context)) queue->RearrangeTheQueueCars();
}

void VehicleFleet::PreloadInactiveUndergroundCars(Arch::Core::GameContext*,
                                                 const std::vector<CarBase*>& carList) {
    // Cars set inactive here count as free, so those in the pool can be handed out again by
    // GetCarFromPool.
    for (CarBase* car : carList)
        if (car->IsParkedUnderground()) car->SetAsInactive();
}

void VehicleFleet::ActivateBusOfPatientsBooster() {
    if (BoosterState* boosters = context ? context->Boosters() : nullptr)
        boosters->SetBusOfPatientsOfferable(false);
    if (CarBase* bus = GetBusBySpawned(context)) bus->MoveCarToDestination();
}

// The bus has one fixed slot, so neither the search for a free one nor AssignSlot is involved. The
// caller starts the drive.
CarBase* VehicleFleet::GetBusBySpawned(Arch::Core::GameContext* sc) {
    Parking::ParkingSlotHandler* handler = SlotHandler(sc);
    Parking::ParkingSlot* slot = handler ? handler->BusParkingSlot() : nullptr;
    if (!slot) {
        Engine::Log::Error("Game Error!! The bus stand slot is not set in the parking");
        return nullptr;
    }
    CarBase* bus = GetCar(sc, CarType::BUS, nullptr, false);
    if (!bus) return nullptr;
    bus->Initilize(sc);
    bus->SetParkingArea(Parking::ParkingArea::Bus_Stand);
    bus->SetParkingSlot(slot);
    slot->SetCarBase(bus);
    // GetCar was given no spawn point and may have placed the bus at another entry; it must stand
    // at SPAWN_POINT_1 because the path below begins there.
    OverrideBusSpawnPoint(bus);
    std::vector<Engine::Vector3> list =
        sc->ParkingManager()->GetDirectionTowardsBusStand(CarBase::SpawnPoint::SPAWN_POINT_1);
    // The slot's own position closes the path, so that the bus ends on the stand.
    list.push_back(slot->transform().position());
    bus->AddMovablePositions(std::move(list));
    AddOnce(busPoolList, bus);
    return bus;
}

void VehicleFleet::OverrideBusSpawnPoint(CarBase* bus) {
    if (!bus) return;
    bus->SetSpawn_Point(CarBase::SpawnPoint::SPAWN_POINT_1);
    Car::CarSpawner* spawner = context ? context->CarSpawner() : nullptr;
    Engine::Transform* p =
        spawner ? spawner->GetTransformBySpawnPoint(CarBase::SpawnPoint::SPAWN_POINT_1) : nullptr;
    // Without a transform the bus keeps the position it was given by the spawner, though its spawn
    // point already reads SPAWN_POINT_1.
    if (!p) return;
    bus->transform().SetPosition(p->position());
    bus->transform().SetRotation(p->rotation());
}

}  // namespace Management::Car
