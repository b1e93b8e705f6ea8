#pragma once
#include <optional>
#include <string>

#include "data/DataProblems.h"

namespace Management::Car {

// Shared tuning of the car movers (designer data asset). Every check distance must exceed the
// distance a car covers in one frame, or a point can be overshot and circled.
struct CarMoverDataContainer {
    float moveSpeed = 1;                     // forward and reverse speed, units per second
    float turnSpeed = 1;                     // steering: interpolation factor per second
    float carParkingSpeed = 1;               // last leg into a slot, and the final glide rate
    float carParkingTurnSpeed = 1;           // steering on the last leg
    float cornorDistanceCheck = 1;           // a point counts as passed driving forward
    float cornorDistanceCheckInReverse = 1;  // the same while reversing
    float lastPositionCheck = 1;             // the slot's own point counts as passed
    float parkingSlotDistanceCheck = 1;      // distance to the slot at which the car has parked

    float MoveSpeed() const { return moveSpeed; }
    float TurnSpeed() const { return turnSpeed; }
    float CarParkingSpeed() const { return carParkingSpeed; }
    float CarParkingTurnSpeed() const { return carParkingTurnSpeed; }
    float CornotDistanceCheck() const { return cornorDistanceCheck; }
    float CornorDistanceCheckInReverse() const { return cornorDistanceCheckInReverse; }
    float LastPositionCheck() const { return lastPositionCheck; }
    float ParkingSlotDistanceCheck() const { return parkingSlotDistanceCheck; }

    // Reads data/<fileName>; none (and an error line) when it is missing or malformed.
    static std::optional<CarMoverDataContainer> LoadAsset(const std::string& assetsDir,
                                                          const std::string& fileName, const ::Management::Scriptable::DataProblems& problems = {});
    static constexpr const char* AssetFileName = "car_mover.json";
};

}  // namespace Management::Car
