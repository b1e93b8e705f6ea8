#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace Management::Hospital::Json {

// The consultation-fee document; fields are the document's keys.
struct DepartmenStaffAndSalarytData {
    double PharmacyStaffHireBaseCost = 0.0;           // present in the document; not read
    double PharmacyStaffHireCostMultiplyBy = 0.0;     // present; not read
    double ConsulationStaffHireBaseCost = 0.0;        // present; not read
    double ConsulationStaffHireCostMultiplyBy = 0.0;  // present; not read
    int32_t ConsultationFees = 0;                     // base fee paid at reception
    float ConsultationFeesPercentage = 0.0f;          // percentage of the computed fee charged
};

void from_json(const nlohmann::json& j, DepartmenStaffAndSalarytData& data);

}  // namespace Management::Hospital::Json
