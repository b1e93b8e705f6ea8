#include "data/DesignerData.h"

namespace Management::Scriptable {

DesignerData DesignerData::Load(const std::string& assetsDir, const DataProblems& problems) {
    DesignerData data;
    data.departmentUpgradeScriptable =
        Management::Hospital::Scriptable::DepartmentUpgradeDataScriptable::LoadAsset(assetsDir,
                                                                                     problems);
    data.hospitalJsonDataScriptable =
        Management::Hospital::Scriptable::HospitalJsonDataScriptable::LoadAsset(assetsDir,
                                                                                problems);
    data.adminDepartmentsScriptable =
        Management::UI::Admin::AdminDepartmentsScriptable::LoadAsset(assetsDir, problems);
    return data;
}

}  // namespace Management::Scriptable
