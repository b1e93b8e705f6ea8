/*
 * Maps departments to doctors and back by searching one shared table, so the two directions cannot
 * disagree. A value without a row is logged as an error and answered with NONE.
 */
#include "sim/ports/DepartmentDoctors.h"

#include <utility>

#include "base/EnumNames.h"
#include "platform/Log.h"
#include "types/DepartmentType.h"
#include "types/DoctorType.h"

namespace Management::Hospital {

using Doctor::DoctorType;

namespace {
// Each department and each doctor stands in one row only; both searches stop at the first match,
// so a second row for either would be ignored in that direction. Some pairs differ in name, such
// as RADIOLOGY with RADIOLOGY_SPECIALIST.
constexpr std::pair<DepartmentType, DoctorType> kDoctorOfDepartment[] = {
    {DepartmentType::ENT, DoctorType::ENT},
    {DepartmentType::DENTIST, DoctorType::DENTIST},
    {DepartmentType::SURGEON, DoctorType::SURGEON},
    {DepartmentType::GYNAECOLOGIST, DoctorType::GYNAECOLOGIST},
    {DepartmentType::PEDIATRICS, DoctorType::PEDIATRICS},
    {DepartmentType::EYE_SPECILIST, DoctorType::EYE_SPECILIST},
    {DepartmentType::ORTHOPEDICS, DoctorType::ORTHOPEDICS},
    {DepartmentType::NURSING, DoctorType::NURSING},
    {DepartmentType::STERILIZATION, DoctorType::STERILIZATION},
    {DepartmentType::IN_PATIENT, DoctorType::IN_PATIENT},
    {DepartmentType::RADIOLOGY, DoctorType::RADIOLOGY_SPECIALIST},
    {DepartmentType::HOUSE_KEEPING, DoctorType::HOUSE_KEEPING},
    {DepartmentType::BLOOD_BANK, DoctorType::BLOOD_BANK},
    {DepartmentType::VIROLOGY, DoctorType::VIROLOGY_SPECIALIST},
    {DepartmentType::CASUALTY, DoctorType::CASUALTY},
    {DepartmentType::DIETARY, DoctorType::DIETRY},
};
}  // namespace

// NONE has no row either, so asking for the doctor of NONE also writes the error line.
DoctorType WhichDoctor(DepartmentType departmentType) {
    for (auto& [d, doc] : kDoctorOfDepartment)
        if (d == departmentType) return doc;
    Engine::Log::Error("Doctor case not present in GameManager.WhichDoctor method: " +
                       Engine::EnumName(departmentType));
    return DoctorType::NONE;
}

// Reads the same rows from the doctor's side, so a new pair added to the table works here without
// further change.
DepartmentType WhichDepartment(DoctorType doctorType) {
    for (auto& [d, doc] : kDoctorOfDepartment)
        if (doc == doctorType) return d;
    Engine::Log::Error("Department case not set in WhichDepartment: " + Engine::EnumName(doctorType));
    return DepartmentType::NONE;
}

}  // namespace Management::Hospital
