#pragma once
#include <deque>

#include "base/LargeNumber.h"
#include "types/DepartmentType.h"
#include "persistence/HospitalDepartentSave.h"
#include "persistence/SaveCodec.h"

namespace Management::SaveLoad {

// One record per unlocked department, in unlocking order, looked up by type. A deque keeps the
// records handed out by GetData valid while further departments are unlocked.
class HospitalDepartmentSaveModel {
  public:
    using DepartmentType = ::Management::Hospital::DepartmentType;
    using DepartmentList = std::deque<HospitalDepartentSave>;

    const DepartmentList& HospitalDepartmentData() const { return hospitalDepartmentData; }
    DepartmentList& HospitalDepartmentData() { return hospitalDepartmentData; }

    bool ContainsKey(DepartmentType key) const { return GetData(key) != nullptr; }
    // The first record of that type, or none.
    HospitalDepartentSave* GetData(DepartmentType _departmentType);
    const HospitalDepartentSave* GetData(DepartmentType _departmentType) const;
    void UnlockDepartment(DepartmentType dType);
    void UpdateStaff(DepartmentType departmentType, int updateStaffCount);
    void UpdateWaitingSeats(DepartmentType departmentType, int updateWaitingSeat);
    void UpdatePatientTreatment(DepartmentType departmentType, int updateBy);
    void UnlockWaitingChair(DepartmentType departmentType);
    int GetTotalStaffCount(DepartmentType departmentType) const;
    // A saved department always has its outside chair; one without a record has none.
    bool IsWaitingChairUnlocked(DepartmentType departmentType) const {
        return ContainsKey(departmentType);
    }
    // For a department without a record these log an error and change or report nothing (0).
    void UpdateTotalInvestment(DepartmentType departmentType, const LargeNumber& value);
    int GetSalaryIndex(DepartmentType departmentType) const;
    void ClearData() { hospitalDepartmentData.clear(); }

  private:
    friend struct Arch::Save::SaveFieldAccess;
    template <class Fn>
    void ForEachOfType(DepartmentType type, Fn fn) {
        for (auto& record : hospitalDepartmentData)
            if (record.departmentType == type) fn(record);
    }
    DepartmentList hospitalDepartmentData;
};

}  // namespace Management::SaveLoad
