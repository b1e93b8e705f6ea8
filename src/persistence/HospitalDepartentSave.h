/*
 * Holds the saved progress of one department as plain counters. The setters store or add what they
 * are given without a range check, so limits are up to the caller. Fields without a public setter,
 * such as the treated patients and the waiting seats, are changed by the friend classes, which
 * write the members directly.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "base/LargeNumber.h"
#include "types/DepartmentType.h"
#include "persistence/DoctorEntity.h"
#include "persistence/SaveCodec.h"

namespace Management::SaveLoad {

// Only declared here, because the header that defines it includes this one.
class HospitalDepartmentSaveModel;

// Saved state of one unlocked department (treatment or payment department alike).
class HospitalDepartentSave {
  public:
    // A record cannot exist without its type, and explicit keeps a bare department type from
    // silently turning into a record.
    explicit HospitalDepartentSave(::Management::Hospital::DepartmentType departmentType)
        : departmentType(departmentType) {}

    ::Management::Hospital::DepartmentType DepartmentType() const { return departmentType; }
    // The save model's ContainsKey goes by the presence of a record and does not look at this
    // flag.
    bool IsDepartmentUnlocked() const { return isDepartmentUnlocked; }
    int32_t CurrLevel() const { return currLevel; }
    int32_t StaffCount() const { return staffCount; }
    int32_t PatientTreated() const { return patientTreated; }
    int32_t SalaryIncreaseIndexCount() const { return salaryIncreaseIndexCount; }
    int32_t UnlockedWaitingSeats() const { return unlockedWaitingSeats; }
    // Per-doctor records restored at load; the game itself adds none.
    const std::vector<DoctorEntity>& DoctorEntityList() const { return doctorEntityList; }
    std::vector<DoctorEntity>& DoctorEntityList() { return doctorEntityList; }
    const LargeNumber& TotalInvestment() const { return totalInvestment; }
    // Every saved department shows its outside chair, whatever the stored flag says.
    bool IsWaitingChairUnlocked() const { return true; }

    void SetCurrLevel(int level) { currLevel = level; }
    // Adds a difference, where SetCurrLevel replaces the value: level 3 updated by -1 becomes 2.
    void UpdateCurrLevel(int updateBy) { currLevel += updateBy; }
    void SetStaffCount(int count) { staffCount = count; }
    void SetSalaryIndex(int index) { salaryIncreaseIndexCount = index; }
    void IncreaseSalaryIndex() { ++salaryIncreaseIndexCount; }
    void SetTotalInvestment(const LargeNumber& value) { totalInvestment = value; }
    void AddIntoTotalInvestment(const LargeNumber& value) { totalInvestment += value; }
    // Changes only the stored flag; the getter answers true either way.
    void UnlockWaitingChair() { isWaitingChairUnlocked = true; }

  private:
    friend struct Arch::Save::SaveFieldAccess;
    friend class HospitalDepartmentSaveModel;
    ::Management::Hospital::DepartmentType departmentType;
    // The constructor sets only the type, so these initial values are the state of a newly
    // unlocked department: level 1, one staff member, one seat and nobody treated.
    bool isDepartmentUnlocked = true;
    int32_t currLevel = 1;
    int32_t staffCount = 1;
    int32_t patientTreated = 0;
    int32_t salaryIncreaseIndexCount = 0;
    int32_t unlockedWaitingSeats = 1;
    std::vector<DoctorEntity> doctorEntityList;
    LargeNumber totalInvestment;
    bool isWaitingChairUnlocked = true;
};

}  // namespace Management::SaveLoad
