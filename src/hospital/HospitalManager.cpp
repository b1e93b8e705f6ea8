#include "hospital/HospitalManager.h"

namespace Management::Hospital {

LargeNumber HospitalManager::GetIncomeOfAllActiveDepartments() const {
    // No department is built into the scene yet, so there is nothing to sum.
    return LargeNumber();
}

}  // namespace Management::Hospital
