#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "types/TypesFwd.h"
#include "sim/hospital/BaseEntity.h"
#include "sim/hospital/HandOverDictionary.h"
#include "types/PatientState.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/TweenHandle.h"

namespace Management {
class TutorialGate;
}
namespace Management::Car {
class CarBase;
}
namespace Management::Parking {
class ParkingManager;
}
namespace Management::Pathfind {
class InHospitalPathFinder;
}
namespace Management::Hospital {
enum class InspectionAreaPoint : int32_t;
class Department;
class HospitalBuilding;
class HospitalManager;
namespace Core {
class EntityAnimator;
}
}  // namespace Management::Hospital

namespace Management::Patient {

class PatientExpressionBox;

// A walking patient: arrives, pays at reception, is given an ailment, waits and is treated, may
// queue at the pharmacy, and walks home. Each step is a state; walks are tweens whose
// completions drive the next step. Pooled: an INACTIVE patient's object is hidden and free.
class PatientBase : public Hospital::Core::BaseEntity {
  public:
    using PatientState = Management::Patient::PatientState;
    using MoodState = Hospital::Core::BaseEntity::MoodState;
    using Points = std::vector<Engine::Vector3>;
    using AreaPoint = Hospital::InspectionAreaPoint;
    // The argument of a state's entry action.
    using StateData = std::variant<std::monostate, bool, int, Points, Hospital::HandOverDictionary>;

    static constexpr int INT_ANIM_VAL_NONE = -1;
    static constexpr int INT_ANIM_VAL_IDLE = 0;
    static constexpr int INT_ANIM_VAL_WALK = 1;
    static constexpr int INT_ANIM_VAL_SITTING = 2;
    static constexpr int INT_ANIM_VAL_LAYIG_ON_BED = 3;
    static constexpr const char* STR_ANIM_ANIMATION_INDEX = "AnimationIndex";
    static constexpr const char* STR_ANIM_PARAM_SICK_BEHAVE = "SickBehave";
    static constexpr int STR_ANIM_PARAM_SICK_ANIMATIONS = 6;

    // Designer switch: every state change writes a diagnostic line.
    bool showStateLog = false;
    // Where every state change is told, once stored and before its entry action runs: the
    // event of the spawner whose pool holds this patient (from its first taking into use).
    using StateEvent = Engine::Event<PatientBase*, PatientState>;
    void ReportStatesTo(StateEvent* event) { stateChanges = event; }

    // ---- taken into use ----
    virtual void Initilize(Arch::Core::GameContext* stateController);
    virtual void SetBaseCar(Car::CarBase* car);
    void MoveTowardsHospital(Points points);
    bool IsInactive() const { return patientState == PatientState::INACTIVE; }

    // ---- walking ----
    virtual void MoveTowards(const Engine::Vector3& point, std::function<void()> callback);
    virtual void MoveTowards(Points points, std::function<void()> callback);
    // Seconds per world unit walked.
    float GetMoveTime() const;
    static float MoveTimeWithUpgrade(float patientWalkTime, int level, float value);

    // ---- called by departments, lines and counters ----
    virtual void CbOnReachedTowardsHospitalMainGate();
    virtual void DocotorIsFreeNow();
    virtual void ProceedTowardsPharmacy();
    virtual void ProceedTowardsPayment(bool isPreloadGame);
    virtual void GotowardsDoctor(bool isPreloadGame);
    virtual void PharmacyPaymentFinished();
    virtual void PaymentTransationCompleted();
    virtual void GoingBackHome(int areaFrom);
    virtual void CbOnReachedNearCar();
    virtual void SetPatientPositionCallback(std::function<void()> callback);
    virtual void MoveTowardsQueue() {}
    void MeetTheDoctor();
    void GoingTowardsDoctorFromWaitingLobby();
    void CompleteTreatment();
    void CallbackIfContainsKey(Hospital::PaymentCallbackKey key, bool removeFromDictonary);
    std::map<Hospital::PaymentCallbackKey, std::function<void()>>& CbOnPaymentCompleteDictonary() {
        return cbOnPaymentCompleteDictonary;
    }

