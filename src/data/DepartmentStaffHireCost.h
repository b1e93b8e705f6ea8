/*
 * Holds the hire-cost document as raw text entries, which DepartmentStaffHireCostReplica checks
 * and converts.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "data/DepartmentStaffHireCostList.h"

namespace Management::Hospital::Json {

// The staff hire-cost document.
struct DepartmentStaffHireCost {
    // Order matters: the price look-up stops at a department's first entry.
    std::vector<DepartmentStaffHireCostList> staff_hire_cost;
};

void from_json(const nlohmann::json& j, DepartmentStaffHireCost& cost);

}  // namespace Management::Hospital::Json
