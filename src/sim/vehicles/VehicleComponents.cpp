/*
 * Registers the vehicle and parking component types under their names, and fills a JSON status
 * with figures on the fleet and the lot. Vehicle figures come from the fleet's pools; lot figures
 * come from the handler reached through the parking manager found in the world. The two halves are
 * independent, so a world without a parking handler still reports its vehicles.
 */
#include "sim/vehicles/VehicleComponents.h"
#include "sim/vehicles/HelicopterAnimator.h"

#include <map>

#include "sim/vehicles/VehicleFleet.h"
#include "platform/ComponentRegistry.h"
#include "platform/World.h"
#include "sim/vehicles/Bus.h"
#include "sim/vehicles/Car.h"
#include "sim/vehicles/CarMover.h"
#include "sim/vehicles/CarSpawner.h"
#include "sim/vehicles/CustomPathMover.h"
#include "sim/vehicles/Helicopter.h"
#include "sim/vehicles/InHospitalPathFinder.h"
#include "sim/vehicles/OutsideParkingCarQueue.h"
#include "sim/vehicles/ParkingCountDisplayBoard.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlot.h"
#include "sim/vehicles/ParkingSlotCountUIUpdater.h"
#include "sim/vehicles/ParkingSlotHandler.h"
#include "sim/vehicles/ParkingTransformUpdater.h"
#include "sim/vehicles/ParkingUnit.h"
#include "sim/vehicles/PathPoint.h"
#include "sim/vehicles/SpawnPointToParkingPathFinder.h"
#include "sim/vehicles/UndergroundParking.h"

namespace Management::Car {

void RegisterVehicleComponents() {
    using Engine::ComponentRegistry;
    // The names are the program's, registered once: a second call finds them taken.
    if (ComponentRegistry::Has("ParkingManager")) return;
    // This name is also the one tested above, so it has to stay registered here; otherwise a
    // second call would go on to register the whole list again.
    ComponentRegistry::Register<Parking::ParkingManager>("ParkingManager");
    ComponentRegistry::Register<CarSpawner>("CarSpawner");
    ComponentRegistry::Register<Car>("Car");
    ComponentRegistry::Register<Bus>("Bus");
    ComponentRegistry::Register<HelicopterAnimator>("HelicopterAnimator");
    ComponentRegistry::Register<CarMover>("CarMover");
    ComponentRegistry::Register<OutsideParkingCarQueue>("OutsideParkingCarQueue");
    ComponentRegistry::Register<Helicopter>("Helicopter");
    ComponentRegistry::Register<CustomPathMover>("CustomPathMover");
    ComponentRegistry::Register<Parking::ParkingSlot>("ParkingSlot");
    ComponentRegistry::Register<Parking::ParkingUnit>("ParkingUnit");
    ComponentRegistry::Register<Parking::ParkingSlotHandler>("ParkingSlotHandler");
    ComponentRegistry::Register<Parking::ParkingTransformUpdater>("ParkingTransformUpdater");
    ComponentRegistry::Register<Parking::ParkingCountDisplayBoard>("ParkingCountDisplayBoard");
    ComponentRegistry::Register<Parking::ParkingSlotCountUIUpdater>("ParkingSlotCountUIUpdater");
    ComponentRegistry::Register<Parking::UndergroundParking>("UndergroundParking");
    ComponentRegistry::Register<Pathfind::SpawnPointToParkingPathFinder>(
        "SpawnPointToParkingPathFinder");
    ComponentRegistry::Register<Pathfind::InHospitalPathFinder>("InHospitalPathFinder");
    ComponentRegistry::Register<Pathfind::PathPoint>("PathPoint");
}

namespace {

// Adds to the tallies already in byState instead of starting afresh, which lets several pools
// share one object.
void CountStates(const std::vector<CarBase*>& pool, nlohmann::json& byState) {
    for (const CarBase* v : pool) {
        const std::string name = Engine::EnumName(v->Car_State());
        // A state met for the first time starts from the default 0, so three vehicles in one state
        // count 1, 2, 3. States that no vehicle is in get no key.
        byState[name] = byState.value(name, 0) + 1;
    }
}

}  // namespace

void ReportVehicleStatus(nlohmann::json& status, const VehicleFleet& fleet) {
    auto& world = Engine::World::Get();
    {
        // Has to start as an object, because value() throws on a null JSON. With empty pools the
        // status then holds an empty object.
        nlohmann::json byState = nlohmann::json::object();
        CountStates(fleet.CarPoolList(), byState);
        // Buses join the same tally, so the numbers under carsByState add up to both pools: 8 cars
        // and 2 buses give 10.
        CountStates(fleet.BusPoolList(), byState);
        status["carsByState"] = byState;
        status["carPool"] = fleet.CarPoolList().size();
        status["busPool"] = fleet.BusPoolList().size();
    }
    auto* pm = world.FindObjectOfType<Parking::ParkingManager>(true);
    Parking::ParkingSlotHandler* handler = pm ? pm->ParkingSlotHandler() : nullptr;
    // The vehicle figures are already written at this point; the lot's keys are left out, so a
    // reader of the status has to allow for their absence.
    if (!handler) return;
    int freeGround = 0;
    for (const Parking::ParkingUnit* unit : handler->parkingUnitList)
        for (const Parking::ParkingSlot* slot : unit->ParkingSlots())
            if (slot->IsSlotFreeForParking()) ++freeGround;
    const Parking::UndergroundParking* ug = handler->UndergroundParking();
    const bool ugOpen = ug && ug->IsParkingUnlocked();
    status["slotsOccupied"] = handler->GetCountOfEmptyParkingSlots();
    // Free and occupied need not add up to unlocked. Underground, a place is taken from assignment
    // but occupied only from arrival: with 20 places, 8 taken and 5 cars inside, 12 are free and 5
    // occupied, and 3 cars are on their way.
    status["slotsFree"] = freeGround + (ugOpen ? ug->GetFreeParkingSlotsCount() : 0);
    status["slotsUnlocked"] = handler->GetCountOfUnlockedParkingSlots();
    status["parkingStage"] = Engine::EnumName(handler->CurrParkingRvealIndex());
    // A closed level reports zero even if its counters hold something, in line with the handler's
    // totals, which leave it out too.
    status["undergroundSlots"] = ugOpen ? ug->SlotCount() : 0;
    status["undergroundCars"] = ugOpen ? ug->CarCount() : 0;
    // The manager needs no test here, since a handler could only be obtained through it.
    auto* queue = pm->OutsideParrkingQueue();
    // A missing queue or helper is reported as zero, the same as an empty queue.
    status["outsideQueue"] =
        queue && queue->CarQueueHelper() ? queue->CarQueueHelper()->Count() : 0;
}

}  // namespace Management::Car
