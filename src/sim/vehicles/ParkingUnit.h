#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "types/ParkingRevealIndex.h"
#include "sim/vehicles/UnlockSlotsForParking.h"

namespace Management::Parking {

class ParkingSlot;

// A row block of the lot: slots on either side of one driving lane. Slots in the first half of
// the list use the left lane point, the others the right one.
class ParkingUnit : public Engine::Component {
  public:
    std::vector<ParkingSlot*> parkingSlots;
    std::vector<UnlockSlotsForParking> unlockSlotsForParking;
    Engine::Transform* lhsSlotEntryPoint = nullptr;
    Engine::Transform* rhsSlotEntryPoint = nullptr;
    // Objects whose parking revealers show or hide parts of this unit by stage.
    std::vector<Engine::GameObject*> parkingRevealers;

    const std::vector<ParkingSlot*>& ParkingSlots() const { return parkingSlots; }

    // Collects the slots under the unit, in scene order.
    void Initilize();
    void RevealParking(ParkingRevealIndex index);
    // Unlocks the first `slotsCount` slots that are still locked (fewer if the list runs out).
    void UnlockParkingSlots(int slotsCount);
    bool IsParkingSlotEmpty() const;
    int GetCountOfUnlocledSlots() const;
    int GetCountOfCarHoldingSlots() const;
    // The first unlocked slot without a car, or none.
    ParkingSlot* GetFreeSlot() const;
    std::vector<Engine::Vector3> GetDirectionPoints(const ParkingSlot* slot,
                                                    const Engine::Vector3& gatePos, float carYPos,
                                                    bool isGoingBackHome) const;
    // (x of the slot's lane point, the slot's y, the slot's z).
    Engine::Vector3 GetSlotEntryOffsetPosition(const ParkingSlot* slot) const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    std::string lhsPath, rhsPath;
    std::vector<std::string> revealerPaths;
};

}  // namespace Management::Parking
