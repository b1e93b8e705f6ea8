/*
 * Fills the consultation-fee struct from its JSON object, one ReadField call per key.
 */
#include "data/DepartmenStaffAndSalarytData.h"

#include "data/JsonValue.h"

namespace Management::Hospital::Json {

void from_json(const nlohmann::json& j, DepartmenStaffAndSalarytData& data) {
    using Arch::Json::ReadField;
    ReadField(j, "PharmacyStaffHireBaseCost", data.PharmacyStaffHireBaseCost);
    ReadField(j, "PharmacyStaffHireCostMultiplyBy", data.PharmacyStaffHireCostMultiplyBy);
    // The key strings have to match the document letter for letter, "Consulation" included;
    // respelling one here alone would stop it from matching.
    ReadField(j, "ConsulationStaffHireBaseCost", data.ConsulationStaffHireBaseCost);
    ReadField(j, "ConsulationStaffHireCostMultiplyBy", data.ConsulationStaffHireCostMultiplyBy);
    ReadField(j, "ConsultationFees", data.ConsultationFees);
    ReadField(j, "ConsultationFeesPercentage", data.ConsultationFeesPercentage);
}

}  // namespace Management::Hospital::Json
