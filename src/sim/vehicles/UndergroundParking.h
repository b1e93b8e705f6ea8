#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace Management::Parking {

class ParkingManager;
class ParkingSlot;

// The last stage of the lot: one entrance slot plus counters. A car sent here drives to the
// entrance, lets its patients out and leaves the scene; when its patient comes back a car is
// produced at the entrance and driven home.
class UndergroundParking : public Engine::Component {
  public:
    Engine::Transform* parkingEntryGate = nullptr;
    Engine::Transform* parkingExitGate = nullptr;
    Parking::ParkingSlot* parkingSlot = nullptr;
    ParkingManager* parkingManager = nullptr;
    int32_t carCount = 0;                       // places taken, from assignment until leaving
    int32_t carCountCurrentlyInTheParking = 0;  // cars arrived and not yet left
    int32_t slotCount = 0;                      // places unlocked

    Parking::ParkingSlot* ParkingSlot() const { return parkingSlot; }
    int32_t CarCount() const { return carCount; }
    int32_t CarCountCurrentlyInTheParking() const { return carCountCurrentlyInTheParking; }
    int32_t SlotCount() const { return slotCount; }
    bool IsParkingUnlocked() const;

    void UnlockTheParking(int count, bool isLoadGame = false);
    // Adds places, capped at the parking table's maximum.
    void UnlockNewSlots(int count);
    bool IsParkingSlotEmpty() const { return carCount < slotCount; }
    int GetFreeParkingSlotsCount() const { return slotCount - carCount; }
    bool IsMaxSlotsUnlocked() const;
    void AddCar() { ++carCount; }
    void IncreaseParkingCarCount() { ++carCountCurrentlyInTheParking; }
    void CbOnCarGoingBackHome();
    Engine::Vector3 GetParkingEntryGate() const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    int MaxSlots() const;

    std::string entryGatePath, exitGatePath, slotPath, managerPath;
    Engine::EventToken goingHomeToken = 0;
};

}  // namespace Management::Parking
