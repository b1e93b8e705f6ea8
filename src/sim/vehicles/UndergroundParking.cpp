/*
 * Keeps the counters of an underground car park: places unlocked, places taken and cars inside.
 * Growth is limited by a maximum read through the manager, and the manager's going-home event
 * lowers both car counters. The manager therefore has to be resolved before the component is
 * enabled, since enabling without it subscribes to nothing.
 */
#include "sim/vehicles/UndergroundParking.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "sim/vehicles/CarBase.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlot.h"

namespace Management::Parking {

bool UndergroundParking::IsParkingUnlocked() const {
    // Being open is no stored flag but the activity of the object, so hiding it or a parent closes
    // the level while the counters keep their values.
    return gameObject() && gameObject()->activeInHierarchy();
}

int UndergroundParking::MaxSlots() const {
    if (parkingManager && parkingManager->ParkingJson())
        return parkingManager->ParkingJson()->MaxUndergroundParkingSlots;
    Engine::Log::Error("Game Error!! The parking table is not loaded: no underground limit");
    // With no table the limit is out of reach, so growth is not cut back to zero.
    return INT_MAX;
}

void UndergroundParking::UnlockTheParking(int count, bool) {
    UnlockNewSlots(count);
}

void UndergroundParking::UnlockNewSlots(int count) {
    const int max = MaxSlots();
    slotCount += count;
    // With a maximum of 50, 45 plus 10 makes 55 and is cut to 50.
    if (slotCount >= max) slotCount = max;
}

bool UndergroundParking::IsMaxSlotsUnlocked() const {
    return slotCount >= MaxSlots();
}

void UndergroundParking::CbOnCarGoingBackHome() {
    // A car leaves that the counters never saw (it was not assigned here in this scene): keep
    // the counters from going below zero, which would hand out places that do not exist.
    if (carCount <= 0 || carCountCurrentlyInTheParking <= 0)
        Engine::Log::Error("Game Error!! Underground car left without being counted");
    // Each counter is guarded on its own: 3 taken and 0 inside become 2 and 0.
    if (carCount > 0) --carCount;
    if (carCountCurrentlyInTheParking > 0) --carCountCurrentlyInTheParking;
}

Engine::Vector3 UndergroundParking::GetParkingEntryGate() const {
    return parkingEntryGate ? parkingEntryGate->position() : transform().position();
}

void UndergroundParking::LoadFields(const nlohmann::json& fields) {
    entryGatePath = Engine::SceneFields::String(fields, "parkingEntryGate");
    exitGatePath = Engine::SceneFields::String(fields, "parkingExitGate");
    slotPath = Engine::SceneFields::String(fields, "parkingSlot");
    managerPath = Engine::SceneFields::String(fields, "parkingManager");
}

void UndergroundParking::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    parkingEntryGate = refs.TransformOf("parkingEntryGate", entryGatePath);
    parkingExitGate = refs.TransformOf("parkingExitGate", exitGatePath);
    parkingSlot = refs.Get<Parking::ParkingSlot>("parkingSlot", slotPath);
    parkingManager = refs.Get<ParkingManager>("parkingManager", managerPath);
}

void UndergroundParking::OnEnable() {
    // The token outlives a disable, so enabling again does not subscribe twice and count each
    // departure double.
    if (goingHomeToken || !parkingManager) return;
    goingHomeToken =
        parkingManager->CbOnCarGoingHomeBack.Subscribe([this] { CbOnCarGoingBackHome(); });
}

void UndergroundParking::OnDestroy() {
    // Dropped on destruction and not on disable, because the callback holds this object's pointer
    // and must not outlive it.
    if (parkingManager) parkingManager->CbOnCarGoingHomeBack.Unsubscribe(goingHomeToken);
    goingHomeToken = 0;
}

}  // namespace Management::Parking
