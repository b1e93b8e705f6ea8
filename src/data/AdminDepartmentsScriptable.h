#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/DataProblems.h"
#include "data/DepartmentDataUIBase.h"
#include "data/DepartmentsDataForUI.h"
#include "types/DepartmentType.h"

namespace Management::UI::Admin {

// The hospital admin's catalogue: the buyable departments in offer order, the titles and icons
// of reception and pharmacy, and a few shared icons.
class AdminDepartmentsScriptable {
  public:
    std::vector<DepartmentsDataForUI> departmentDataList;
    std::vector<DepartmentDataUIBase> generalDepartmentList;
    std::string parkingSprite;
    std::string adminDepartmentSprite;
    std::string coinIcon;
    std::string gemIcon;

    static constexpr const char* AssetFileName = "admin_departments.json";

    // Reads data/admin_departments.json. Entries with an unknown department type are reported
    // and left out; a buyValue or prerequisite that does not parse is reported and the entry
    // kept (it can then never be bought). None when the file is missing or malformed.
    static std::optional<AdminDepartmentsScriptable> LoadAsset(
        const std::string& assetsDir, const Management::Scriptable::DataProblems& problems = {});

    const std::vector<DepartmentsDataForUI>& DepartmentDataList() const {
        return departmentDataList;
    }
    const std::string& ParkingSprite() const { return parkingSprite; }
    const std::string& AdminDepartmentSprite() const { return adminDepartmentSprite; }
    const std::string& CoinIcon() const { return coinIcon; }
    const std::string& GemIcon() const { return gemIcon; }

    // The first catalogue entry of that department, or none.
    const DepartmentsDataForUI* GetInfo(Management::Hospital::DepartmentType departmentType) const;
    // Its position in the catalogue, -1 when absent.
    int GetIndexOf(Management::Hospital::DepartmentType departmentType) const;
    // The first general entry (reception, pharmacy) of that department, or none.
    const DepartmentDataUIBase* GetGeneralDepartmentInfo(
        Management::Hospital::DepartmentType departmentType) const;
};

}  // namespace Management::UI::Admin
