#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Management::Car {
class CarBase;
}

namespace Management::Parking {

class ParkingUnit;

// One place of the lot: a marker that holds at most one car, from the moment the car is sent
// there until it has reversed out.
class ParkingSlot : public Engine::Component {
  public:
    Engine::Transform* actorSpawnPoint = nullptr;  // where its patients appear and return to
    Car::CarBase* carBase = nullptr;
    bool isUnlocked = false;
    bool isUndergroundParkingSlot = false;

    Engine::Transform* ActorSpawnPoint() const { return actorSpawnPoint; }
    Car::CarBase* CarBase() const { return carBase; }
    void SetCarBase(Car::CarBase* car) { carBase = car; }
    bool IsUndergroundParkingSlot() const { return isUndergroundParkingSlot; }
    ParkingUnit* Unit() const { return unit; }
    void SetUnit(ParkingUnit* owner) { unit = owner; }

    void UnlockSlot() { isUnlocked = true; }
    bool IsSlotFreeForParking() const { return isUnlocked && !carBase; }
    bool IsCarReachedParkedOnTheSlot() const;
    // The lane point level with the gate, the lane point level with the slot and (unless going
    // home) the slot itself; every lane point takes the car's height.
    std::vector<Engine::Vector3> GetDirectionPointTowardsThisSlot(
        const Engine::Vector3& entryGatePos, const Engine::Vector3& carPosition,
        bool isGoingBackHome) const;
    std::vector<Engine::Vector3> GetDirectionTowodsSlot(float carYPos,
                                                        const Engine::Vector3& gatePos,
                                                        float parkingSlotOffset,
                                                        bool isGoingBackHome) const;
    // The lane-entry point and that point moved back along +z; none underground.
    std::vector<Engine::Vector3> ReverseingPositionToGetOut(float backwardPosition) const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void OnEnable() override;

  private:
    std::string actorSpawnPointPath;
    ParkingUnit* unit = nullptr;
};

}  // namespace Management::Parking
