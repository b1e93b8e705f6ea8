#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "base/EnumNames.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "sim/vehicles/ParkingArea.h"

namespace Arch::Core {
class GameContext;
}
namespace Management {
class PatientArrivals;
}
namespace Management::Parking {
class ParkingSlot;
}

namespace Management::Car {

class CarMover;

// A reusable road vehicle driven through a small state machine: spawned, drives to its slot (or
// waits in the queue outside the gate first), parks, lets its patients out, waits, reverses out,
// drives to an exit point and becomes inactive, ready for reuse from the pool.
class CarBase : public Engine::Component {
  public:
    enum class CarState : int32_t {
        INITLIZATION = 0,
        MOVING_TOWARDS_HOSPITAL_PARKING = 1,
        MOVING_TOWRDS_OUTSIDE_PARKING_QUEUE = 2,
        MOVING_BUS_TOWARDS_BUSSTAND = 3,
        STANDING_IN_QUEUE = 4,
        In_Parking = 5,
        SPAWN_PATIENT = 6,
        MOVING_TOWARDS_HOME = 7,
        INACTIVE = 8,
        FTUE_IN_PARKING = 9,
    };
    enum class SpawnPoint : int32_t {
        SPAWN_POINT_1 = 0,
        SPAWN_POINT_2 = 1,
        SPAWN_POINT_3 = 2,
        FTUE_SPAWN_POINT = 3,
        FTUE_SPAWN_POINT2 = 4,
    };

    Parking::ParkingSlot* ParkingSlot() const { return parkingSlot; }
    void SetParkingSlot(Parking::ParkingSlot* slot) { parkingSlot = slot; }
    SpawnPoint Spawn_Point() const { return spawnPoint; }
    void SetSpawn_Point(SpawnPoint p) { spawnPoint = p; }
    Parking::ParkingArea ParkingAreaType() const { return parkingAreaType; }
    bool IsParkedUnderground() const {
        return parkingAreaType == Parking::ParkingArea::UndergroundParkingCar;
    }
    const std::vector<Engine::Vector3>& MovePositions() const { return positions; }
    CarState Car_State() const { return carState; }
    CarMover* GetCarMover() const { return carMover; }
    Arch::Core::GameContext* GetStateController() const { return stateController; }
    int32_t PathIndex() const { return pathIndex; }

    virtual void Initilize(Arch::Core::GameContext* controller);
    virtual void PlugInStateController(Arch::Core::GameContext* controller);
    virtual void SpwanPatients() {}
    virtual void MoveCarToDestination(std::vector<Engine::Vector3> points);
    virtual void MoveTowardsParkingQueue(const Engine::Vector3& point);
    virtual void MoveCarToDestination();
    virtual void MoveBusToDestination();
    virtual void UpdateMovingPath(std::vector<Engine::Vector3> points);
    virtual void OnCarReachedDesignation();
    virtual void GofromTheHospital();
    virtual void OnReverseTaken();
    virtual void CalculatePositionsToGoBack() {}

    // Stores the state first, then runs its entry action; only a boolean is ever passed.
    void ChangeState(CarState state, std::optional<bool> data = std::nullopt);
    void SetCarIntoParking(bool isPreloadGame) { ChangeState(CarState::In_Parking, isPreloadGame); }
    void SetParkingInUnderground(bool isUnderground);
    void SetParkingArea(Parking::ParkingArea area);
    void AddMovablePositions(std::vector<Engine::Vector3> points) { SetPositions(std::move(points)); }
    void CbonParkingQueueReached() { ChangeState(CarState::STANDING_IN_QUEUE); }
    void RearrangeCarInAQueue(const Engine::Vector3& point);
    void CarReturnToExit() { ChangeState(CarState::MOVING_TOWARDS_HOME); }
    void PlaceCarAtParkingSlotPosition();
    bool IsInactive() const { return carState == CarState::INACTIVE; }
    void SetAsInactive();
    void SpawnFTUEPatient();
    // Extra patients (family members) to let out of this car.
    int MultiplePatientSpawnProbability() const;
    Engine::Routine SpawnMultiplePatients(int patientToSpawn, float spawnDelayInSec);

  private:
    void TuneMover();

  protected:
    void Awake() override;

    // Drives through `positions` (towards the slot, or with no destination, home).
    void MoveTowards(bool isReverse, bool isGoingTowardsParkingSlot,
                     std::function<void()> completeCallback);
    void TowardsHospital();
    void ResetVars();
    Engine::Transform* ActorSpawnPoint() const;
    // Where this vehicle's passengers go: the fleet's receiver; none outside a game.
    PatientArrivals* Arrivals() const;
    void RefreshParkingDisplay() const;
    // Every change of `positions` goes through these, so that the mover sees it.
    void SetPositions(std::vector<Engine::Vector3> points);
    void ClearPositions();

    Parking::ParkingSlot* parkingSlot = nullptr;
    SpawnPoint spawnPoint = SpawnPoint::SPAWN_POINT_1;
    Parking::ParkingArea parkingAreaType = Parking::ParkingArea::GroundedParkingCar;

  private:
    std::vector<Engine::Vector3> positions;

  protected:
    CarState carState = CarState::INITLIZATION;
    CarMover* carMover = nullptr;
    Arch::Core::GameContext* stateController = nullptr;
    int32_t pathIndex = 0;
};

}  // namespace Management::Car

#define WARDLY_CS(X) WARDLY_ENUM_ENTRY(Management::Car::CarBase::CarState, X)
WARDLY_ENUM_TABLE(Management::Car::CarBase::CarState, WARDLY_CS(INITLIZATION),
                  WARDLY_CS(MOVING_TOWARDS_HOSPITAL_PARKING),
                  WARDLY_CS(MOVING_TOWRDS_OUTSIDE_PARKING_QUEUE),
                  WARDLY_CS(MOVING_BUS_TOWARDS_BUSSTAND), WARDLY_CS(STANDING_IN_QUEUE),
                  WARDLY_CS(In_Parking), WARDLY_CS(SPAWN_PATIENT), WARDLY_CS(MOVING_TOWARDS_HOME),
                  WARDLY_CS(INACTIVE), WARDLY_CS(FTUE_IN_PARKING))
#undef WARDLY_CS
#define WARDLY_SP(X) WARDLY_ENUM_ENTRY(Management::Car::CarBase::SpawnPoint, X)
WARDLY_ENUM_TABLE(Management::Car::CarBase::SpawnPoint, WARDLY_SP(SPAWN_POINT_1),
                  WARDLY_SP(SPAWN_POINT_2), WARDLY_SP(SPAWN_POINT_3), WARDLY_SP(FTUE_SPAWN_POINT),
                  WARDLY_SP(FTUE_SPAWN_POINT2))
#undef WARDLY_SP
