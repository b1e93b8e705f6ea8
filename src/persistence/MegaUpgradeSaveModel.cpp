/*
 * Turns an upgrade type into the field that holds its level, by way of one table of member
 * pointers. UpdateLevel and GetLevel both pass the type through IndexOf, which refuses values
 * outside the table, and then reach the field through the table entry. The save code walks the
 * same table, so its order serves the lookups and its names serve the save layout.
 */
#include "persistence/MegaUpgradeSaveModel.h"

#include <cstdint>
#include <optional>

namespace Management::SaveLoad {
namespace {

// Gives the table position of a type, or nullopt when it has none. With 26 entries, 0 to 25 are
// accepted, and -1 and 26 are refused.
std::optional<size_t> IndexOf(MegaUpgradeSaveModel::MegaUpgradeTypes type) {
    // Widened and signed, so that a negative value is caught by the first test instead of turning
    // into a huge index.
    const auto value = static_cast<int64_t>(type);
    if (value < 0 || value >= static_cast<int64_t>(MegaUpgradeSaveModel::LevelFields().size()))
        return std::nullopt;
    return static_cast<size_t>(value);
}

}  // namespace

const std::array<MegaUpgradeSaveModel::LevelField, 26>& MegaUpgradeSaveModel::LevelFields() {
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // order must follow the enum values: swapping two rows would make upgrades raise each other's
    // level. A row left out without lowering 26 would leave a null member pointer at the end.
    static const std::array<LevelField, 26> fields{{
        {&MegaUpgradeSaveModel::compulsivePatientsLevel, "compulsivePatientsLevel"},
        {&MegaUpgradeSaveModel::pharmacyRndLevel, "pharmacyRndLevel"},
        {&MegaUpgradeSaveModel::roboticAttendantsLevels, "roboticAttendantsLevels"},
        {&MegaUpgradeSaveModel::familyTreatmentPackage, "familyTreatmentPackage"},
        {&MegaUpgradeSaveModel::staffBenifitsLevels, "staffBenifitsLevels"},
        {&MegaUpgradeSaveModel::receptionBonusLevels, "receptionBonusLevels"},
        {&MegaUpgradeSaveModel::investorMarketingLevels, "investorMarketingLevels"},
        {&MegaUpgradeSaveModel::taxBenifitsLevels, "taxBenifitsLevels"},
        {&MegaUpgradeSaveModel::megaAdvertisingLevels, "megaAdvertisingLevels"},
        {&MegaUpgradeSaveModel::entRnD, "entRnD"},
        {&MegaUpgradeSaveModel::dentalRnD, "dentalRnD"},
        {&MegaUpgradeSaveModel::eyeDepartmentRnD, "eyeDepartmentRnD"},
        {&MegaUpgradeSaveModel::gynecologyRnD, "gynecologyRnD"},
        {&MegaUpgradeSaveModel::pediatricsRnD, "pediatricsRnD"},
        {&MegaUpgradeSaveModel::orthopedicRnD, "orthopedicRnD"},
        {&MegaUpgradeSaveModel::radiologyRnD, "radiologyRnD"},
        {&MegaUpgradeSaveModel::virologyRnD, "virologyRnD"},
        {&MegaUpgradeSaveModel::nursingRnD, "nursingRnD"},
        {&MegaUpgradeSaveModel::casualtyRnD, "casualtyRnD"},
        {&MegaUpgradeSaveModel::surgeryRnD, "surgeryRnD"},
        {&MegaUpgradeSaveModel::bloodBankRnD, "bloodBankRnD"},
        {&MegaUpgradeSaveModel::sanitisationRnD, "sanitisationRnD"},
        {&MegaUpgradeSaveModel::inpatientRnD, "inpatientRnD"},
        {&MegaUpgradeSaveModel::housekeepingRnD, "housekeepingRnD"},
        {&MegaUpgradeSaveModel::dietaryRnD, "dietaryRnD"},
        {&MegaUpgradeSaveModel::patientsOnBus, "patientsOnBus"},
    }};
    return fields;
}

void MegaUpgradeSaveModel::UpdateLevel(MegaUpgradeTypes upgradeType) {
    const auto index = IndexOf(upgradeType);
    if (!index) return;
    // The parentheses are needed because ++ binds tighter than ->* and would otherwise apply to
    // this.
    ++(this->*LevelFields()[*index].field);
}

int MegaUpgradeSaveModel::GetLevel(MegaUpgradeTypes upgradeType) const {
    const auto index = IndexOf(upgradeType);
    if (!index) return -1;
    return this->*LevelFields()[*index].field;
}

}  // namespace Management::SaveLoad
