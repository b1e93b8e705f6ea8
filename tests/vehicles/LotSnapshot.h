/*
 * Turns the state of a parking lot into a map of short texts, so that two lots can be compared
 * entry by entry and a difference names its object. A recursive walk from Roads/ParkingLot writes
 * an entry for each object, hidden ones included; the gate points and the place counts follow
 * under keys of their own.
 */
#pragma once
// What a parking stage decides, by object path: shown or hidden, where, how wide, which slots
// are unlocked, where the gates stand and how many places the underground has.
#include <map>
#include <sstream>
#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "sim/vehicles/ParkingSlot.h"
#include "sim/vehicles/ParkingSlotHandler.h"
#include "sim/vehicles/SpawnPointToParkingPathFinder.h"
#include "sim/vehicles/UndergroundParking.h"

namespace VehicleTest {

inline std::map<std::string, std::string> LotSnapshot(
    Engine::Scene* scene, Management::Parking::ParkingSlotHandler* handler,
    Management::Pathfind::SpawnPointToParkingPathFinder* roads) {
    std::map<std::string, std::string> out;
    // The lambda receives itself as an argument, because it cannot refer to itself by name while
    // it is being defined.
    auto describe = [&](auto&& self, Engine::GameObject* go) -> void {
        std::ostringstream s;
        const auto& t = go->transform();
        s << go->activeSelf() << " " << t.localPosition.x << "," << t.localPosition.z << " "
          << t.localScale.x;
        if (auto* slot = go->GetComponent<Management::Parking::ParkingSlot>())
            s << " unlocked=" << slot->isUnlocked;
        // The path is the key, so siblings that share a name would overwrite each other and leave
        // one entry.
        out[go->Path()] = s.str();
        for (auto* c : go->children()) self(self, c);
    };
    describe(describe, scene->Find("Roads/ParkingLot"));
    for (auto* t : {roads->entryGate, roads->pathpointTowardsEntryGate, roads->exitGate,
                    roads->pathpointTowardsExitGate}) {
        std::ostringstream s;
        s << t->position().x << "," << t->position().z;
        out["gate " + t->gameObject()->name()] = s.str();
    }
    out["underground places"] = std::to_string(handler->UndergroundParking()->SlotCount());
    out["unlocked places"] = std::to_string(handler->GetCountOfUnlockedParkingSlots());
    return out;
}

}  // namespace VehicleTest
