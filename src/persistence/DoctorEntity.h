#pragma once
#include <string>

namespace Management::SaveLoad {

// Per-doctor saved record. It carries nothing yet; the saved game keeps one per hired doctor so
// that fields added later have a place to live.
class DoctorEntity {
  public:
    std::string ToJsonFormat() const { return ""; }
    friend bool operator==(const DoctorEntity&, const DoctorEntity&) = default;
};

}  // namespace Management::SaveLoad
