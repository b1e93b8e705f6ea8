#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace Management::Car {

// A scenery helper scenes may use: glides its object to the first waypoint.
class CustomPathMover : public Engine::Component {
  public:
    std::vector<Engine::Transform*> waypoints;

    void StartMoving();

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    std::vector<std::string> waypointPaths;
};

}  // namespace Management::Car
