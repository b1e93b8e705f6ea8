#pragma once
#include <optional>
#include <string>
#include <vector>

#include "types/PatientType.h"

namespace Management::Patient {

// The patient templates (prefab names) of one patient kind.
class PatientDataHolder {
  public:
    PatientType patientType = PatientType::HUMAN;
    std::vector<std::string> patients;

    // A uniformly random template; none when there is none.
    std::optional<std::string> GetRandomPatient() const;
};

}  // namespace Management::Patient
