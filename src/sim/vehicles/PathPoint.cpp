/*
 * Reads a point's departments by name from scene data and answers by linear search whether a given
 * department is among them.
 */
#include "sim/vehicles/PathPoint.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"

namespace Management::Pathfind {

bool PathPoint::Serves(Hospital::DepartmentType department) const {
    return std::find(connectingDepartments.begin(), connectingDepartments.end(), department) !=
           connectingDepartments.end();
}

void PathPoint::LoadFields(const nlohmann::json& fields) {
    connectingDepartments.clear();
    for (const auto& name : Engine::SceneFields::Strings(fields, "connectingDepartments")) {
        // A name that does not parse is logged and skipped, so one bad name does not cost the
        // point its other departments. Order and repeats are kept as written.
        if (auto d = Engine::EnumParse<Hospital::DepartmentType>(name)) {
            connectingDepartments.push_back(*d);
            continue;
        }
        Engine::Log::Error("Game Error!! Path point lists an unknown department: " + name);
    }
}

}  // namespace Management::Pathfind
