#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "types/ParkingRevealIndex.h"
#include "sim/vehicles/WaypointPathFinder.h"
#include "sim/vehicles/WaypointPositionUpdate.h"

namespace Management::Pathfind {

// The road path finder: the roads outside as chains of way points, the parking gates (which it
// moves when the lot grows) and the bus stand.
class SpawnPointToParkingPathFinder : public WaypointPathFinder {
  public:
    std::vector<Waypoint> points;  // roads, searched in this order
    Engine::Transform* entryGate = nullptr;
    Engine::Transform* pathpointTowardsEntryGate = nullptr;
    Engine::Transform* exitGate = nullptr;
    Engine::Transform* pathpointTowardsExitGate = nullptr;
    Engine::Transform* busStand = nullptr;
    Engine::Transform* busStandExit = nullptr;
    Engine::Transform* busStandWaypoint = nullptr;
    std::vector<WaypointPositionUpdate> newPositionsForEntryWaypoints;
    std::vector<WaypointPositionUpdate> newPositionsForExitWaypoints;

    // (old position, new position) of a gate, raised at every stage update; heard by the cars
    // driving these roads.
    Engine::Event<Engine::Vector3, Engine::Vector3> OnEntryGatePositionUpdated;
    Engine::Event<Engine::Vector3, Engine::Vector3> OnExitGatePositionUpdated;

    Engine::Transform* BusStand() const { return busStand; }
    Engine::Transform* BusStandExit() const { return busStandExit; }
    Engine::Transform* BusStandWaypoint() const { return busStandWaypoint; }

    // The first road holding both points, cut from start to end; empty when none holds both.
    std::vector<Engine::Transform*> GetWaypoints(const Engine::Transform* startingWaypoint,
                                                 const Engine::Transform* endWaypoint) const;
    std::vector<Engine::Vector3> getWaypointsInVector3List(
        const Engine::Transform* startingWaypoint, const Engine::Transform* endWaypoint,
        bool scatter) const;
    // The point in front of the entry gate, then the gate; not scattered.
    std::vector<Engine::Vector3> GetEntryGateWaypointsFromMaingate() const;
    Engine::Transform* FindGatePosition(bool isEntry) const {
        return isEntry ? entryGate : exitGate;
    }
    // The walk of a patient without a car: across to the bus stand's line, then to its point.
    std::vector<Engine::Vector3> GetWaypointsTowardsBuspoint(
        const Engine::Vector3& currPosition) const;
    // Moves the gates to their places for a parking stage and tells every listener.
    void UpdateWaypointPosition(Parking::ParkingRevealIndex parkingRevealIndex);

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    std::vector<std::vector<std::string>> roadPaths;
    std::map<std::string, std::string> gatePaths;
};

}  // namespace Management::Pathfind
