#pragma once
#include <string>
#include <vector>

#include "sim/vehicles/WaypointPathFinder.h"
#include "types/TypesFwd.h"

namespace Management::Pathfind {

class PathPoint;

// The walking route inside the hospital: one ordered chain of path points, entry 0 being the
// exit door. Walks are cut out of it between the points that serve two departments.
class InHospitalPathFinder : public WaypointPathFinder {
  public:
    float scatterPatientMovement = 0.8f;  // half-width of the shift of intermediate points
    std::vector<PathPoint*> pathPoints;

    // Position of the first point serving the department; the origin when none does.
    Engine::Vector3 GetDepartmentPointPosition(Hospital::DepartmentType deaprtment) const;
    // The walk from the start department's point to the target's; empty (and an error line)
    // when either department is missing from the route.
    std::vector<Engine::Vector3> GetDepartmentPointPositions(
        Hospital::DepartmentType startDepartment, Hospital::DepartmentType targetDepartment) const;
    // Scattered points from startIndex towards endIndex, then endIndex's exact position.
    std::vector<Engine::Vector3> GetPathPointFromIndex(int startIndex, int endIndex) const;
    // From the last point serving the department down to the exit door; empty when no point
    // serves it.
    std::vector<Engine::Vector3> GetPathTowardsExitDoor(
        Hospital::DepartmentType startDepartment) const;
    // Without a department there is no way out: none.
    std::vector<Engine::Vector3> GetPathTowardsExitDoor() const { return {}; }
    Engine::Vector3 GetHospitalExitGatePosition() const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    std::vector<std::string> pathPointPaths;
};

}  // namespace Management::Pathfind
