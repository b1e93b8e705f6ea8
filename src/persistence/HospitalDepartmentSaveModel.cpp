/*
 * Finds and changes the department records of a save. Lookups take the first record of a type,
 * while the staff, seat, patient and chair updates run over every record of that type. A
 * department must be unlocked before it is updated: without a record those updates silently do
 * nothing, and only the investment and salary calls log an error.
 */
#include "persistence/HospitalDepartmentSaveModel.h"

#include <string>

#include "base/EnumNames.h"
#include "platform/Log.h"

namespace Management::SaveLoad {
namespace {

// The operation is the name of the calling method, so the log shows which call found no record.
void LogMissingRecord(const char* operation, Hospital::DepartmentType type) {
    Engine::Log::Error(std::string("Game Error!! ") + operation +
                       ": no saved data for department " + Engine::EnumName(type));
}

}  // namespace

// Scans from the oldest record on. The pointer leads into the deque, so it must not be used after
// ClearData.
HospitalDepartentSave* HospitalDepartmentSaveModel::GetData(DepartmentType _departmentType) {
    for (auto& record : hospitalDepartmentData)
        if (record.departmentType == _departmentType) return &record;
    return nullptr;
}

const HospitalDepartentSave* HospitalDepartmentSaveModel::GetData(
    DepartmentType _departmentType) const {
    for (const auto& record : hospitalDepartmentData)
        if (record.departmentType == _departmentType) return &record;
    return nullptr;
}

// Unlocking twice keeps the existing progress. A second record would stay hidden behind the first
// in GetData, yet still receive the updates made through ForEachOfType.
void HospitalDepartmentSaveModel::UnlockDepartment(DepartmentType dType) {
    if (ContainsKey(dType)) return;
    hospitalDepartmentData.emplace_back(dType);
}

// The count is a difference, not a new total: 3 staff updated by -1 leaves 2. Nothing stops it
// from going below zero.
void HospitalDepartmentSaveModel::UpdateStaff(DepartmentType departmentType, int updateStaffCount) {
    ForEachOfType(departmentType, [&](auto& r) { r.staffCount += updateStaffCount; });
}

void HospitalDepartmentSaveModel::UpdateWaitingSeats(DepartmentType departmentType,
                                                     int updateWaitingSeat) {
    ForEachOfType(departmentType, [&](auto& r) { r.unlockedWaitingSeats += updateWaitingSeat; });
}

void HospitalDepartmentSaveModel::UpdatePatientTreatment(DepartmentType departmentType,
                                                         int updateBy) {
    ForEachOfType(departmentType, [&](auto& r) { r.patientTreated += updateBy; });
}

void HospitalDepartmentSaveModel::UnlockWaitingChair(DepartmentType departmentType) {
    ForEachOfType(departmentType, [](auto& r) { r.UnlockWaitingChair(); });
}

// A department without a record counts as 0 staff and, unlike in GetSalaryIndex, this is not
// logged.
int HospitalDepartmentSaveModel::GetTotalStaffCount(DepartmentType departmentType) const {
    const auto* record = GetData(departmentType);
    return record ? record->staffCount : 0;
}

// Adds to the sum of the first matching record only, unlike the updates above.
void HospitalDepartmentSaveModel::UpdateTotalInvestment(DepartmentType departmentType,
                                                        const LargeNumber& value) {
    auto* record = GetData(departmentType);
    if (!record) {
        LogMissingRecord("UpdateTotalInvestment", departmentType);
        return;
    }
    record->AddIntoTotalInvestment(value);
}

int HospitalDepartmentSaveModel::GetSalaryIndex(DepartmentType departmentType) const {
    const auto* record = GetData(departmentType);
    if (!record) {
        LogMissingRecord("GetSalaryIndex", departmentType);
        // A new department also has index 0, so only the log line tells the two cases apart.
        return 0;
    }
    return record->salaryIncreaseIndexCount;
}

}  // namespace Management::SaveLoad
