#pragma once
#include <vector>

#include "sim/vehicles/Revealer.h"

namespace Management::Hospital {
class Department;
}

namespace Management::Hospital::Revealer {

// Shows or hides its object by whether one department is unlocked ("DENTIST=TRUE").
class ConditionalRevealer : public Revealer {
  public:
    void AnalyzeConditionAndUpdateResult(const std::vector<Department*>& departments);
};

}  // namespace Management::Hospital::Revealer
