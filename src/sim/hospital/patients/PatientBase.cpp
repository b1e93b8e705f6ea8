/*
 * Drives one patient from arrival to the trip home as a state machine: ChangeState records a
 * state, tells listeners and starts its work, and the end of a walk or wait often requests the
 * next state. In between the patient queues to pay, is given a department, takes a treatment
 * place, an outside chair or a lobby seat, and leaves by way of the pharmacy or straight to the
 * car. Restored games use the same states with a flag that sets the patient down instead of
 * walking. Initilize has to come first, and INACTIVE clears the visit's references.
 */
#include "sim/hospital/patients/PatientBase.h"
#include "data/PatientTypeScriptable.h"

#include <algorithm>

#include "sim/ports/BoosterState.h"
#include "sim/ports/TutorialGate.h"
#include "services/GameNotificationHandler.h"
#include "sim/ports/GameContext.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/Doctor.h"
#include "sim/hospital/EntityAnimator.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/PaymentDepartment.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/InspectionAreaManger.h"
#include "sim/hospital/patients/PatientExpressionBox.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "sim/vehicles/InHospitalPathFinder.h"
#include "types/PatientActionDuringTreatment.h"
#include "sim/ports/AddQueueResult.h"
#include "types/FTUEType.h"
#include "types/NotificationType.h"
#include "types/PaymentCallbackKey.h"

