#pragma once
#include <optional>

#include "core/iManagerBase.h"
#include "data/ParkingJsonModel.h"
#include "platform/Component.h"

namespace Management::Parking {

// The parking lot's manager. It reads the parking table when the level is set; the lot itself
// (slots, stages, underground) grows from here with the roads and parking.
class ParkingManager : public Engine::Component, public Arch::Core::iManagerBase {
public:
    void Initilize(Arch::Core::StateController* _stateController) override;
    void OnStateChange(Arch::Core::StateController* _stateController) override;
    void LoadGameData() override;
    // Places the parked cars of a restored game; none while the lot has no slots.
    void ExamineAndLoadGame(Arch::Core::StateController* _stateController);
    const std::optional<Hospital::Json::ParkingJsonModel>& ParkingJson() const { return parkingJson; }

private:
    Arch::Core::StateController* stateController = nullptr;
    std::optional<Hospital::Json::ParkingJsonModel> parkingJson;
};

}  // namespace Management::Parking
