#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace Management::Parking {

class ParkingSlotHandler;

// A screen label that follows the number of unlocked places of one lot (`parkingSlotHandler`,
// an object path in the scene data).
class ParkingSlotCountUIUpdater : public Engine::Component {
  public:
    std::string txtParkingSlot;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::string handlerPath;
    ParkingSlotHandler* handler = nullptr;
    Engine::EventToken countToken = 0;
};

}  // namespace Management::Parking
