#include "sim/vehicles/CarMover.h"

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "sim/ports/GameContext.h"
#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "sim/ports/GameContext.h"
#include "sim/vehicles/VehicleFleet.h"
#include "sim/vehicles/CarBase.h"
#include "sim/vehicles/SpawnPointToParkingPathFinder.h"

namespace Management::Car {

using Engine::Quaternion;
using Engine::Vector3;

namespace {
const std::vector<Vector3> kNoPoints;
const CarMoverDataContainer kDefaultTuning;

// Bit for bit, so that -0 and +0 (which turn a facing into different zeros) count as different
// and a NaN as itself.
bool SameBits(const Quaternion& a, const Quaternion& b) {
    return std::memcmp(&a, &b, sizeof(Quaternion)) == 0;
}
}  // namespace

const std::vector<Vector3>& CarMover::waypoints() const {
    return carBase ? carBase->MovePositions() : kNoPoints;
}

const CarMoverDataContainer& CarMover::Tuning() const {
    return carMoverDataContainer ? *carMoverDataContainer : kDefaultTuning;
}

void CarMover::LoadFields(const nlohmann::json& fields) {
    carMoverAsset = Engine::SceneFields::String(fields, "carMoverDataContainer");
}

void CarMover::UseDesignerData(const Arch::Core::GameContext& context) {
    if (carMoverAsset.empty() || (carMoverDataContainer && !designerTuning)) return;
    const CarMoverDataContainer* tuning = context.CarMoverData(carMoverAsset);
    if (!tuning) return;
    designerTuning = *tuning;
    carMoverDataContainer = &*designerTuning;
}

Engine::Routine CarMover::OnUpdate(std::function<void()> onDestination) {
    isMoving = true;
    Arch::Core::GameContext* sc = carBase ? carBase->GetStateController() : nullptr;
    Car::VehicleFleet* fleet = sc ? sc->Fleet() : nullptr;
    driveOrder = fleet ? fleet->TakeDriveOrder() : 0;
    heldFor = driveOnFor = 0;
    ForwardDrive drive = StartForward();
    for (;;) {
        if (drive.isReached) {
            ResetVars();
            if (onDestination) onDestination();
            co_return;
        }
        if (!carBase) co_return;
        StepForward(drive);
        co_await Engine::Wait::NextFrame();
    }
}

CarMover::ForwardDrive CarMover::StartForward() const {
    // The speeds are copied because StepForward swaps in the parking values for the last leg.
    // seenIndex starts at -1, so a first step at index 0 or later reads the list.
    const CarMoverDataContainer& tuning = Tuning();
    ForwardDrive drive;
    drive.moveSpeed = tuning.moveSpeed;
    drive.turnSpeed = tuning.turnSpeed;
    drive.distanceCheck = tuning.cornorDistanceCheck;
    // With no points there is nothing to steer at: glide onto the slot, or end at once.
    drive.finalIndex = waypoints().empty();
    return drive;
}

// One frame of the forward drive. Only what lasts from frame to frame sits in `drive`: the
// routine's frame stays small, and everything worked out within the frame stays in registers.
void CarMover::StepForward(ForwardDrive& drive) {
    Engine::Transform& t = transform();
    // On the way to the lot a car keeps its distance from the car ahead; the glide onto the
    // slot at the end never waits.
    if (destination && !drive.finalIndex && driveOnFor <= 0 && MustGiveWay()) {
        heldFor += Engine::Time::deltaTime();
        // Held too long (cars waiting on one another in a ring): drive on for a moment.
        if (heldFor >= kLongestGiveWay) {
            heldFor = 0;
            driveOnFor = 1.0f;
        }
        return;
    }
    heldFor = 0;
    if (driveOnFor > 0) driveOnFor -= Engine::Time::deltaTime();
    if (drive.seenIndex != moveTowardsIndex || drive.seenPath != pathVersion) {
        const auto& points = carBase->MovePositions();
        drive.count = static_cast<int32_t>(points.size());
        drive.seenIndex = moveTowardsIndex;
        drive.seenPath = pathVersion;
        if (moveTowardsIndex >= 0 && moveTowardsIndex < drive.count)
            drive.target = points[moveTowardsIndex];
    }
    const int count = drive.count;
    const float dt = Engine::Time::deltaTime();
    Vector3 pos = t.position();
    Quaternion rot = t.rotation();
    if (!drive.faced || !SameBits(rot, drive.facedRotation)) {
        drive.faced = true;
        drive.facedRotation = rot;
        drive.facing = rot * Vector3::Forward();
    }
    const Vector3 facing = drive.facing;

    if (!drive.finalIndex)
        pos += facing * (dt * drive.moveSpeed);
    else if (destination)
        pos = Vector3::Lerp(pos, destination->position(), Engine::Clamp01(dt * drive.moveSpeed));

    bool turned = true;
    if (!drive.updateLastIndex && moveTowardsIndex < count) {
        const Vector3 to = drive.target - pos;
        // On a straight the car already faces its point: the turn would give back the facing
        // it has (to within rounding), so it is left as it is.
        if (FacesAlong(facing, to))
            turned = false;
        else
            rot = Quaternion::Slerp(rot, Quaternion::LookRotation(to), dt * drive.turnSpeed);
    } else if (destination) {
        rot = Quaternion::Slerp(rot, destination->rotation(), dt * drive.turnSpeed);
    }
    if (turned)
        t.SetPositionAndRotation(pos, rot);
    else
        t.SetPosition(pos);

    if (!drive.finalIndex) {
        // Steering at a point: pass it when close enough, and the next frame steers at the next.
        if (moveTowardsIndex < count &&
            Vector3::Distance(pos, drive.target) < drive.distanceCheck) {
            ++moveTowardsIndex;
            if (destination && !drive.updateLastIndex && moveTowardsIndex >= count - 1) {
                const CarMoverDataContainer& tuning = Tuning();
                drive.distanceCheck = tuning.lastPositionCheck;
                drive.moveSpeed = tuning.carParkingSpeed;
                drive.turnSpeed = tuning.carParkingTurnSpeed;
                drive.updateLastIndex = true;
                // A one-point drive has no last leg left to drive: glide at once.
                if (moveTowardsIndex >= count) drive.finalIndex = true;
            } else if (moveTowardsIndex >= count) {
                drive.finalIndex = true;
            }
        }
        return;
    }
    // All points passed: a drive to a slot ends once on it, a drive home at once.
    if (destination) {
        if (Vector3::Distance(pos, destination->position()) < Tuning().parkingSlotDistanceCheck) {
            moveTowardsIndex = 0;
            drive.isReached = true;
        }
        return;
    }
    moveTowardsIndex = 0;
    drive.isReached = true;
}

bool CarMover::GivesWayTo(const Vector3& pos, const Vector3& facing, uint64_t order,
                          const Vector3& other, const Vector3& otherFacing, uint64_t otherOrder) {
    // Ahead: within 50 degrees either side of the facing.
    constexpr float kAheadCos = 0.64f;
    const float dx = other.x - pos.x, dz = other.z - pos.z;
    const float distSq = dx * dx + dz * dz;
    if (distSq >= kEntryGap * kEntryGap) return false;
    if (distSq < 1e-8f) return order > otherOrder;
    const float dist = std::sqrt(distSq);
    const auto ahead = [dist](const Vector3& f, float x, float z) {
        const float len = std::sqrt(f.x * f.x + f.z * f.z);
        return len > 1e-6f && (f.x * x + f.z * z) > kAheadCos * dist * len;
    };
    if (!ahead(facing, dx, dz)) return false;
    if (!ahead(otherFacing, -dx, -dz)) return true;
    return order > otherOrder;
}

bool CarMover::MustGiveWay() const {
    if (!carBase || carBase->Car_State() != CarBase::CarState::MOVING_TOWARDS_HOSPITAL_PARKING)
        return false;
    Arch::Core::GameContext* sc = carBase->GetStateController();
    const Car::VehicleFleet* fleet = sc ? sc->Fleet() : nullptr;
    if (!fleet) return false;
    const Engine::Transform& t = transform();
    const Vector3 pos = t.position();
    const Vector3 facing = t.rotation() * Vector3::Forward();
    for (const CarBase* other : fleet->CarPoolList()) {
        if (other == carBase ||
            other->Car_State() != CarBase::CarState::MOVING_TOWARDS_HOSPITAL_PARKING)
            continue;
        const CarMover* m = other->GetCarMover();
        if (!m || !m->isMoving) continue;
        const Engine::Transform& ot = other->transform();
        if (GivesWayTo(pos, facing, driveOrder, ot.position(),
                       ot.rotation() * Vector3::Forward(), m->driveOrder))
            return true;
    }
    return false;
}

Engine::Routine CarMover::OnReverseUpdate(std::function<void()> onDestination) {
    isMoving = true;
    bool isReached = false;
    // Held as references for the whole drive, unlike the forward drive's copies, so both objects
    // must outlive it.
    const CarMoverDataContainer& tuning = Tuning();
    Engine::Transform& t = transform();
    for (;;) {
        if (isReached) {
            ResetVars();
            if (onDestination) onDestination();
            co_return;
        }
        if (!carBase) co_return;
        const auto& points = carBase->MovePositions();
        // Checked before each step because StepReverse indexes the list and calls back() on it.
        // With no points the drive ends in this same frame, without waiting.
        if (moveTowardsIndex >= static_cast<int>(points.size())) {
            // Nothing (left) to back towards.
            isReached = true;
            continue;
        }
        isReached = StepReverse(tuning, t);
        co_await Engine::Wait::NextFrame();
    }
}

// One frame of backing out; true once the last point is passed.
bool CarMover::StepReverse(const CarMoverDataContainer& tuning, Engine::Transform& t) {
    const auto& points = carBase->MovePositions();
    const int count = static_cast<int>(points.size());
    const float dt = Engine::Time::deltaTime();
    Vector3 pos = t.position();
    Quaternion rot = t.rotation();
    pos -= (rot * Vector3::Forward()) * (dt * tuning.moveSpeed);
    // Looking from the last point towards the car puts the rear on that point: with the car at z 0
    // and the point at z -10, it faces positive z and backs towards negative z. Points in between
    // are only ticked off, not steered at.
    rot = Quaternion::Slerp(rot, Quaternion::LookRotation(pos - points.back()),
                            dt * tuning.turnSpeed);
    t.SetPositionAndRotation(pos, rot);
    if (Vector3::Distance(pos, points[moveTowardsIndex]) < tuning.cornorDistanceCheckInReverse) {
        ++moveTowardsIndex;
        if (moveTowardsIndex >= count) return true;
    }
    return false;
}

void CarMover::MoveTowardsParkingQueue(const Vector3& position, float reachDuration,
                                       std::function<void()> carReachedCallback) {
    // A car sent on while still gliding must drop the old glide, or two tweens would move it at
    // once.
    KillTweens();
    Engine::TweenHandle glide = Engine::Tween::Move(gameObject(), position, reachDuration);
    if (carReachedCallback) glide.OnComplete(std::move(carReachedCallback));
}

void CarMover::KillTweens() {
    Engine::Tween::Kill(gameObject());
}

void CarMover::CompleteTweens() {
    Engine::Tween::Kill(gameObject(), true);
}

float CarMover::RoundHalfToEven(float v) {
    // The default floating-point rounding mode rounds halves to even.
    return std::nearbyint(v);
}

// Moves the car only if it stands at the old gate's x once both are rounded. With the gate going
// from 12 to 15, a car at 12.3 rounds to 12 and is set to exactly 15, while one at 12.6 rounds to
// 13 and stays. Its y and z are kept.
void CarMover::FollowGate(const Vector3& oldPosition, const Vector3& newPosition) {
    Vector3 p = transform().position();
    if (RoundHalfToEven(p.x) != RoundHalfToEven(oldPosition.x)) return;
    p.x = newPosition.x;
    transform().SetPosition(p);
}

void CarMover::OnEntryGatePositionUpdated(const Vector3& oldPosition, const Vector3& newPosition) {
    FollowGate(oldPosition, newPosition);
}

void CarMover::OnExitGatePositionUpdtaed(const Vector3& oldPosition, const Vector3& newPosition) {
    // The exit gate matters only to cars on their way home; the entry gate's handler has no such
    // condition.
    if (!carBase || carBase->Car_State() != CarBase::CarState::MOVING_TOWARDS_HOME) return;
    FollowGate(oldPosition, newPosition);
}

void CarMover::FollowGatesOf(Pathfind::SpawnPointToParkingPathFinder* roads) {
    gateRoads = roads;
    if (!isActiveAndEnabled()) return;
    entryGateMoves.Follow(roads ? &roads->OnEntryGatePositionUpdated : nullptr,
                          [this](Vector3 o, Vector3 n) { OnEntryGatePositionUpdated(o, n); });
    exitGateMoves.Follow(roads ? &roads->OnExitGatePositionUpdated : nullptr,
                         [this](Vector3 o, Vector3 n) { OnExitGatePositionUpdtaed(o, n); });
}

void CarMover::OnEnable() { FollowGatesOf(gateRoads); }

void CarMover::OnDisable() {
    entryGateMoves.Reset();
    exitGateMoves.Reset();
}

}  // namespace Management::Car