namespace Management::Patient {

using Engine::Vector3;
using GameNotifications::NotificationType;
using Hospital::DepartmentType;
using Hospital::HandOverDictionary;

namespace {

// Matches the stored type exactly and gives null otherwise, so handlers treat a payload of another
// type like a missing one. GO_BACK_HOME reads an int while the restore flags are bools: an int 1
// passed as a restore flag would count as not restored.
template <class T>
const T* DataAs(const PatientBase::StateData& d) {
    return std::get_if<T>(&d);
}

}  // namespace

// The animator is added when the object has none, but the expression box is optional and may stay
// null, which is why ResetVars tests it.
void PatientBase::Awake() {
    animator = GetComponent<Hospital::Core::EntityAnimator>();
    if (!animator) animator = gameObject()->AddComponent<Hospital::Core::EntityAnimator>();
    patinetExpression = GetComponent<PatientExpressionBox>();
    model = gameObject();
}

// ---- taken into use ----

void PatientBase::Initilize(Arch::Core::GameContext* sc) {
    // Each reference is looked up through the one before it, so a null context leaves them all
    // null and later steps take their fallbacks. They are set before INITILIZE is raised, so
    // listeners see a connected patient. That state also switches the object back on after
    // ResetVars turned it off.
    refStateController = sc;
    refHospitalManager = sc ? sc->HospitalManager() : nullptr;
    refHospitalBuilding = refHospitalManager ? refHospitalManager->GetHospitalBuilding() : nullptr;
    refInHospitalPathFinder =
        refHospitalBuilding ? refHospitalBuilding->InHospitalPathFinder() : nullptr;
    refParkingManager = sc ? sc->ParkingManager() : nullptr;
    refFTUEManager = sc ? sc->Tutorial() : nullptr;
    ChangeState(PatientState::INITILIZE);
    // Standing height for the visit. OnTreatmentComplete returns to it, because lying down for
    // treatment moves the patient to the height of the treatment point.
    patientYPos = transform().position().y;
}

void PatientBase::MoveTowardsHospital(Points points) {
    // Read before the move below hands the points over.
    if (!points.empty()) arrivalPoint = points.front();
    ChangeState(PatientState::GOING_HOSPIATL, std::move(points));
}

// ---- state machine ----

void PatientBase::ChangeState(PatientState state, StateData data) {
    // Handlers may call ChangeState again before they return, so transitions nest:
    // PAY_CONSULATION_FEES with no queue place enters INSPECTION_AREA inside the first call.
    // Storing and raising the state before its work starts lets listeners hear the outer state
    // before the inner one. The payload lives only as long as this call, so walks that finish
    // later must copy what they need from it.
    if (showStateLog)
        Engine::Log::Info("N: " + gameObject()->name() + " State: " + Engine::EnumName(state));
    patientState = state;
    if (stateChanges && stateChanges->HasListeners()) stateChanges->Raise(this, state);
    switch (state) {
        case PatientState::INITILIZE:
            if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
            ChangeMoodState(MoodState::NORMAL);
            break;
        case PatientState::GOING_HOSPIATL: {
            const Points* points = DataAs<Points>(data);
            MoveTowards(points ? *points : Points{},
                        [this] { CbOnReachedTowardsHospitalMainGate(); });
            break;
        }
        case PatientState::PAY_CONSULATION_FEES:
            PayConsultationFees();
            break;
        case PatientState::GOING_TOWARDS_DOCTOR: {
            const bool* restored = DataAs<bool>(data);
            // A restored patient already has a department and place index, so SetDisease is
            // skipped; it would replace the department with a random one.
            if (restored && *restored) {
                ReachTowardsDepartment();
                break;
            }
            SetDisease();
            TowardsDepartment();
            break;
        }
        case PatientState::GOING_TOWARDS_CABIN_CHAIR:
            if (const auto* dict = DataAs<HandOverDictionary>(data))
                WaitOutsideTheDoctorCabin(*dict);
            break;
        case PatientState::WAITING_OUTSIDE_CABIN:
            break;
        case PatientState::GOING_TOWARDS_DOCTOR_FROM_WAITING_CHHAIR:
            GoInsideTheCabin();
            break;
        case PatientState::GOING_TOWARDS_DOCTOR_FROM_WAITING_LOBBY:
            GoToDoctorCabin();
            break;
        case PatientState::IN_TREATMENT:
            PostureSetDuringTreatment();
            ChangeMoodState(MoodState::SICK);
            FTUEHook(3);
            break;
        case PatientState::WAITING_FOR_DIAGNOSIS:
            ChangeMoodState(MoodState::FRUSTRATE);
            break;
        case PatientState::ON_TREATMENT_COMPLETE:
            OnTreatmentComplete(data);
            break;
        case PatientState::GO_TOWARDS_PHARMACY: {
            const bool* restored = DataAs<bool>(data);
            if (restored && *restored)
                ProceedTowardsPayment(true);
            else
                ProceedTowardsPharmacy();
            break;
        }
        case PatientState::INSPECTION_AREA_NEAR_PHARMACY:
            WalkToPharmacyInspectionArea();
            break;
        case PatientState::WAITING_IN_LOBBY:
            ChangeMoodState(MoodState::CONFUSED);
            if (const auto* dict = DataAs<HandOverDictionary>(data)) EnterWaitingLobby(*dict);
            break;
        case PatientState::GO_BACK_HOME: {
            const int* area = DataAs<int>(data);
            GoingBackHome(area ? *area : 0);
            break;
        }
        case PatientState::GO_BACK_HOME_AFTER_TREATMENT:
            GoingBackHomeAfterTreatment();
            break;
        case PatientState::INSPECTION_AREA: {
            const bool* restored = DataAs<bool>(data);
            InspectTheFromHospitlGateArea(restored && *restored);
            break;
        }
        case PatientState::INACTIVE:
            ResetVars();
            break;
    }
}

void PatientBase::CbOnReachedTowardsHospitalMainGate() {
    ChangeState(PatientState::PAY_CONSULATION_FEES);
}

void PatientBase::PayConsultationFees() {
    // Asking for a place also names this patient to the queue, and the answer holds the spot and a
    // callback to run on arrival. Without a place the patient goes to the gate area and gives up
    // from there.
    auto place =
        refHospitalManager ? refHospitalManager->StandQueueInConsultationFees(this) : std::nullopt;
    if (!place) {
        ChangeState(PatientState::INSPECTION_AREA);
        FTUEHook(2);
        return;
    }
    MoveTowards(place->position, [this, cb = place->funcCallback] {
        if (cb) cb(&transform());
        FTUEHook(1);
    });
}

void PatientBase::SetDisease() {
    const auto departments = refHospitalManager ? refHospitalManager->GetUnlockedDepartments()
                                                : std::vector<Hospital::Department*>{};
    if (departments.empty()) {
        department = nullptr;
        Engine::Log::Error("Game Error!! No unlocked diagnosis department to give a patient");
        return;
    }
    // The upper bound has to be exclusive for the index to stay in range: with 3 departments the
    // valid picks are 0, 1 and 2.
    department = departments[Engine::Random::Range(0, static_cast<int>(departments.size()))];
}

void PatientBase::TowardsDepartment() {
    // SetDisease leaves department null when nothing is unlocked. Area 0 is then passed on as the
    // int that GoingBackHome expects.
    if (!department) {
        ChangeState(PatientState::GO_BACK_HOME, 0);
        return;
    }
    auto arrive = [this] { CbOnReachTowardsDepartment(); };
    // Without a path finder the patient walks straight to the entry point, or to the department
    // itself if it has none. With one, ENT uses a single target point, while other departments get
    // a route starting at the consultation desk.
    if (!refInHospitalPathFinder) {
        const Vector3 to = department->entryPointTrans ? department->entryPointTrans->position()
                                                       : department->transform().position();
        MoveTowards(to, arrive);
        return;
    }
    if (department->departmentType == DepartmentType::ENT) {
        MoveTowards(refInHospitalPathFinder->GetDepartmentPointPosition(DepartmentType::ENT),
                    arrive);
        return;
    }
    MoveTowards(refInHospitalPathFinder->GetDepartmentPointPositions(
                    DepartmentType::CONSULTATION_FEES, department->departmentType),
                arrive);
}

void PatientBase::CbOnReachTowardsDepartment() {
    // Tries the places in order of preference: a treatment place, then a chair outside the cabin,
    // then the lobby. The index starts at -1, which ReachTowardsDepartment reads as no particular
    // place.
    int index = -1;
    auto path = department->GetCheckupGrabbedPositionInList(
        this, index, patientState == PatientState::GOING_TOWARDS_DOCTOR_FROM_WAITING_CHHAIR);
    doctorPositionIndex = static_cast<int16_t>(index);
    if (path) {
        department->OpenTheDepartmentDoor(this);
        MoveTowards(std::move(*path), [this] { ReachTowardsDepartment(); });
        return;
    }
    if (department->CanAddIntoQueue() && department->IsWaitingChairUnlocked()) {
        WaitOutsideTheCabin();
        return;
    }
    WaitIntheLobby();
}

void PatientBase::WaitOutsideTheCabin() {
    ChangeState(PatientState::GOING_TOWARDS_CABIN_CHAIR,
                department->AddIntoOutsideCabinQueue(this));
}

void PatientBase::WaitIntheLobby() {
    Hospital::WaitingLobby& lobby = department->GetWaitingLobby();
    // Both checks are needed: the first compares counts, while AddIntoWaitingQueue can still find
    // no free seat and return nothing. Either failure ends in the search area.
    if (lobby.IsWaitingSeatAvailable()) {
        if (auto dict = lobby.AddIntoWaitingQueue(this)) {
            ChangeState(PatientState::WAITING_IN_LOBBY, std::move(*dict));
            return;
        }
    }
    SeatNotAvailableInWaitingArea();
}

void PatientBase::SeatNotAvailableInWaitingArea() {
    Vector3 spot = department->Inspection().GetRandomPosition();
    spot.y = transform().position().y;
    // Copied now because the notification is sent after the walk, and ResetVars may have cleared
    // department by then.
    const DepartmentType type = department->departmentType;
    MoveTowards(spot, [this, type] {
        if (gameObject()->activeInHierarchy())
            waitRoutine = StartRoutine(ReturnAfterWait(2, AreaPoint::DEPARTMENT_SEARCH_AREA, true));
        if (InPlay() && refStateController->Notifications())
            refStateController->Notifications()->AddNotification(
                type, NotificationType::DEPARTMENT_UPGRADE_NEEDED);
    });
}

void PatientBase::WaitOutsideTheDoctorCabin(const HandOverDictionary& dict) {
    const Points* positions = dict.GetPoints(HandOverDictionary::POSITIONS);
    // Rotation and callback are copied out of the dictionary, since it is gone by the time a walk
    // ends.
    const Vector3 rotation = dict.GetVector(HandOverDictionary::ROTATION);
    const HandOverDictionary::Callback* found = dict.GetCallback(HandOverDictionary::FUNC_CALLBACK);
    HandOverDictionary::Callback cb = found ? *found : nullptr;
    auto seat = [this, rotation, cb] {
        // Must come before the state change: CbOnReachedNearChair does nothing once the state is
        // WAITING_OUTSIDE_CABIN, so the patient would stay standing. The callback runs last, when
        // MeetTheDoctor can already recognise a seated chair patient by that state.
        CbOnReachedNearChair(rotation);
        ChangeState(PatientState::WAITING_OUTSIDE_CABIN);
        if (cb) cb(&transform());
    };
    // A restored patient is put on the last point of the path, the chair itself, and the arrival
    // steps run at once.
    if (dict.GetBool(HandOverDictionary::IS_PRELOAD)) {
        if (positions && !positions->empty()) transform().SetPosition(positions->back());
        seat();
        return;
    }
    MoveTowards(positions ? *positions : Points{}, seat);
}

void PatientBase::CbOnReachedNearChair(const Vector3& rotation) {
    // A patient called away during the walk has changed state by now and must not be sat down.
    if (patientState != PatientState::WAITING_IN_LOBBY &&
        patientState != PatientState::GOING_TOWARDS_CABIN_CHAIR)
        return;
    transform().SetEulerAngles(rotation);
    SetAnimationIndex(INT_ANIM_VAL_SITTING);
}

// The state stays WAITING_IN_LOBBY both on the way and once seated, unlike the chair route, which
// has a separate state for each. MeetTheDoctor therefore sends lobby patients in by the lobby
// route.
void PatientBase::EnterWaitingLobby(const HandOverDictionary& dict) {
    const Points* points = dict.GetPoints(HandOverDictionary::WAITING_LOBBY_DIRECTION);
    const Vector3 rotation = dict.GetVector(HandOverDictionary::SEAT_ROTATION);
    if (dict.GetBool(HandOverDictionary::IS_PRELOAD)) {
        if (points && !points->empty()) transform().SetPosition(points->back());
        CbOnReachedNearChair(rotation);
        return;
    }
    MoveTowards(points ? *points : Points{}, [this, rotation] { CbOnReachedNearChair(rotation); });
}

void PatientBase::GoInsideTheCabin() {
    ClaimAndWalkIntoCabin(true);
}

void PatientBase::GoToDoctorCabin() {
    ClaimAndWalkIntoCabin(false);
}

// Shared by both ways in from waiting. fromChair is passed on to the department when claiming a
// place, and it also decides the fallback: a chair patient may queue for a chair again, while a
// lobby patient goes back to asking for a lobby seat.
void PatientBase::ClaimAndWalkIntoCabin(bool fromChair) {
    if (!department) return;
    int index = -1;
    auto path = department->GetCheckupGrabbedPositionInList(this, index, fromChair);
    doctorPositionIndex = static_cast<int16_t>(index);
    if (path) {
        department->OpenTheDepartmentDoor(this);
        MoveTowards(std::move(*path), [this] { ReachTowardsDepartment(); });
        return;
    }
    // No place after all: wait again rather than stand in the corridor for good.
    if (fromChair && department->CanAddIntoQueue() && department->IsWaitingChairUnlocked()) {
        WaitOutsideTheCabin();
        return;
    }
    WaitIntheLobby();
}

// Last step before treatment, also used for restored patients and when a doctor becomes free. With
// place index -1 the doctor is found by the department's doctor type; otherwise it is the doctor
// of that exact place. If there is none, the patient stops in WAITING_FOR_DIAGNOSIS until
// DocotorIsFreeNow runs this again.
void PatientBase::ReachTowardsDepartment() {
    if (!department || !refHospitalManager) return;
    Doctor::Doctor* doctor =
        doctorPositionIndex == -1
            ? refHospitalManager->GetDoctor(department->GetDoctorType())
            : refHospitalManager->GetDoctor(department->departmentType, doctorPositionIndex);
    if (!doctor) {
        ChangeState(PatientState::WAITING_FOR_DIAGNOSIS);
        return;
    }
    doctor->InitPatient(this);
    if (Engine::Transform* point = department->GetPatientTreatmentPoint(this)) {
        const Vector3 p = point->position();
        // Lying patients take the full position of the point. Others keep their own height unless
        // the place overrides it: with the point at height 1.2 and the patient at 0, lying gives
        // 1.2, and standing without override gives 0.
        if (department->GetPatitentActionDuringTreatment(doctorPositionIndex) ==
            Hospital::PatientActionDuringTreatment::LAYING) {
            transform().SetPosition(p);
        } else {
            const float y =
                department->IsOverrideY(doctorPositionIndex) ? p.y : transform().position().y;
            transform().SetPosition({p.x, y, p.z});
        }
        transform().SetRotation(point->rotation());
    }
    doctor->ReadyAndStartDiagonis();
    ChangeState(PatientState::IN_TREATMENT);
}

void PatientBase::DocotorIsFreeNow() {
    ReachTowardsDepartment();
}

void PatientBase::PostureSetDuringTreatment() {
    const auto posture = department
                             ? department->GetPatitentActionDuringTreatment(doctorPositionIndex)
                             : Hospital::PatientActionDuringTreatment::STANDING;
    if (posture == Hospital::PatientActionDuringTreatment::SITTING) {
        SetAnimationIndex(INT_ANIM_VAL_SITTING);
        return;
    }
    // InPlay comes first because it also checks refStateController, which the booster lookup
    // dereferences.
    const bool booster = InPlay() && refStateController->Boosters()->IsDoctorTimeBoosterRunning();
    if (posture == Hospital::PatientActionDuringTreatment::STANDING && !booster && animator)
        animator->SetInteger(STR_ANIM_PARAM_SICK_BEHAVE, Engine::Random::Range(1, 600) / 100);
}

void PatientBase::SetPatientPositionCallback(std::function<void()> callback) {
    cbOnTreatmentComplete = std::move(callback);
}

void PatientBase::CompleteTreatment() {
    // Emptied before it is called, so the callback runs once per registration and may register a
    // new one without having it wiped afterwards.
    if (auto cb = std::exchange(cbOnTreatmentComplete, nullptr)) cb();
    ChangeState(PatientState::ON_TREATMENT_COMPLETE);
}

void PatientBase::OnTreatmentComplete(const StateData& data) {
    // Brings the patient from the treatment point to the consult point, with the height recorded
    // by Initilize. Without a consult point the patient leaves from where treatment ended.
    if (department && department->PatientConsultPoint()) {
        const Engine::Transform* c = department->PatientConsultPoint();
        transform().SetPosition({c->position().x, patientYPos, c->position().z});
        transform().SetRotation(c->rotation());
    }
    ChangeMoodState(MoodState::RELEAVED);
    // The flag is set when restoring a patient who was already bound for the pharmacy, so the
    // choice between pharmacy and home is not made again.
    const bool* toPharmacy = DataAs<bool>(data);
    if (toPharmacy && *toPharmacy)
        ChangeState(PatientState::GO_TOWARDS_PHARMACY, true);
    else
        DecideToGoPharmacyOrHome();
    // Comes after the decision on purpose: DecideToGoPharmacyOrHome tests for the
    // PATIENT_CONSULT_DOCTOR step, and this hook moves the tutorial on from it.
    FTUEHook(4);
}

void PatientBase::DecideToGoPharmacyOrHome() {
    if (department) department->OpenTheDepartmentDoor(this);
    bool pharmacy = false;
    // During that tutorial step the pharmacy is certain. Otherwise the patient data decides, and
    // without data the patient goes home.
    if (refFTUEManager && refFTUEManager->IsFTUERunning() &&
        refFTUEManager->CurrentFTUEType() == FTUE::FTUEType::PATIENT_CONSULT_DOCTOR) {
        pharmacy = true;
    } else {
        const auto* data = refHospitalManager ? refHospitalManager->PatientScriptable() : nullptr;
        pharmacy = data && data->IsGoingTowardsPharmacy();
    }
    ChangeState(pharmacy ? PatientState::GO_TOWARDS_PHARMACY
                         : PatientState::GO_BACK_HOME_AFTER_TREATMENT);
}

void PatientBase::ProceedTowardsPharmacy() {
    const float y = transform().position().y;
    // The route is joined from two legs, out of the department and then on to the pharmacy. The
    // queue place is requested on arrival, not here, so a long walk holds no place.
    Points path =
        department ? department->GetCalculatedPositionRelatedToPatientY(y, true, false) : Points{};
    if (refInHospitalPathFinder && department) {
        Points walk = refInHospitalPathFinder->GetDepartmentPointPositions(
            department->departmentType, DepartmentType::PHARMASY);
        path.insert(path.end(), walk.begin(), walk.end());
    }
    MoveTowards(std::move(path), [this] {
        PlayIdleAnimation();
        ProceedTowardsPayment(false);
    });
}

void PatientBase::ProceedTowardsPayment(bool isPreloadGame) {
    auto place = refHospitalManager ? refHospitalManager->StandQueueInPharmacy(this) : std::nullopt;
    if (!place) {
        // When restoring, a patient without a place is retired with the car at once. In play the
        // patient first walks to the inspection area, waits and then leaves.
        if (isPreloadGame) {
            RetireWithCar();
            return;
        }
        ChangeState(PatientState::INSPECTION_AREA_NEAR_PHARMACY);
        return;
    }
    if (isPreloadGame) {
        transform().SetPosition(place->position);
        transform().SetEulerAngles({0, 0, 0});
        if (place->funcCallback) place->funcCallback(&transform());
        return;
    }
    MoveTowards(place->position, [this, cb = place->funcCallback] {
        if (cb) cb(&transform());
    });
}

void PatientBase::WalkToPharmacyInspectionArea() {
    auto* areas = refStateController ? refStateController->InspectionAreaManager() : nullptr;
    // Without an area manager the target is the current position, so the wait still runs and the
    // patient still goes home.
    const Vector3 spot = areas ? areas->GetRandomPositionFromArea(AreaPoint::PHARMACY_QUEUE_IS_FULL)
                               : transform().position();
    MoveTowards(spot, [this] {
        if (gameObject()->activeInHierarchy())
            waitRoutine =
                StartRoutine(ReturnAfterWait(2, AreaPoint::PHARMACY_QUEUE_IS_FULL, false));
    });
}

void PatientBase::GotowardsDoctor(bool isPreloadGame) {
    // The payment callback runs before the state change, while the patient is still in the paying
    // state. It is removed as it runs, so a second call does not repeat it.
    CallbackIfContainsKey(Hospital::PaymentCallbackKey::CONSULTATION_CALLKBACK, true);
    ChangeState(PatientState::GOING_TOWARDS_DOCTOR, isPreloadGame);
}

void PatientBase::PharmacyPaymentFinished() {
    PaymentTransationCompleted();
}

void PatientBase::PaymentTransationCompleted() {
    CallbackIfContainsKey(Hospital::PaymentCallbackKey::PHARMACY_CALLBACK, true);
    // 1000 is matched in GoingBackHome, where it shares the exit route of PHARMACY_QUEUE_IS_FULL.
    ChangeState(PatientState::GO_BACK_HOME, 1000);
}

void PatientBase::CallbackIfContainsKey(Hospital::PaymentCallbackKey key,
                                        bool removeFromDictonary) {
    auto it = cbOnPaymentCompleteDictonary.find(key);
    if (it == cbOnPaymentCompleteDictonary.end() || !it->second) return;
    // Copied and erased before the call, so the callback can register under the same key again or
    // change the map without disturbing this lookup. An empty function is treated like a missing
    // key.
    auto cb = it->second;
    if (removeFromDictonary) cbOnPaymentCompleteDictonary.erase(it);
    cb();
}

void PatientBase::MeetTheDoctor() {
    // The state tells where the patient waited: WAITING_OUTSIDE_CABIN gives the chair route, and
    // other states give the lobby route.
    ChangeState(patientState == PatientState::WAITING_OUTSIDE_CABIN
                    ? PatientState::GOING_TOWARDS_DOCTOR_FROM_WAITING_CHHAIR
                    : PatientState::GOING_TOWARDS_DOCTOR_FROM_WAITING_LOBBY);
}

void PatientBase::GoingTowardsDoctorFromWaitingLobby() {
    // Where outside chairs are unlocked, a lobby patient moves up to a chair first; otherwise the
    // way leads directly into the cabin.
    if (department && department->IsWaitingChairUnlocked()) {
        WaitOutsideTheCabin();
        return;
    }
    ChangeState(PatientState::GOING_TOWARDS_DOCTOR_FROM_WAITING_LOBBY);
}

// ---- giving up and going home ----

Engine::Routine PatientBase::ReturnAfterWait(float inspectionWaitTime, AreaPoint inspectionPoint,
                                             bool changeMood) {
    // Runs as a coroutine: the arguments are passed by value and so outlive the pause. The area is
    // cast to int because GoingBackHome picks the exit route from an int payload.
    ChangeMoodState(MoodState::CONFUSED);
    co_await Engine::Wait::Seconds(inspectionWaitTime);
    if (changeMood) ChangeMoodState(MoodState::ANGRY);
    ChangeState(PatientState::GO_BACK_HOME, static_cast<int>(inspectionPoint));
}

void PatientBase::ReturnAfterInspection(AreaPoint point, bool changeMood) {
    if (gameObject()->activeInHierarchy())
        waitRoutine = StartRoutine(ReturnAfterWait(2, point, changeMood));
}

void PatientBase::InspectTheFromHospitlGateArea(bool restored) {
    // Restored patients are placed on the spot and start waiting at once; others walk there first.
    // The notification further down goes out as the walk begins, not on arrival.
    auto* areas = refStateController ? refStateController->InspectionAreaManager() : nullptr;
    const Vector3 spot = areas ? areas->GetRandomPositionFromArea(AreaPoint::IN_FRONT_GATE_HOSPITAL)
                               : transform().position();
    if (restored) {
        transform().SetPosition(spot);
        ReturnAfterInspection(AreaPoint::IN_FRONT_GATE_HOSPITAL, true);
    } else {
        MoveTowards(spot,
                    [this] { ReturnAfterInspection(AreaPoint::IN_FRONT_GATE_HOSPITAL, true); });
    }
    // A patient restored here was only passing through the gate: the line is full only when
    // it really has no room.
    if (restored && ReceptionHasRoom()) return;
    if (InPlay() && refStateController->Notifications())
        refStateController->Notifications()->AddNotification(
            DepartmentType::CONSULTATION_FEES, NotificationType::CONSULTATION_QUEUE_FULL);
}

bool PatientBase::ReceptionHasRoom() const {
    // A missing manager, building or reception counts as no room, so a restored patient then still
    // raises the queue-full notification.
    auto* building = refHospitalManager ? refHospitalManager->GetHospitalBuilding() : nullptr;
    auto* reception = building ? building->ConsultationDepartments() : nullptr;
    return reception && reception->CanAddToWaitQueue();
}

void PatientBase::GoingBackHome(int areaFrom) {
    // The route is an indoor leg chosen by where the patient gave up, followed by the way to the
    // car. Values without a case add no indoor leg: a patient turned away at the gate heads
    // directly for the car.
    Points path;
    if (refInHospitalPathFinder) {
        switch (areaFrom) {
            case static_cast<int>(AreaPoint::BESIDE_LOBBY):
                path = refInHospitalPathFinder->GetPathTowardsExitDoor();
                break;
            case static_cast<int>(AreaPoint::DEPARTMENT_SEARCH_AREA):
                if (department)
                    path =
                        refInHospitalPathFinder->GetPathTowardsExitDoor(department->departmentType);
                break;
            case static_cast<int>(AreaPoint::PHARMACY_QUEUE_IS_FULL):
            case 1000:
                path = refInHospitalPathFinder->GetPathTowardsExitDoor(DepartmentType::PHARMASY);
                break;
            default:
                break;
        }
    }
    Points toCar = GetPathTowardsCar();
    path.insert(path.end(), toCar.begin(), toCar.end());
    MoveTowards(std::move(path), [this] { CbOnReachedNearCar(); });
}

void PatientBase::GoingBackHomeAfterTreatment() {
    const float y = transform().position().y;
    Points path =
        department ? department->GetCalculatedPositionRelatedToPatientY(y, true, false) : Points{};
    // Uses the exit route that starts at the department just visited, after the leg leading out of
    // it. Without a path finder that middle part is left out.
    if (refInHospitalPathFinder && department) {
        Points exit = refInHospitalPathFinder->GetPathTowardsExitDoor(department->departmentType);
        path.insert(path.end(), exit.begin(), exit.end());
    }
    Points toCar = GetPathTowardsCar();
    path.insert(path.end(), toCar.begin(), toCar.end());
    MoveTowards(std::move(path), [this] { CbOnReachedNearCar(); });
}

void PatientBase::CbOnReachedNearCar() {
    // The car comes first, because INACTIVE runs ResetVars, which clears carBase and switches the
    // object off.
    ReturnToCar();
    ChangeState(PatientState::INACTIVE);
}

void PatientBase::ResetVars() {
    // Clearing the context makes InPlay false, so a late callback sends no notifications. The
    // hospital references stay until the next Initilize replaces them.
    refStateController = nullptr;
    isUsingUndergroundedCar = false;
    department = nullptr;
    carBase = nullptr;
    moveTween.Kill();
    if (patinetExpression) patinetExpression->Reset();
    gameObject()->SetActive(false);
}

// ---- restore ----

void PatientBase::PreloadGoTowardsDoctor(int index) {
    // department must already be set, since the restored branch assigns none and
    // ReachTowardsDepartment returns without doing anything when it is null. The index is stored
    // first because that call picks the doctor by it.
    doctorPositionIndex = static_cast<int16_t>(index);
    GotowardsDoctor(true);
}

void PatientBase::PreloadGameWithWaitingLobby(HandOverDictionary dict) {
    // The flag makes EnterWaitingLobby put the patient on the last path point and sit at once.
    dict.SetBool(HandOverDictionary::IS_PRELOAD, true);
    ChangeState(PatientState::WAITING_IN_LOBBY, std::move(dict));
}

void PatientBase::PreloadGameWithWaitingOutsideCabin(HandOverDictionary dict) {
    // Without a department or an unlocked chair nothing changes, and the patient keeps the present
    // state.
    if (!department || !department->IsWaitingChairUnlocked()) return;
    dict.SetBool(HandOverDictionary::IS_PRELOAD, true);
    ChangeState(PatientState::GOING_TOWARDS_CABIN_CHAIR, std::move(dict));
}

bool PatientBase::PreloadPayConsultationFees() {
    // Takes a queue place without walking and without changing state. False means there was no
    // place and the patient was not moved, which leaves the next step to the caller.
    auto place =
        refHospitalManager ? refHospitalManager->StandQueueInConsultationFees(this) : std::nullopt;
    if (!place) return false;
    transform().SetPosition(place->position);
    transform().SetEulerAngles({0, 0, 0});
    if (place->funcCallback) place->funcCallback(&transform());
    return true;
}

void PatientBase::PreloadProceedTowardsPharmacyPayment() {
    // Passes through ON_TREATMENT_COMPLETE with the flag set, which sets mood and position as
    // after a real treatment, then goes on to ProceedTowardsPayment(true).
    ChangeState(PatientState::ON_TREATMENT_COMPLETE, true);
}

void PatientBase::PreloadInspectionArea() {
    ChangeState(PatientState::INSPECTION_AREA, true);
}

// ---- tutorial ----

void PatientBase::FTUEHook(int hook) {
    // Patients call these hooks on normal visits too, so a hook acts only when the tutorial is at
    // the matching step. Hook 4 during PATIENT_CONSULT_DOCTOR shows PATIENT_TREATED; at other
    // steps it does nothing.
    if (!refFTUEManager || !refFTUEManager->IsFTUERunning()) return;
    using FTUE::FTUEType;
    const FTUEType step = refFTUEManager->CurrentFTUEType();
    if (hook == 1 && step == FTUEType::FTUE_FOLLOW_PATIENT_TOWRADS_RECEPTION)
        refFTUEManager->ShowFTUE(FTUEType::PATIENT_MEETS_RECEPTION);
    else if (hook == 2 && step == FTUEType::PARKING_UI_CLOSE)
        refFTUEManager->ShowFTUE(FTUEType::CONSULTATTION_QUEUE_FULL);
    else if (hook == 3 && step == FTUEType::FTUE_FOLLOW_PATIENT_TOWARDS_DOCTOR_CABIN)
        refFTUEManager->ShowFTUE(FTUEType::PATIENT_CONSULT_DOCTOR);
    else if (hook == 4 && step == FTUEType::PATIENT_CONSULT_DOCTOR)
        refFTUEManager->ShowFTUE(FTUEType::PATIENT_TREATED);
}

// False before Initilize and after ResetVars as well, so callers can use refStateController once
// this returns true.
bool PatientBase::InPlay() const { return refStateController && refStateController->InPlay(); }

}  // namespace Management::Patient
