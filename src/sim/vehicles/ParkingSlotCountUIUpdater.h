#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace Management::Parking {

// A screen label that follows the number of unlocked parking places.
class ParkingSlotCountUIUpdater : public Engine::Component {
  public:
    std::string txtParkingSlot;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Engine::EventToken countToken = 0;
};

}  // namespace Management::Parking
