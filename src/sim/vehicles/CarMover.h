#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "data/CarMoverDataContainer.h"

namespace Management::Scriptable {
struct DesignerData;
}
namespace Arch::Core {
class GameContext;
}
namespace Management::Pathfind {
class SpawnPointToParkingPathFinder;
}

namespace Management::Car {

class CarBase;

// Moves its vehicle without physics: every frame it pushes the vehicle along its own facing and
// turns it smoothly towards the next point, so cars take corners in arcs. The last leg into a
// slot is slower and ends with a glide onto the slot; leaving, the car backs out with the same
// rule run in reverse. The queue outside the gate uses timed glides instead.
class CarMover : public Engine::Component {
  public:
    // What a drive reads every frame comes first, in the object's first cache line (after the
    // component's own fields), which the routine step fetches ahead of the drive's turn.
    CarBase* carBase = nullptr;
    int32_t moveTowardsIndex = 0;

  private:
    uint32_t pathVersion = 0;  // counts changes of the vehicle's points

  public:
    const CarMoverDataContainer* carMoverDataContainer = nullptr;
    Engine::Transform* destination = nullptr;  // the slot being driven to; none driving home
    bool isTakingReverse = false;
    bool isMoving = false;

    bool IsTakingReverse() const { return isTakingReverse; }
    bool IsMoving() const { return isMoving; }
    const std::vector<Engine::Vector3>& waypoints() const;
    const CarMoverDataContainer& Tuning() const;

    // Forward drive through the vehicle's points; onDestination runs once when it ends.
    Engine::Routine OnUpdate(std::function<void()> onDestination);
    // Backs out, keeping the rear pointed at the last point.
    Engine::Routine OnReverseUpdate(std::function<void()> onDestination);
    // Glides to a queue place; carReachedCallback (if any) runs when the glide completes.
    void MoveTowardsParkingQueue(const Engine::Vector3& position, float reachDuration,
                                 std::function<void()> carReachedCallback);
    // Kills any glide of the vehicle (its completion call is dropped).
    void KillTweens();
    // Finishes any glide at once, running its completion call.
    void CompleteTweens();
    void ResetVars() { isMoving = false; }
    // The vehicle's points changed: a running drive looks them up again.
    void OnPathChanged() { ++pathVersion; }
    void Initilize(CarBase* _carBase) { carBase = _carBase; }
    // The roads whose gate moves this car follows while it is enabled (its game's); none: no gate.
    void FollowGatesOf(Pathfind::SpawnPointToParkingPathFinder* roads);
    // Takes the tuning document the vehicle's data names from the loaded designer data (kept
    // as a copy: a pooled vehicle may outlive the scene that loaded it). Tuning set directly
    // stays.
    void UseDesignerData(const Arch::Core::GameContext& context);

    void OnEntryGatePositionUpdated(const Engine::Vector3& oldPosition,
                                    const Engine::Vector3& newPosition);
    void OnExitGatePositionUpdtaed(const Engine::Vector3& oldPosition,
                                   const Engine::Vector3& newPosition);

    void LoadFields(const nlohmann::json& fields) override;

    // Whether a vehicle facing `facing` already points along `to`, so closely that turning
    // towards `to` would leave its rotation as it is (up to rounding).
    static bool FacesAlong(const Engine::Vector3& facing, const Engine::Vector3& to) {
        // The sine of the angle between them, squared, against that of the largest angle a
        // turn may skip.
        constexpr float kSkippedAngle = 1e-6f;  // radians
        const float toSq = to.SqrMagnitude();
        if (!(toSq > 1e-12f) || Engine::Vector3::Dot(facing, to) <= 0) return false;
        return Engine::Vector3::Cross(facing, to).SqrMagnitude() <=
               kSkippedAngle * kSkippedAngle * toSq * facing.SqrMagnitude();
    }

    // Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float RoundHalfToEven(float v);

    // Cars heading for the lot keep this far (centre to centre) behind one another.
    static constexpr float kEntryGap = 3.0f;
    // A car that has given way this long drives on regardless for a second, so no car can
    // wait for ever.
    static constexpr float kLongestGiveWay = 6.0f;
    // Whether a car at `pos` facing `facing` must wait for a car at `other` facing
    // `otherFacing`: the other is within the gap and ahead of it, and when each is ahead of
    // the other (meeting at the turn into the lot), the one that set off later waits.
    static bool GivesWayTo(const Engine::Vector3& pos, const Engine::Vector3& facing,
                           uint64_t order, const Engine::Vector3& other,
                           const Engine::Vector3& otherFacing, uint64_t otherOrder);
    // How long the current drive has been held back in a row, in seconds.
    float HeldFor() const { return heldFor; }

  protected:
    std::string carMoverAsset;
    std::optional<CarMoverDataContainer> designerTuning;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // What a forward drive keeps from one frame to the next.
    struct ForwardDrive {
        float moveSpeed = 0, turnSpeed = 0, distanceCheck = 0;
        bool updateLastIndex = false;  // on the last leg into the slot
        bool finalIndex = false;       // all points passed
        bool isReached = false;
        // The point steered at and the number of points, as read for `seenIndex` of the
        // `seenPath`th list of points: a frame on the way reads neither the vehicle nor its
        // list.
        Engine::Vector3 target;
        int32_t count = 0;
        int32_t seenIndex = -1;
        uint32_t seenPath = 0;
        // The facing worked out from `facedRotation` (the exact bits of the vehicle's rotation
        // last frame): on a straight the rotation stays as it is, and so does its facing.
        Engine::Quaternion facedRotation;
        Engine::Vector3 facing;
        bool faced = false;  // nothing worked out yet
    };
    ForwardDrive StartForward() const;
    void StepForward(ForwardDrive& drive);
    bool StepReverse(const CarMoverDataContainer& tuning, Engine::Transform& t);
    void FollowGate(const Engine::Vector3& oldPosition, const Engine::Vector3& newPosition);
    // Whether another car heading for the lot is close ahead (only cars heading for the lot
    // wait, and only for one another).
    bool MustGiveWay() const;

    // When the current forward drive started, among the drives of its fleet (0: a car of no
    // fleet, which gives way to none).
    uint64_t driveOrder = 0;
    float heldFor = 0;
    float driveOnFor = 0;  // after the longest hold: drives on without giving way this long

    Pathfind::SpawnPointToParkingPathFinder* gateRoads = nullptr;
    Engine::EventFollower<Engine::Vector3, Engine::Vector3> entryGateMoves, exitGateMoves;
};

}  // namespace Management::Car
