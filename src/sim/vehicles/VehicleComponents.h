#pragma once
#include <nlohmann/json.hpp>

namespace Management::Car { class VehicleFleet; }

namespace Management::Car {

// Component types of the roads, vehicles and parking, for the scene data. Registered once
// however often it is called.
void RegisterVehicleComponents();
// The vehicles' figures for the headless summary.
void ReportVehicleStatus(nlohmann::json& status, const VehicleFleet& fleet);

}  // namespace Management::Car
