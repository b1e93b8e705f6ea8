/*
 * Grows a car park in stages and works out, from its ground units and the underground level, how
 * many places exist, how many are occupied and which slot a car may use. A purchase or a loaded
 * save sets the current stage; the scalers, units, manager and way points are then brought to it,
 * the record is written and the new count is raised. The controller has to be stored before the
 * manager or the saved game can be reached, and paths have to be loaded before they are resolved.
 */
#include "sim/vehicles/ParkingSlotHandler.h"

#include <nlohmann/json.hpp>

#include "persistence/MasterLoader.h"
#include "sim/ports/SavedGame.h"
#include "sim/ports/GameContext.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "services/Analytics.h"
#include "sim/vehicles/ParkingCountDisplayBoard.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlot.h"
#include "sim/vehicles/ParkingTransformUpdater.h"
#include "sim/vehicles/ParkingUnit.h"
#include "sim/vehicles/SpawnPointToParkingPathFinder.h"
#include "sim/vehicles/UndergroundParking.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "types/State.h"

namespace Management::Parking {

namespace {
// Places a purchase adds once the underground parking is open.
constexpr int kUndergroundPlacesPerPurchase = 10;
}  // namespace

ParkingManager* ParkingSlotHandler::Manager() const {
    // Null until Initilize has stored a controller, so callers test the result.
    return refStateController ? refStateController->ParkingManager() : nullptr;
}

bool ParkingSlotHandler::IsUndergroundOpen() const {
    return undergroundParking && undergroundParking->IsParkingUnlocked();
}

void ParkingSlotHandler::Initilize(Arch::Core::GameContext* controller) {
    refStateController = controller;
    // The units collect their slots here, so this has to run before a load or purchase tries to
    // unlock any.
    for (ParkingUnit* unit : parkingUnitList) unit->Initilize();
}

void ParkingSlotHandler::OnStateChange(Arch::Core::GameContext* controller) {
    if (controller->CurrSubState() == Arch::Core::SubStates::PregameLevelSet) LoadGameData();
    if (controller->CurrSubState() == Arch::Core::SubStates::IngameInit)
        UpdateParkingSlotDisplayCount();
}

void ParkingSlotHandler::LoadGameData() {
    SavedGame* gm = refStateController ? refStateController->SavedGame() : nullptr;
    if (!gm) return;
    const auto& saved = gm->MasterLoader().ParkingUnitSaveModel();
    const auto stage = static_cast<ParkingRevealIndex>(saved.parkingRevealIndex);
    if (!Engine::EnumIsDefined(stage)) {
        // A stage the lot cannot show: keep the lot as the scene builds it.
        Engine::Log::Error("Game Error!! Saved parking stage " +
                           std::to_string(saved.parkingRevealIndex) + " is not a parking stage");
        // Replaces the unusable number in the record with the stage the lot really has.
        SaveParkingUnitData();
        return;
    }
    currParkingRvealIndex = stage;
    // Needs the stage set just above, because the scalers and units are given the field and not
    // the saved value.
    UnlockParkingUnit();
    if (ParkingManager* pm = Manager()) {
        pm->AnalyzeAndRevealParking(currParkingRvealIndex);
        if (pm->WaypointPathFinder())
            pm->WaypointPathFinder()->UpdateWaypointPosition(currParkingRvealIndex);
    }
    // UnlockNewSlots adds to the present count, so a saved 30 restores 30 places only when
    // starting from zero, and a number above the table's maximum is cut to it.
    if (currParkingRvealIndex == ParkingRevealIndex::UNDERGROUND_PARKING && undergroundParking) {
        if (saved.undergroundParkingSlots < 0)
            Engine::Log::Error("Game Error!! Saved underground places " +
                               std::to_string(saved.undergroundParkingSlots) + " are negative");
        else
            undergroundParking->UnlockNewSlots(saved.undergroundParkingSlots);
    }
    // The record holds the lot as it now stands: what it could not take (a stage the lot
    // cannot show, places it does not have) is not saved again.
    SaveParkingUnitData();
    // Raised last, so that listeners get a count that includes the restored underground places.
    CbOnParkingCountUpdate.Raise(GetCountOfUnlockedParkingSlots());
}

ParkingSlot* ParkingSlotHandler::GetParkingSlot() const {
    // Few units: a small fixed buffer keeps this free of allocation.
    ParkingUnit* candidates[32];
    int n = 0;
    // A unit qualifies only if it is active in the scene and has a free slot; the test on n keeps
    // the writes inside the buffer.
    for (ParkingUnit* unit : parkingUnitList)
        if (n < 32 && unit->gameObject()->activeInHierarchy() && unit->IsParkingSlotEmpty())
            candidates[n++] = unit;
    // The underground entrance is a fallback, offered only when no ground unit qualified and the
    // level is open with places left.
    if (n == 0) {
        if (IsUndergroundOpen() && undergroundParking->IsParkingSlotEmpty())
            return undergroundParking->ParkingSlot();
        return nullptr;
    }
    // A unit is drawn first and its first free slot taken, which spreads cars over the units
    // instead of filling them in list order. The upper bound has to be exclusive, since
    // candidates[n] was never filled.
    return candidates[Engine::Random::Range(0, n)]->GetFreeSlot();
}

bool ParkingSlotHandler::IsParkingSlotEmpty() const {
    for (const ParkingUnit* unit : parkingUnitList)
        if (unit->IsParkingSlotEmpty()) return true;
    return IsUndergroundOpen() && undergroundParking->IsParkingSlotEmpty();
}

int ParkingSlotHandler::GetCountOfUnlockedParkingSlots() const {
    int count = 0;
    for (const ParkingUnit* unit : parkingUnitList) count += unit->GetCountOfUnlocledSlots();
    // Underground places count only while that level is open, so the total can change when its
    // object is shown or hidden.
    if (IsUndergroundOpen()) count += undergroundParking->SlotCount();
    return count;
}

int ParkingSlotHandler::GetCountOfEmptyParkingSlots() const {
    int count = 0;
    for (const ParkingUnit* unit : parkingUnitList) count += unit->GetCountOfCarHoldingSlots();
    if (IsUndergroundOpen()) count += undergroundParking->CarCountCurrentlyInTheParking();
    return count;
}

void ParkingSlotHandler::UpdateParkingSlotDisplayCount() {
    if (!parkingCountDisplayBoard) return;
    // The board gets the difference, the places without a parked car: 40 unlocked and 17 occupied
    // show 23. A car assigned underground but not yet arrived does not lower the number.
    parkingCountDisplayBoard->UpdateCount(GetCountOfUnlockedParkingSlots() -
                                          GetCountOfEmptyParkingSlots());
}

void ParkingSlotHandler::UnlockNewParkingSlot(bool) {
    UnlockGroundedParking();
    // Runs after the unlock because the gates are placed by the stage the purchase has just
    // reached.
    if (ParkingManager* pm = Manager(); pm && pm->WaypointPathFinder())
        pm->WaypointPathFinder()->UpdateWaypointPosition(currParkingRvealIndex);
    UpdateParkingSlotDisplayCount();
}

bool ParkingSlotHandler::UnlockGroundedParking() {
    if (currParkingRvealIndex == ParkingRevealIndex::UNDERGROUND_PARKING) {
        // A refused purchase returns before the save and the raise, so neither the record nor the
        // listeners see a change.
        if (!IsUndergroundOpen() || undergroundParking->IsMaxSlotsUnlocked()) return false;
        // The cap is applied inside the call: at 95 places with a maximum of 100, a purchase ends
        // at 100 and not 105.
        undergroundParking->UnlockNewSlots(kUndergroundPlacesPerPurchase);
    } else {
        // Relies on the stages being consecutive integers. The branch above catches
        // UNDERGROUND_PARKING, so the step never starts from that stage.
        currParkingRvealIndex =
            static_cast<ParkingRevealIndex>(static_cast<int>(currParkingRvealIndex) + 1);
        ParkingManager* pm = Manager();
        if (pm) pm->AnalyzeAndRevealParking(currParkingRvealIndex);
        UnlockParkingUnit();
        if (currParkingRvealIndex == ParkingRevealIndex::UNDERGROUND_PARKING) {
            // The opening places come from the parking table, unlike later purchases, which add
            // the fixed number. Without a manager or table the level gains none here.
            const int perUpgrade =
                pm && pm->ParkingJson() ? pm->ParkingJson()->UnlockParkingPerUpgrade : 0;
            if (undergroundParking) undergroundParking->UnlockTheParking(perUpgrade);
            Services::Analytics::SendEvent("UNDERGROUND_PARKING_UNLOCK");
        } else {
            Services::Analytics::SendEvent("PARKING_UNLOCK");
        }
    }
    SaveParkingUnitData();
    // Underground places enter this count only if the level's object is active by now, so the
    // reveal has to come before it.
    CbOnParkingCountUpdate.Raise(GetCountOfUnlockedParkingSlots());
    return true;
}

void ParkingSlotHandler::UnlockParkingUnit() {
    for (ParkingTransformUpdater* scaler : parkingObjectScalerArr)
        scaler->UpdateTransform(currParkingRvealIndex);
    for (ParkingUnit* unit : parkingUnitList) unit->RevealParking(currParkingRvealIndex);
}

void ParkingSlotHandler::SaveParkingUnitData() {
    SavedGame* gm = refStateController ? refStateController->SavedGame() : nullptr;
    // Without a saved game the record is skipped, but the change to the lot itself stands.
    if (!gm) return;
    auto& saved = gm->MasterLoader().ParkingUnitSaveModel();
    saved.parkingRevealIndex = static_cast<int32_t>(currParkingRvealIndex);
    saved.undergroundParkingSlots = undergroundParking ? undergroundParking->SlotCount() : 0;
}

void ParkingSlotHandler::LoadFields(const nlohmann::json& fields) {
    unitPaths = Engine::SceneFields::Strings(fields, "parkingUnitList");
    scalerPaths = Engine::SceneFields::Strings(fields, "parkingObjectScalerArr");
    undergroundPath = Engine::SceneFields::String(fields, "undergroundParking");
    busSlotPath = Engine::SceneFields::String(fields, "busParkingSlot");
    boardPath = Engine::SceneFields::String(fields, "parkingCountDisplayBoard");
}

void ParkingSlotHandler::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    // Clearing first keeps a second resolve from listing a unit twice. Paths that give no unit are
    // skipped, which keeps null out of the list; the loops over it use each pointer untested.
    parkingUnitList.clear();
    for (const auto& p : unitPaths)
        if (auto* u = refs.Get<ParkingUnit>("parkingUnitList", p)) parkingUnitList.push_back(u);
    parkingObjectScalerArr.clear();
    for (const auto& p : scalerPaths)
        if (auto* s = refs.Get<ParkingTransformUpdater>("parkingObjectScalerArr", p))
            parkingObjectScalerArr.push_back(s);
    undergroundParking =
        refs.Get<Parking::UndergroundParking>("undergroundParking", undergroundPath);
    busParkingSlot = refs.Get<ParkingSlot>("busParkingSlot", busSlotPath);
    parkingCountDisplayBoard = refs.Get<ParkingCountDisplayBoard>("parkingCountDisplayBoard", boardPath);
}

}  // namespace Management::Parking
