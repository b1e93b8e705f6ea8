/*
 * Holds one integer level per mega upgrade and offers two ways to reach it: a named getter for
 * code that knows the upgrade, and UpdateLevel or GetLevel for code that has only the type value.
 * The second way goes through LevelFields, which ties each type value to a field and a saved name.
 * Both ways work on the same fields, so a raised level shows in the named getter at once. A new
 * upgrade needs a field, a getter, a table row and a larger array size.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "persistence/SaveCodec.h"
#include "types/MegaUpgradeTypes.h"

namespace Management::SaveLoad {

// Saved level of every mega upgrade. Levels only grow and survive travelling.
class MegaUpgradeSaveModel {
  public:
    using MegaUpgradeTypes = ::Management::Scriptable::MegaUpgradeTypes;

    // The named getters only read; outside the save code, levels are changed through UpdateLevel.
    // Their names do not always match the field's spelling, and the saved key follows the table,
    // not the getter.
    int32_t CompulsivePatientsLevel() const { return compulsivePatientsLevel; }
    int32_t PharmacyRnDLevel() const { return pharmacyRndLevel; }
    int32_t RoboticAttendantsLevels() const { return roboticAttendantsLevels; }
    int32_t FamilyTreatmentPackage() const { return familyTreatmentPackage; }
    int32_t StaffBenifitsLevels() const { return staffBenifitsLevels; }
    int32_t ReceptionBonusLevels() const { return receptionBonusLevels; }
    int32_t InvestorMarketingLevels() const { return investorMarketingLevels; }
    int32_t TaxBenifitsLevels() const { return taxBenifitsLevels; }
    int32_t MegaAdvertisingLevels() const { return megaAdvertisingLevels; }
    int32_t ENTRnD() const { return entRnD; }
    int32_t DentalRnD() const { return dentalRnD; }
    int32_t EyeDepartmentRnD() const { return eyeDepartmentRnD; }
    int32_t GynecologyRnD() const { return gynecologyRnD; }
    int32_t PediatricsRnD() const { return pediatricsRnD; }
    int32_t OrthopedicRnD() const { return orthopedicRnD; }
    int32_t RadiologyRnD() const { return radiologyRnD; }
    int32_t VirologyRnD() const { return virologyRnD; }
    int32_t NursingRnD() const { return nursingRnD; }
    int32_t CasualtyRnD() const { return casualtyRnD; }
    int32_t SurgeryRnD() const { return surgeryRnD; }
    int32_t BloodBankRnD() const { return bloodBankRnD; }
    int32_t SanitisationRnD() const { return sanitisationRnD; }
    int32_t InpatientRnD() const { return inpatientRnD; }
    int32_t HousekeepingRnD() const { return housekeepingRnD; }
    int32_t DietaryRnD() const { return dietaryRnD; }
    int32_t PatientsOnBus() const { return patientsOnBus; }

    // Adds one level to that upgrade; values outside the table are ignored.
    void UpdateLevel(MegaUpgradeTypes upgradeType);
    // The saved level of that upgrade; -1 for a value outside the table.
    int GetLevel(MegaUpgradeTypes upgradeType) const;

    // Field of each upgrade, indexed by its MegaUpgradeTypes value, with its saved name.
    struct LevelField {
        // A pointer to member names a field without naming an object, so one shared table serves
        // every instance, as in m.*level.field.
        int32_t MegaUpgradeSaveModel::*field;
        // Used as the key in the save. Changing its spelling, even to correct it, would leave the
        // level in existing saves unread.
        std::string_view name;
    };
    static const std::array<LevelField, 26>& LevelFields();

  private:
    // Lets the save code apply the member pointers and write loaded or limited levels straight
    // into the fields.
    friend struct Arch::Save::SaveFieldAccess;
    // Each level starts at 0, which is also what a level holds before a save is read over it.
    int32_t compulsivePatientsLevel = 0;
    int32_t pharmacyRndLevel = 0;
    int32_t roboticAttendantsLevels = 0;
    int32_t familyTreatmentPackage = 0;
    int32_t staffBenifitsLevels = 0;
    int32_t receptionBonusLevels = 0;
    int32_t investorMarketingLevels = 0;
    int32_t taxBenifitsLevels = 0;
    int32_t megaAdvertisingLevels = 0;
    int32_t entRnD = 0;
    int32_t dentalRnD = 0;
    int32_t eyeDepartmentRnD = 0;
    int32_t gynecologyRnD = 0;
    int32_t pediatricsRnD = 0;
    int32_t orthopedicRnD = 0;
    int32_t radiologyRnD = 0;
    int32_t virologyRnD = 0;
    int32_t nursingRnD = 0;
    int32_t casualtyRnD = 0;
    int32_t surgeryRnD = 0;
    int32_t bloodBankRnD = 0;
    int32_t sanitisationRnD = 0;
    int32_t inpatientRnD = 0;
    int32_t housekeepingRnD = 0;
    int32_t dietaryRnD = 0;
    int32_t patientsOnBus = 0;
};

}  // namespace Management::SaveLoad
