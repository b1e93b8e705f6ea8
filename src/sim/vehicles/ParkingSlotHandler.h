#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "types/ParkingRevealIndex.h"

namespace Arch::Core {
class GameContext;
}

namespace Management::Parking {

class ParkingCountDisplayBoard;
class ParkingManager;
class ParkingSlot;
class ParkingTransformUpdater;
class ParkingUnit;
class UndergroundParking;

// Owns the lot's units: answers whether a place is free, hands out free slots, and grows the lot
// one stage per purchase until the underground parking opens, then by underground places.
class ParkingSlotHandler : public Engine::Component {
  public:
    std::vector<ParkingUnit*> parkingUnitList;
    std::vector<ParkingTransformUpdater*> parkingObjectScalerArr;
    Parking::UndergroundParking* undergroundParking = nullptr;
    ParkingSlot* busParkingSlot = nullptr;
    ParkingCountDisplayBoard* parkingCountDisplayBoard = nullptr;
    ParkingRevealIndex currParkingRvealIndex = ParkingRevealIndex::PARKING_1;
    Arch::Core::GameContext* refStateController = nullptr;

    // The number of this lot's unlocked places, raised whenever it changes.
    Engine::Event<int> CbOnParkingCountUpdate;

    Parking::UndergroundParking* UndergroundParking() const { return undergroundParking; }
    ParkingSlot* BusParkingSlot() const { return busParkingSlot; }
    ParkingRevealIndex CurrParkingRvealIndex() const { return currParkingRvealIndex; }

    void Initilize(Arch::Core::GameContext* controller);
    void OnStateChange(Arch::Core::GameContext* controller);
    void LoadGameData();

    // A free slot (ground slots first, then the underground entrance), or none.
    ParkingSlot* GetParkingSlot() const;
    bool IsParkingSlotEmpty() const;
    int GetCountOfUnlockedParkingSlots() const;
    // The occupied places: ground slots whose car has parked, and cars inside the underground.
    int GetCountOfEmptyParkingSlots() const;
    void UpdateParkingSlotDisplayCount();

    // One parking purchase.
    void UnlockNewParkingSlot(bool unlockNewUnit);
    bool UnlockGroundedParking();
    void UnlockParkingUnit();
    void SaveParkingUnitData();
    void SaveGameData() {}
    void OnGameFocused(bool) {}
    void ExamineAndLoadGame(Arch::Core::GameContext*) {}

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    ParkingManager* Manager() const;
    bool IsUndergroundOpen() const;

    std::vector<std::string> unitPaths, scalerPaths;
    std::string undergroundPath, busSlotPath, boardPath;
};

}  // namespace Management::Parking
