#pragma once

namespace Management::Hospital::Core {

// Working staff: doctors and cashiers.
class IHospitalStaffEntity {
  public:
    virtual ~IHospitalStaffEntity() = default;
    virtual float GetWorkTime(bool considerBooster) = 0;  // seconds
};

}  // namespace Management::Hospital::Core
