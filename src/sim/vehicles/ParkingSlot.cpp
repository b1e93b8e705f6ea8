/*
 * Tracks the car held by one parking place and works out the points for driving in and reversing
 * out. Surface slots leave the lane choice to their parent unit, while underground slots use their
 * own x as the lane. ResolveReferences finds the unit and OnEnable sets the underground flag, so
 * the path methods rely on both having run.
 */
#include "sim/vehicles/ParkingSlot.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "sim/vehicles/CarBase.h"
#include "sim/vehicles/ParkingUnit.h"
#include "sim/vehicles/UndergroundParking.h"

namespace Management::Parking {

using Engine::Vector3;

// Holding a car is not enough, because the slot is assigned while the car is still on its way; the
// car's state must show arrival.
bool ParkingSlot::IsCarReachedParkedOnTheSlot() const {
    return isUnlocked && carBase && carBase->Car_State() == Car::CarBase::CarState::SPAWN_PATIENT;
}

std::vector<Vector3> ParkingSlot::GetDirectionPointTowardsThisSlot(const Vector3& entryGatePos,
                                                                   const Vector3& carPosition,
                                                                   bool isGoingBackHome) const {
    if (!isUndergroundParkingSlot && unit)
        return unit->GetDirectionPoints(this, entryGatePos, carPosition.y, isGoingBackHome);
    // The entrance of the underground lot serves as its own lane, and the car always drives
    // onto it, also on the way home.
    return GetDirectionTowodsSlot(carPosition.y, entryGatePos, transform().position().x, false);
}

// With lane x 4, car height 0.5, gate z 0 and the slot at (7, 0, 12), the points are (4, 0.5, 0),
// (4, 0.5, 12) and (7, 0, 12). Going home drops the last one.
std::vector<Vector3> ParkingSlot::GetDirectionTowodsSlot(float carYPos, const Vector3& gatePos,
                                                         float parkingSlotOffset,
                                                         bool isGoingBackHome) const {
    const Vector3 slot = transform().position();
    std::vector<Vector3> out{{parkingSlotOffset, carYPos, gatePos.z},
                             {parkingSlotOffset, carYPos, slot.z}};
    if (!isGoingBackHome) out.push_back(slot);
    return out;
}

std::vector<Vector3> ParkingSlot::ReverseingPositionToGetOut(float backwardPosition) const {
    if (isUndergroundParkingSlot || !unit) return {};
    const Vector3 e = unit->GetSlotEntryOffsetPosition(this);
    return {e, e + Vector3::Forward() * backwardPosition};
}

void ParkingSlot::LoadFields(const nlohmann::json& fields) {
    isUnlocked = Engine::SceneFields::Bool(fields, "isUnlocked", isUnlocked);
    actorSpawnPointPath = Engine::SceneFields::String(fields, "actorSpawnPoint");
}

void ParkingSlot::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    actorSpawnPoint = refs.TransformOf("actorSpawnPoint", actorSpawnPointPath);
    // Without a marker of its own, the slot's position serves as the patients' spawn point, so
    // actorSpawnPoint is not null after this.
    if (!actorSpawnPoint) actorSpawnPoint = &transform();
    unit = gameObject()->GetComponentInParent<ParkingUnit>();
}

void ParkingSlot::OnEnable() {
    isUndergroundParkingSlot = gameObject()->GetComponentInParent<UndergroundParking>() != nullptr;
}

}  // namespace Management::Parking
