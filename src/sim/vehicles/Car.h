#pragma once
#include "sim/vehicles/CarBase.h"

namespace Management::Car {

// An ordinary car: brings one patient (and sometimes family members) and waits in its slot
// until its patient returns.
class Car : public CarBase {
  public:
    void SpwanPatients() override;
    void OnCarReachedDesignation() override { CarBase::OnCarReachedDesignation(); }
    void OnReverseTaken() override;
    void CalculatePositionsToGoBack() override;
};

}  // namespace Management::Car
