#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Management::Hospital::Json {

// One department's hire prices as written: text, so that they may exceed the double range.
struct DepartmentStaffHireCostList {
    std::string department_type;              // DepartmentType member name
    std::vector<std::string> hire_cost_list;  // price of the 1st, 2nd, ... staff member
};

void from_json(const nlohmann::json& j, DepartmentStaffHireCostList& list);

}  // namespace Management::Hospital::Json
