/*
 * Both functions have empty bodies, so calling them changes nothing.
 */
#include "vehicles/VehicleComponents.h"

namespace Management::Car {

void RegisterVehicleComponents() {}
void ReportVehicleStatus(nlohmann::json&) {}

}  // namespace Management::Car
