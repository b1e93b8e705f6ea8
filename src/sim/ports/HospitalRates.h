#pragma once
namespace Management::Hospital::Json { struct DepartmenStaffAndSalarytData; }
namespace Management::Prestige { class PrestigeData; }

namespace Management {

// What the hospital charges and pays where it stands: the staff and salary tables and the
// figures of the destination.
class HospitalRates {
public:
    virtual ~HospitalRates() = default;
    // None when the table could not be read.
    virtual const Hospital::Json::DepartmenStaffAndSalarytData* DepartmentStaffAndSalaryData()
        const = 0;
    // None before the destination is known.
    virtual const Prestige::PrestigeData* PrestigeData() const = 0;
};

}  // namespace Management
