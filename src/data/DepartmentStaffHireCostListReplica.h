/*
 * Pairs a department with its converted prices; DepartmentStaffHireCostReplica builds and searches
 * a list of these.
 */
#pragma once
#include <vector>

#include "base/LargeNumber.h"
#include "types/DepartmentType.h"

namespace Management::Hospital::Json::Replica {

// One department's hire prices, converted to big numbers.
struct DepartmentStaffHireCostListReplica {
    Management::Hospital::DepartmentType departmentType =
        Management::Hospital::DepartmentType::NONE;
    // Index 0 prices the first hire, so the index equals the staff already hired. Empty when no
    // price was readable.
    std::vector<LargeNumber> hireCostList;

    Management::Hospital::DepartmentType DepartmentType() const { return departmentType; }
    const std::vector<LargeNumber>& HireCostList() const { return hireCostList; }
};

}  // namespace Management::Hospital::Json::Replica
