#pragma once
#include <string>
#include <vector>

#include "base/LargeNumber.h"
#include "data/DataProblems.h"
#include "data/DepartmentStaffHireCost.h"
#include "data/DepartmentStaffHireCostListReplica.h"
#include "types/DepartmentType.h"

namespace Management::Hospital::Json::Replica {

// The staff hire-cost document as a look-up of big-number prices, built once at start-up.
class DepartmentStaffHireCostReplica {
  public:
    DepartmentStaffHireCostReplica() = default;
    // An entry whose department_type is not a DepartmentType name is reported and skipped; a
    // price that is not a number is reported and skipped, the rest of its list kept. `source`
    // names the document in those lines.
    explicit DepartmentStaffHireCostReplica(
        const Management::Hospital::Json::DepartmentStaffHireCost& departmentStaffHireCost,
        const Management::Scriptable::DataProblems& problems = {},
        const std::string& source = "Staff hire cost");

    std::vector<DepartmentStaffHireCostListReplica> staffHireCost;

    const std::vector<DepartmentStaffHireCostListReplica>& StaffHireCost() const {
        return staffHireCost;
    }

    // The price of the next hire for a department that has `staffIndex` staff: the first
    // entry's price at that index; 0 with no entry or past the end of its list.
    LargeNumber GetStaffHireCost(Management::Hospital::DepartmentType departmentType,
                                 int staffIndex) const;
};

}  // namespace Management::Hospital::Json::Replica
