#pragma once
#include "platform/Math.h"
#include "types/ParkingRevealIndex.h"

namespace Management::Pathfind {

// Where a parking gate stands from a parking stage on; only the x of newPosition is used.
struct WaypointPositionUpdate {
    Parking::ParkingRevealIndex parkingRevealIndex = Parking::ParkingRevealIndex::PARKING_1;
    Engine::Vector2 newPosition;
};

}  // namespace Management::Pathfind
