#pragma once
#include <optional>
#include <string>

#include "data/AdminDepartmentsScriptable.h"
#include "data/DataProblems.h"
#include "data/DepartmentUpgradeDataScriptable.h"
#include "data/HospitalJsonDataScriptable.h"

namespace Management::Scriptable {

// The three designer data assets of the hospital's money tables, loaded together from an
// assets folder, so that the game and the data check read them the same way.
struct DesignerData {
    std::optional<Management::Hospital::Scriptable::DepartmentUpgradeDataScriptable>
        departmentUpgradeScriptable;
    std::optional<Management::Hospital::Scriptable::HospitalJsonDataScriptable>
        hospitalJsonDataScriptable;
    std::optional<Management::UI::Admin::AdminDepartmentsScriptable> adminDepartmentsScriptable;

    // Every problem found while loading is reported; an asset that cannot be read stays none.
    static DesignerData Load(const std::string& assetsDir, const DataProblems& problems = {});

    bool IsComplete() const {
        return departmentUpgradeScriptable && hospitalJsonDataScriptable &&
               adminDepartmentsScriptable;
    }
};

}  // namespace Management::Scriptable
