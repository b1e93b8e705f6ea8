#pragma once
#include <vector>

#include "types/DepartmentType.h"
#include "platform/Component.h"

namespace Management::Pathfind {

// A point of the walking route inside the hospital, tagged with the departments it serves.
class PathPoint : public Engine::Component {
  public:
    std::vector<Hospital::DepartmentType> connectingDepartments;

    const std::vector<Hospital::DepartmentType>& ConnectingDepartments() const {
        return connectingDepartments;
    }
    bool Serves(Hospital::DepartmentType department) const;

    void LoadFields(const nlohmann::json& fields) override;
};

}  // namespace Management::Pathfind
