#pragma once
#include <string>

#include "platform/Component.h"

namespace Management::Parking {

// The board at the lot's gate showing how many places are free.
class ParkingCountDisplayBoard : public Engine::Component {
  public:
    std::string txtParkingCount;  // the board's 3D text

    void UpdateCount(int emptySlotsCount);
};

}  // namespace Management::Parking
