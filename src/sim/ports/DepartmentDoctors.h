#pragma once
#include "types/TypesFwd.h"

namespace Management::Hospital {

// The doctor who works in a department, and the department a doctor works in (NONE, with an
// error line, for one that has none).
Doctor::DoctorType WhichDoctor(DepartmentType departmentType);
DepartmentType WhichDepartment(Doctor::DoctorType doctorType);

}  // namespace Management::Hospital
