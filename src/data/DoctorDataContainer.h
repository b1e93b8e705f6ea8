/*
 * Holds the doctor table in two plain lists, filled by LoadAsset or FromJson and then searched by
 * the two lookup methods. Both lists are public and unindexed, so lookups see later edits at once.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/DataProblems.h"
#include "types/DepartmentType.h"
#include "types/DoctorType.h"

namespace Management::Doctor {

// The doctor templates by kind, and the departments that get no doctors.
class DoctorDataContainer {
  public:
    class DoctorData {
      public:
        std::string name;
        // FromJson overwrites this with a parsed type and drops entries whose type it can't parse.
        DoctorType doctorType = DoctorType::NONE;
        std::string doctorTemplate;  // prefab name
    };

    // Order matters for duplicates, since GetDoctorData returns the first match.
    std::vector<DoctorData> doctorDataList;
    // An empty list means no department is exempt.
    std::vector<Hospital::DepartmentType> departmentsIgnoresDocotorSpawinning;

    const std::vector<Hospital::DepartmentType>& DepartmentIgnoresDoctorSpawinning() const {
        return departmentsIgnoresDocotorSpawinning;
    }
    const DoctorData* GetDoctorData(DoctorType doctorType) const;
    bool CanIgnoreDoctorSpawnning(Hospital::DepartmentType departmentType) const;

    static constexpr const char* AssetFileName = "doctors.json";
    static std::optional<DoctorDataContainer> LoadAsset(const std::string& assetsDir, const ::Management::Scriptable::DataProblems& problems = {});
    static std::optional<DoctorDataContainer> FromJson(const std::string& text, const ::Management::Scriptable::DataProblems& problems = {});
};

}  // namespace Management::Doctor
