#pragma once
#include <optional>

#include "data/DepartmenStaffAndSalarytData.h"
#include "data/PrestigeDataCollection.h"

namespace Management {

// What the hospital charges and pays where it stands: the staff and salary tables and the
// figures of the destination.
class HospitalRates {
public:
    virtual ~HospitalRates() = default;
    virtual const std::optional<Hospital::Json::DepartmenStaffAndSalarytData>&
    DepartmentStaffAndSalaryData() const = 0;
    // None before the destination is known.
    virtual const Prestige::PrestigeDataCollection::PrestigeData* PrestigeData() const = 0;
};

}  // namespace Management
