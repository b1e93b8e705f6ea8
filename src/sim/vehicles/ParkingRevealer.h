#pragma once
#include "sim/vehicles/Revealer.h"
#include "types/ParkingRevealIndex.h"

namespace Management::Hospital::Revealer {

// Shows or hides its object when a parking stage opens ("PARKING_2=TRUE|PARKING_3=TRUE").
class ParkingRevealer : public Revealer {
  public:
    void Reveal(Parking::ParkingRevealIndex parkingRevealIndex);
    static bool AnalyzeSingleLineCondition(const std::string& line,
                                           Parking::ParkingRevealIndex parkingRevealIndex);
};

}  // namespace Management::Hospital::Revealer
