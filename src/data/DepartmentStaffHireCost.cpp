/*
 * Reads the hire-cost document in two levels: the outer object's array, then each department entry
 * through the list overload. Prices stay text at this stage.
 */
#include "data/DepartmentStaffHireCost.h"

#include "data/JsonValue.h"

namespace Management::Hospital::Json {

void from_json(const nlohmann::json& j, DepartmentStaffHireCostList& list) {
    Arch::Json::ReadField(j, "department_type", list.department_type);
    Arch::Json::ReadField(j, "hire_cost_list", list.hire_cost_list);
}

void from_json(const nlohmann::json& j, DepartmentStaffHireCost& cost) {
    Arch::Json::ReadField(j, "staff_hire_cost", cost.staff_hire_cost);
}

}  // namespace Management::Hospital::Json
