/*
 * Runs a doctor's treatment from start to finish. The caller hands over a patient with InitPatient
 * and then calls ReadyAndStartDiagonis, whose routine waits out the work time, has the department
 * paid, completes the patient, frees the doctor and raises the diagnosis event. The work time
 * comes from the department unless the doctor booster is running, and FollowGame keeps the doctor
 * listening for that booster while it is enabled.
 */
#include "sim/hospital/Doctor.h"

#include <algorithm>

#include "types/Config.h"
#include "sim/ports/BoosterState.h"
#include "sim/ports/SessionEvents.h"
#include "sim/ports/GameContext.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/EntityAnimator.h"
#include "sim/hospital/IWorkProgressView.h"
#include "sim/hospital/patients/PatientBase.h"
#include "platform/GameObject.h"

namespace Management::Doctor {

void Doctor::Awake() {
    anim = GetComponent<Hospital::Core::EntityAnimator>();
    if (!anim) anim = gameObject()->AddComponent<Hospital::Core::EntityAnimator>();
    _uiUpdator = GetComponentInChildren<Hospital::Core::IWorkProgressView>(true);
}

void Doctor::OnEnable() {
    FollowGame();
    ResetUI();
}

void Doctor::OnDisable() { boosterActivated.Reset(); }

void Doctor::InitStateController(Arch::Core::GameContext* sc) {
    BaseEntity::InitStateController(sc);
    FollowGame();
}

// Called from both OnEnable and InitStateController because either may come first: while the
// doctor is disabled it returns, and without a context or events it passes a null event.
void Doctor::FollowGame() {
    if (!isActiveAndEnabled()) return;
    SessionEvents* events = refStateController ? refStateController->Events() : nullptr;
    boosterActivated.Follow(events ? &events->OnDoctorBoosterActivated : nullptr,
                            [this](bool on) { OnDoctorBoosterActivated(on); });
}

void Doctor::Loadvars() {
    // Nothing to read ahead: the game in play is asked through the context when needed.
}

void Doctor::UpdateImageAmount(float amount) {
    BaseEntity::UpdateImageAmount(amount);
    if (_uiUpdator) _uiUpdator->UpdateImageAmount(amount);
}

void Doctor::ResetUI() {
    BaseEntity::ResetUI();
    if (_uiUpdator) _uiUpdator->ResetUI();
}

void Doctor::Initilize(Hospital::Department* dept, DoctorType type) {
    department = dept;
    doctorType = type;
}

void Doctor::UpdateAnimation(bool isSitting) {
    if (anim) anim->SetBool(STR_ANIM_PARAM_SITTING, isSitting);
}

float Doctor::GetWorkTime(bool considerBooster) {
    if (considerBooster && InPlay() && refStateController->Boosters()->IsDoctorTimeBoosterRunning())
        return static_cast<float>(Config::BOOSTER_TIMER);
    return department ? department->GetTreatmentTime() : 0.f;
}

void Doctor::ReadyAndStartDiagonis() {
    StartRoutine(StartTreatment());
}

Engine::Routine Doctor::StartTreatment() {
    // Read once before the wait, so a booster that starts or ends midway leaves this treatment's
    // length as it was.
    const float t = GetWorkTime(true);
    const bool booster = InPlay() && refStateController->Boosters()->IsDoctorTimeBoosterRunning();
    // Treatments of 0.1 or less, and boosted ones, skip the treating pose.
    if (t > 0.1f && !booster && anim) anim->SetBool(STR_ANIM_PARAM_TREATING_PATIENT, true);
    // The bubble goes through UpdateImageAmount, which forwards to it once.
    co_await InitilizeTiming(t, nullptr);
    if (anim) anim->SetBool(STR_ANIM_PARAM_TREATING_PATIENT, false);
    ResetUI();
    if (department) {
        // Taken before CompleteTreatment, while the patient is still at the treatment place;
        // without a patient the doctor's own position serves.
        const Engine::Vector3 at =
            patientBase ? patientBase->transform().position() : transform().position();
        department->ReceiveCashFromPatient(at);
    }
    if (patientBase) {
        patientBase->CompleteTreatment();
        ++currentPatientCount;
    }
    // Cleared before OnDiagnosisOver so that its listeners find the doctor free. Clearing it
    // afterwards would wipe a patient that a listener had just handed over.
    patientBase = nullptr;
    OnDiagnosisOver();
}

void Doctor::OnDiagnosisOver() {
    currentPatientCount = std::max(0, currentPatientCount - 1);
    if (department) department->MissionAttendPatients();
    if (diagnoses) diagnoses->Raise(doctorType);
}

void Doctor::OnDoctorBoosterActivated(bool isActivated) {
    if (isActivated) treatmentTime = static_cast<float>(Config::BOOSTER_TIMER);
    speedBoosterParticle = isActivated;
}

bool Doctor::InPlay() const { return refStateController && refStateController->InPlay(); }

}  // namespace Management::Doctor
