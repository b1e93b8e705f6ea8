/*
 * Collects the inspection areas found under its own object, then answers requests for a random
 * spot by kind of area. Initilize must run first, because a lookup searches only the list gathered
 * there.
 */
#include "sim/hospital/InspectionAreaManger.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "sim/hospital/InspectionArea.h"

namespace Management::Hospital {

void InspectionAreaManger::Initilize(Arch::Core::GameContext* sc) {
    stateController = sc;
    // Emptied first so that a repeated call keeps no pointers from the earlier search.
    inspectionArea.clear();
    gameObject()->GetComponentsInChildren(inspectionArea);
}

Engine::Vector3 InspectionAreaManger::GetRandomPositionFromArea(
    InspectionArea::InspectionAreaPoint areaPoint) const {
    for (const InspectionArea* area : inspectionArea)
        if (area->InspectinoPoint() == areaPoint) return area->RandomPosition();
    Engine::Log::Error("GameError: Area is not defined in the Inspection area");
    return {};
}

}  // namespace Management::Hospital
