/*
 * Two hooks with empty bodies: calling them changes nothing, and the JSON passed in stays as it
 * was.
 */
#include "hospital/HospitalComponents.h"

namespace Management::Hospital {

void RegisterHospitalComponents() {}
void ReportHospitalStatus(nlohmann::json&) {}

}  // namespace Management::Hospital