    // ---- restore of a lived-in hospital ----
    void PreloadGoTowardsDoctor(int index);
    void PreloadGameWithWaitingLobby(Hospital::HandOverDictionary dict);
    void PreloadGameWithWaitingOutsideCabin(Hospital::HandOverDictionary dict);
    bool PreloadPayConsultationFees();
    void PreloadProceedTowardsPharmacyPayment();
    void PreloadInspectionArea();

    // ---- state ----
    void ChangeState(PatientState state, StateData data = {});
    void ChangeMoodState(MoodState mood) override;
    void SetDisease();
    PatientState GetPatientState() const { return patientState; }
    MoodState GetMoodState() const { return moodState; }
    Hospital::Department* Department() const { return department; }
    void SetDepartment(Hospital::Department* d) { department = d; }
    Car::CarBase* CarBaseOf() const { return carBase; }
    bool IsUsingUndergroundedCar() const { return isUsingUndergroundedCar; }
    int DoctorPositionIndex() const { return doctorPositionIndex; }
    bool IsWalking() const { return moveTween.IsActive(); }
    Hospital::Core::EntityAnimator* Animator() const { return animator; }
    PatientExpressionBox* Expression() const { return patinetExpression; }

  protected:
    void Awake() override;

    // The state machine's steps (see the visit above).
    void PayConsultationFees();
    void TowardsDepartment();
    void CbOnReachTowardsDepartment();
    void WaitOutsideTheCabin();
    void WaitIntheLobby();
    void SeatNotAvailableInWaitingArea();
    void WaitOutsideTheDoctorCabin(const Hospital::HandOverDictionary& dict);
    void CbOnReachedNearChair(const Engine::Vector3& rotation);
    void EnterWaitingLobby(const Hospital::HandOverDictionary& dict);
    void GoInsideTheCabin();
    void GoToDoctorCabin();
    void ReachTowardsDepartment();
    void PostureSetDuringTreatment();
    void OnTreatmentComplete(const StateData& data);
    void DecideToGoPharmacyOrHome();
    void WalkToPharmacyInspectionArea();
    Engine::Routine ReturnAfterWait(float inspectionWaitTime, AreaPoint inspectionPoint,
                                    bool changeMood);
    void ReturnAfterInspection(AreaPoint point, bool changeMood);
    void InspectTheFromHospitlGateArea(bool restored);
    bool ReceptionHasRoom() const;
    void GoingBackHomeAfterTreatment();
    void ResetVars();
    void PlayIdleAnimation();
    void SetAnimationIndex(int value);
    void ClaimAndWalkIntoCabin(bool fromChair);

    // The car side of the visit (the vehicles' part of the walk home).
    Points GetPathTowardsCar();
    void ReturnToCar();
    void RetireWithCar();

    void FTUEHook(int hook);

    Engine::GameObject* model = nullptr;
    Hospital::Core::EntityAnimator* animator = nullptr;
    Car::CarBase* carBase = nullptr;
    bool isUsingUndergroundedCar = false;
    Hospital::Department* department = nullptr;
    PatientExpressionBox* patinetExpression = nullptr;
    std::function<void()> cbOnTreatmentComplete;
    std::map<Hospital::PaymentCallbackKey, std::function<void()>> cbOnPaymentCompleteDictonary;
    PatientState patientState = PatientState::INACTIVE;
    Hospital::HospitalManager* refHospitalManager = nullptr;
    Hospital::HospitalBuilding* refHospitalBuilding = nullptr;
    Pathfind::InHospitalPathFinder* refInHospitalPathFinder = nullptr;
    Parking::ParkingManager* refParkingManager = nullptr;
    TutorialGate* refFTUEManager = nullptr;
    StateEvent* stateChanges = nullptr;
    // Whether a game is in play (its ports are set).
    bool InPlay() const;
    MoodState moodState = MoodState::NORMAL;
    float patientYPos = 0;
    int16_t doctorPositionIndex = -1;
    Engine::TweenHandle moveTween;
    Engine::RoutineHandle waitRoutine = 0;
    // Where a patient without a car came from: it leaves the same way.
    Engine::Vector3 arrivalPoint;
};

}  // namespace Management::Patient
