/*
 * Drives a pooled vehicle through one visit as a state machine. ChangeState runs the action of
 * each state: the drive in ends in OnCarReachedDesignation, which parks the car and lets patients
 * out; the drive home reverses out, frees the slot and ends in ResetVars. The movement itself runs
 * as routines on the CarMover, which works from the path and calls back when done. ResetVars drops
 * the stateController and the slot, so both must be set again before the next trip.
 */
#include "sim/vehicles/CarBase.h"

#include "sim/ports/MegaUpgradeValues.h"
#include "sim/ports/PatientArrivals.h"
#include "sim/ports/TutorialGate.h"
#include "sim/ports/GameContext.h"
#include "types/SessionFlags.h"
#include "data/HospitalJsonDataScriptable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "sim/vehicles/Bus.h"
#include "sim/vehicles/CarMover.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlot.h"
#include "sim/vehicles/ParkingSlotHandler.h"
#include "sim/vehicles/UndergroundParking.h"
#include "sim/vehicles/VehicleFleet.h"
#include "types/FTUEType.h"
#include "types/MegaUpgradeTypes.h"

namespace Management::Car {

using Engine::Vector3;

void CarBase::Awake() {
    carMover = GetComponent<CarMover>();
    if (carMover)
        carMover->Initilize(this);
    else
        Engine::Log::Error("Game Error!! Vehicle '" + gameObject()->name() + "' has no car mover");
}

// The state change switches on an object that ResetVars had switched off. PlugInStateController
// sets the same controller but leaves state and activity alone.
void CarBase::Initilize(Arch::Core::GameContext* controller) {
    ChangeState(CarState::INITLIZATION);
    stateController = controller;
    TuneMover();
}

void CarBase::PlugInStateController(Arch::Core::GameContext* controller) {
    stateController = controller;
    TuneMover();
}

void CarBase::TuneMover() {
    if (!carMover) return;
    if (stateController && stateController->Catalogue()) carMover->UseDesignerData(*stateController);
    // The car follows the gates of its game's roads.
    Parking::ParkingManager* lot = stateController ? stateController->ParkingManager() : nullptr;
    carMover->FollowGatesOf(lot ? lot->WaypointPathFinder() : nullptr);
}

// Actions run inside the call and may change the state again, so carState can be a later one on
// return: In_Parking moves straight on to SPAWN_PATIENT. A state without a case is only recorded.
void CarBase::ChangeState(CarState state, std::optional<bool> data) {
    carState = state;
    switch (state) {
        case CarState::INITLIZATION:
            if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
            break;
        case CarState::MOVING_TOWARDS_HOSPITAL_PARKING:
        case CarState::MOVING_BUS_TOWARDS_BUSSTAND:
            TowardsHospital();
            break;
        case CarState::In_Parking:
            // Counted before the patients get out, because letting them out can put an underground
            // car away and clear stateController.
            if (IsParkedUnderground() && stateController && stateController->ParkingManager() &&
                stateController->ParkingManager()->UndergroundParking())
                stateController->ParkingManager()->UndergroundParking()->IncreaseParkingCarCount();
            ChangeState(CarState::SPAWN_PATIENT, data);
            break;
        case CarState::SPAWN_PATIENT:
            // Only a data value of true keeps the patients in; false or no value lets them out.
            if (!(data && *data)) SpwanPatients();
            break;
        case CarState::MOVING_TOWARDS_HOME:
            GofromTheHospital();
            break;
        case CarState::INACTIVE:
            ResetVars();
            break;
        case CarState::FTUE_IN_PARKING:
            // Nobody gets out in this state. The tutorial is told that the car has parked, and
            // SpawnFTUEPatient lets the patient out.
            if (stateController && stateController->Tutorial())
                stateController->Tutorial()->ShowFTUE(FTUE::FTUEType::FTUE_CAR_PARKED);
            break;
        default:
            break;
    }
}

void CarBase::SetParkingInUnderground(bool isUnderground) {
    SetParkingArea(isUnderground ? Parking::ParkingArea::UndergroundParkingCar
                                 : Parking::ParkingArea::GroundedParkingCar);
}

void CarBase::SetParkingArea(Parking::ParkingArea area) {
    parkingAreaType = area;
    // The flag is raised only if the controller is already set, so Initilize or
    // PlugInStateController has to come first.
    if (area == Parking::ParkingArea::Bus_Stand && stateController)
        stateController->Flags().IS_BUS_IN_THE_SCENE = true;
}

void CarBase::MoveCarToDestination(std::vector<Vector3> points) {
    SetPositions(std::move(points));
    ChangeState(CarState::MOVING_TOWARDS_HOSPITAL_PARKING);
}

void CarBase::MoveCarToDestination() {
    // Uses the path set earlier; without one the call does nothing and the state stays as it was.
    if (!positions.empty()) ChangeState(CarState::MOVING_TOWARDS_HOSPITAL_PARKING);
}

void CarBase::MoveBusToDestination() {
    if (!positions.empty()) ChangeState(CarState::MOVING_BUS_TOWARDS_BUSSTAND);
}

void CarBase::MoveTowardsParkingQueue(const Vector3& point) {
    ChangeState(CarState::MOVING_TOWRDS_OUTSIDE_PARKING_QUEUE);
    transform().SetEulerAngles({0, -90, 0});
    // This state has no action in ChangeState, so the drive is started here. RearrangeCarInAQueue
    // passes no callback, so moving up in the queue does not report an arrival again.
    if (carMover)
        carMover->MoveTowardsParkingQueue(point, 10, [this] { CbonParkingQueueReached(); });
}

void CarBase::RearrangeCarInAQueue(const Vector3& point) {
    if (carMover) carMover->MoveTowardsParkingQueue(point, 2, nullptr);
}

void CarBase::UpdateMovingPath(std::vector<Vector3> points) {
    SetPositions(std::move(points));
    if (carState != CarState::In_Parking) {
        TowardsHospital();
        return;
    }
    if (carMover) carMover->CompleteTweens();
    if (pathIndex >= 0 && pathIndex < static_cast<int>(positions.size()))
        transform().SetPosition(positions[pathIndex]);
}

void CarBase::TowardsHospital() {
    pathIndex = 0;
    MoveTowards(false, true, [this] { OnCarReachedDesignation(); });
}

// Starts the mover along positions from the first point. Without a mover the callback runs before
// this returns, and on the way home that already resets the vehicle, so callers must not count on
// its fields afterwards.
void CarBase::MoveTowards(bool, bool isGoingTowardsParkingSlot,
                          std::function<void()> completeCallback) {
    if (!carMover) {
        // Nothing can drive it: the drive ends where it began.
        if (completeCallback) completeCallback();
        return;
    }
    // The previous drive's tweens are stopped and the mover's fields set before the routine that
    // uses them starts. On the way home destination is null, as no slot is being approached.
    carMover->KillTweens();
    carMover->destination =
        isGoingTowardsParkingSlot && parkingSlot ? &parkingSlot->transform() : nullptr;
    carMover->moveTowardsIndex = 0;
    carMover->isTakingReverse = false;
    carMover->StartRoutine(carMover->OnUpdate(std::move(completeCallback)));
}

void CarBase::OnCarReachedDesignation() {
    pathIndex = 0;
    TutorialGate* ftue = stateController ? stateController->Tutorial() : nullptr;
    // Only the tutorial step that waits for this arrival takes the other branch; in any other step
    // the car parks as usual.
    if (ftue && ftue->IsFTUERunning() &&
        ftue->CurrentFTUEType() == FTUE::FTUEType::FTUE_CAR_ARRIVES)
        ChangeState(CarState::FTUE_IN_PARKING);
    else
        ChangeState(CarState::In_Parking);
}

void CarBase::GofromTheHospital() {
    // An underground car was switched off while its patient was inside. ResetVars also took its
    // slot, so without a new one it ends in the branch below.
    if (IsParkedUnderground()) {
        gameObject()->SetActive(true);
        Parking::ParkingManager* lot =
            stateController ? stateController->ParkingManager() : nullptr;
        if (lot) lot->CbOnCarGoingHomeBack.Raise();
    }
    if (!parkingSlot) {
        // Nowhere to leave from: the car simply goes back to the pool.
        Engine::Log::Error("Game Error!! Car sent home without a parking slot");
        ChangeState(CarState::INACTIVE);
        return;
    }
    SetPositions(parkingSlot->ReverseingPositionToGetOut(3));
    // With no way to reverse, the car goes straight to the drive home, so the slot is still freed.
    if (positions.empty() || !carMover) {
        OnReverseTaken();
        return;
    }
    carMover->moveTowardsIndex = 0;
    carMover->isTakingReverse = true;
    carMover->StartRoutine(carMover->OnReverseUpdate([this] { OnReverseTaken(); }));
}

void CarBase::OnReverseTaken() {
    // The path is worked out first, while the slot is still held. The slot is emptied only if it
    // still names this car, so one already given to another car keeps its new holder.
    CalculatePositionsToGoBack();
    if (parkingSlot && parkingSlot->CarBase() == this) parkingSlot->SetCarBase(nullptr);
    MoveTowards(false, false, [this] {
        pathIndex = 0;
        ChangeState(CarState::INACTIVE);
    });
}

void CarBase::PlaceCarAtParkingSlotPosition() {
    if (!parkingSlot) return;
    transform().SetPosition(parkingSlot->transform().position());
    transform().SetRotation(parkingSlot->transform().rotation());
}

void CarBase::SetAsInactive() {
    // Must come before the state change: ResetVars forgets the slot without emptying it, and the
    // slot would go on holding a car that is back in the pool.
    if (parkingSlot && parkingSlot->CarBase() == this) parkingSlot->SetCarBase(nullptr);
    ChangeState(CarState::INACTIVE);
}

void CarBase::SpawnFTUEPatient() {
    // Sets the state directly, going round In_Parking and its underground count.
    carState = CarState::SPAWN_PATIENT;
    SpwanPatients();
}

// Returns how many family members get out, or 0, not a probability.
int CarBase::MultiplePatientSpawnProbability() const {
    const int a = Engine::Random::Range(0, 100);
    const MegaUpgradeValues* upgrades = stateController ? stateController->MegaUpgrades() : nullptr;
    const auto* data = stateController ? stateController->HospitalJsonDataScriptable() : nullptr;
    if (!upgrades || !data) return 0;
    const int p = data->MultiplePatientSpawnProbability();
    const int level =
        upgrades->GetMegaUpgradeLevelByType(Scriptable::MegaUpgradeTypes::FAMILY_TREATMENT_PACKAGE);
    if (level < 1) return 0;
    // Each level takes a tenth of p off the threshold, so a higher level succeeds more often: p =
    // 50 at level 2 gives 50 - 10 = 40, and a roll of 40 or more succeeds.
    const float threshold =
        static_cast<float>(p) + static_cast<float>(level) * -0.1f * static_cast<float>(p);
    const auto value =
        upgrades->MegaUpgradeValue(Scriptable::MegaUpgradeTypes::FAMILY_TREATMENT_PACKAGE);
    if (!value) {
        Engine::Log::Error(
            "Game Error!! Mega upgrade data is not set: no family members leave cars");
        return 0;
    }
    // The fraction is cut off: a value of 25 at level 2 gives 25 * 2 * 8 / 100 = 4, while 5 at
    // level 1 gives 0.4, so nobody even on a good roll.
    const int count = static_cast<int>(*value * static_cast<float>(level) * 8.f / 100.f);
    return threshold <= static_cast<float>(a) ? count : 0;
}

Engine::Routine CarBase::SpawnMultiplePatients(int patientToSpawn, float spawnDelayInSec) {
    for (int i = 0; i < patientToSpawn; ++i) {
        // The wait comes before each patient, the first included: three at 2 seconds leave after
        // 2, 4 and 6. The arrivals are looked up anew each time, since the vehicle may have been
        // reset meanwhile.
        co_await Engine::Wait::Seconds(spawnDelayInSec);
        if (PatientArrivals* arrivals = Arrivals())
            arrivals->LetOutOnFoot(ActorSpawnPoint());
        else
            Engine::Log::Error(
                "Game Error!! A parked vehicle has no game manager to let patients out");
    }
    if (IsParkedUnderground()) ChangeState(CarState::INACTIVE);
}

PatientArrivals* CarBase::Arrivals() const {
    Car::VehicleFleet* fleet = stateController ? stateController->Fleet() : nullptr;
    return fleet ? fleet->Arrivals() : nullptr;
}

Engine::Transform* CarBase::ActorSpawnPoint() const {
    return parkingSlot ? parkingSlot->ActorSpawnPoint() : nullptr;
}

// Change the path through here or ClearPositions; a direct write to positions would not tell the
// mover.
void CarBase::SetPositions(std::vector<Vector3> points) {
    positions = std::move(points);
    if (carMover) carMover->OnPathChanged();
}

void CarBase::ClearPositions() {
    positions.clear();
    if (carMover) carMover->OnPathChanged();
}

void CarBase::RefreshParkingDisplay() const {
    Parking::ParkingManager* pm = stateController ? stateController->ParkingManager() : nullptr;
    if (pm && pm->ParkingSlotHandler()) pm->ParkingSlotHandler()->UpdateParkingSlotDisplayCount();
}

// Returns the vehicle to its pooled state. The slot is only forgotten, so callers free it
// beforehand if it should be empty; parkingAreaType and carState are left as they are.
void CarBase::ResetVars() {
    stateController = nullptr;
    parkingSlot = nullptr;
    ClearPositions();
    pathIndex = 0;
    if (carMover) carMover->KillTweens();
    gameObject()->SetActive(false);
}

}  // namespace Management::Car
