/*
 * Keeps one block of slots and answers questions about them by scanning the list in order. The
 * slots must be collected first, because unlocking, counting, the search for a free slot and the
 * choice of lane all read that list. Revealing a stage switches the unit's objects and then
 * unlocks the number of slots set for that stage. Directions to a slot combine its own position
 * with the x of the lane point on its side.
 */
#include "sim/vehicles/ParkingUnit.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "sim/vehicles/EnumFields.h"
#include "sim/vehicles/ParkingRevealers.h"
#include "sim/vehicles/ParkingSlot.h"

namespace Management::Parking {

using Engine::Vector3;

// The list is rebuilt from the children on each call, and each slot found is handed this unit. Its
// order matters later: it decides which slots unlock first and which lane a slot uses.
void ParkingUnit::Initilize() {
    parkingSlots.clear();
    gameObject()->GetComponentsInChildren(parkingSlots, true);
    for (ParkingSlot* slot : parkingSlots) slot->SetUnit(this);
}

void ParkingUnit::RevealParking(ParkingRevealIndex index) {
    RevealParkingObjects(parkingRevealers, index);
    // There is no stop at the first match, so two entries for the same stage, say 2 and 3 slots,
    // unlock 5 between them.
    for (const auto& entry : unlockSlotsForParking)
        if (entry.parkingRevealIndex == index) UnlockParkingSlots(entry.slotsToUnlock);
}

void ParkingUnit::UnlockParkingSlots(int slotsCount) {
    for (ParkingSlot* slot : parkingSlots) {
        if (slotsCount <= 0) return;
        // Slots already open do not use up the count: with the first two of six open, a count of 2
        // opens the third and fourth. A zero or negative count opens none.
        if (slot->isUnlocked) continue;
        slot->UnlockSlot();
        --slotsCount;
    }
}

bool ParkingUnit::IsParkingSlotEmpty() const {
    return GetFreeSlot() != nullptr;
}

int ParkingUnit::GetCountOfUnlocledSlots() const {
    return static_cast<int>(std::count_if(parkingSlots.begin(), parkingSlots.end(),
                                          [](const ParkingSlot* s) { return s->isUnlocked; }));
}

int ParkingUnit::GetCountOfCarHoldingSlots() const {
    return static_cast<int>(
        std::count_if(parkingSlots.begin(), parkingSlots.end(),
                      [](const ParkingSlot* s) { return s->IsCarReachedParkedOnTheSlot(); }));
}

ParkingSlot* ParkingUnit::GetFreeSlot() const {
    for (ParkingSlot* s : parkingSlots)
        if (s->IsSlotFreeForParking()) return s;
    return nullptr;
}

std::vector<Vector3> ParkingUnit::GetDirectionPoints(const ParkingSlot* slot,
                                                     const Vector3& gatePos, float carYPos,
                                                     bool isGoingBackHome) const {
    // Only the x of the lane point is passed on, since the slot knows its own place. The slot is
    // dereferenced here and must not be null.
    return slot->GetDirectionTowodsSlot(carYPos, gatePos, GetSlotEntryOffsetPosition(slot).x,
                                        isGoingBackHome);
}

Vector3 ParkingUnit::GetSlotEntryOffsetPosition(const ParkingSlot* slot) const {
    const auto it = std::find(parkingSlots.begin(), parkingSlots.end(), slot);
    const auto index = it - parkingSlots.begin();
    // Integer division gives the right side the extra slot when the count is odd: with 7 slots
    // half is 3, so indexes 0 to 2 go left and 3 to 6 go right. A slot that is not in the list
    // gets the list's size as its index and therefore uses the right lane.
    const auto half = static_cast<std::ptrdiff_t>(parkingSlots.size() / 2);
    const Engine::Transform* lane = index < half ? lhsSlotEntryPoint : rhsSlotEntryPoint;
    const Vector3 s = slot->transform().position();
    // Without a lane point the slot's own x is used, so the entry position is then the slot's
    // position.
    return {lane ? lane->position().x : s.x, s.y, s.z};
}

void ParkingUnit::LoadFields(const nlohmann::json& fields) {
    lhsPath = Engine::SceneFields::String(fields, "lhsSlotEntryPoint");
    rhsPath = Engine::SceneFields::String(fields, "rhsSlotEntryPoint");
    revealerPaths = Engine::SceneFields::Strings(fields, "parkingRevealers");
    unlockSlotsForParking.clear();
    auto it = fields.find("unlockSlotsForParking");
    if (it == fields.end() || !it->is_array()) return;
    for (const auto& e : *it) {
        auto stage =
            Car::ParseEnumField<ParkingRevealIndex>(e, "parkingRevealIndex", "parking unit");
        if (!stage) continue;
        unlockSlotsForParking.push_back({*stage, Engine::SceneFields::Int(e, "slotsToUnlock")});
    }
}

void ParkingUnit::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    lhsSlotEntryPoint = refs.TransformOf("lhsSlotEntryPoint", lhsPath);
    rhsSlotEntryPoint = refs.TransformOf("rhsSlotEntryPoint", rhsPath);
    parkingRevealers.clear();
    // Paths that do not resolve are left out, so the list holds no null objects.
    for (const auto& p : revealerPaths)
        if (Engine::GameObject* go = refs.Object("parkingRevealers", p)) parkingRevealers.push_back(go);
}

}  // namespace Management::Parking
