#include "sim/ports/GameContext.h"

#include "data/DesignerData.h"

namespace Arch::Core {

const Management::Hospital::Scriptable::DepartmentUpgradeDataScriptable*
GameContext::DepartmentUpgradeScriptable() const {
    return designerData && designerData->departmentUpgradeScriptable
               ? &*designerData->departmentUpgradeScriptable
               : nullptr;
}
const Management::Hospital::Scriptable::HospitalJsonDataScriptable*
GameContext::HospitalJsonDataScriptable() const {
    return designerData && designerData->hospitalJsonDataScriptable
               ? &*designerData->hospitalJsonDataScriptable
               : nullptr;
}
const Management::UI::Admin::AdminDepartmentsScriptable* GameContext::AdminDepartmentScriptable()
    const {
    return designerData && designerData->adminDepartmentsScriptable
               ? &*designerData->adminDepartmentsScriptable
               : nullptr;
}
const Management::Prestige::PrestigeDataCollection* GameContext::PrestigeDataCollection() const {
    return designerData && designerData->prestigeDataCollection
               ? &*designerData->prestigeDataCollection
               : nullptr;
}
const Management::Scriptable::MegaUpgradeDataContainer* GameContext::MegaUpgradeDataContainer()
    const {
    return designerData && designerData->megaUpgradeDataContainer
               ? &*designerData->megaUpgradeDataContainer
               : nullptr;
}

}  // namespace Arch::Core
