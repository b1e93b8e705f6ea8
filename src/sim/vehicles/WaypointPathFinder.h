#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Transform.h"

namespace Management::Pathfind {

// Base of the path finders: turns hand-laid point chains into world positions and shakes them
// a little so that vehicles and people do not move exactly on top of each other.
class WaypointPathFinder : public Engine::Component {
  public:
    // One road: an ordered chain of way points.
    struct Waypoint {
        std::vector<Engine::Transform*> points;

        const std::vector<Engine::Transform*>& Points() const { return points; }
        bool Contains(const Engine::Transform* node) const;
        // The stretch from point1 to point2 inclusive, in travel order (backwards when point2
        // comes first); empty when either point is not on this road.
        std::vector<Engine::Transform*> GetRange(const Engine::Transform* point1,
                                                 const Engine::Transform* point2) const;
    };

    float scatterOffset = 10;  // half-width of the sideways shift of road points

    static std::vector<Engine::Vector3> ConvertTransform(
        const std::vector<Engine::Transform*>& waypoints);
    // Shifts every point's x by a random amount within the scatter offset; y and z stay.
    void ScatterThePositionList(std::vector<Engine::Vector3>& positionList) const;

    void LoadFields(const nlohmann::json& fields) override;
};

}  // namespace Management::Pathfind
