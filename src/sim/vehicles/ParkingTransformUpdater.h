#pragma once
#include <vector>

#include "platform/Component.h"
#include "sim/vehicles/ParkingBaseScaler.h"

namespace Management::Parking {

// Stretches or moves a part of the lot (its base, a kerb) along x as the lot grows.
class ParkingTransformUpdater : public Engine::Component {
  public:
    bool isActive = true;
    std::vector<ParkingBaseScaler> parkingBaseArr;

    // Applies the first entry of the stage: local x position or local x scale.
    void UpdateTransform(ParkingRevealIndex index);

    void LoadFields(const nlohmann::json& fields) override;
};

}  // namespace Management::Parking
