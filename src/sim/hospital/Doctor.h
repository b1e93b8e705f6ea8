#pragma once
#include "sim/hospital/BaseEntity.h"
#include "types/DoctorType.h"
#include "sim/hospital/IHospitalStaffEntity.h"
#include "persistence/DoctorEntity.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace Management {
}
namespace Management::Hospital {
class Department;
}
namespace Management::Hospital::Core {
class EntityAnimator;
class IWorkProgressView;
}  // namespace Management::Hospital::Core
namespace Management::Patient {
class PatientBase;
}

namespace Management::Doctor {

// A doctor at one seat of its department: treats one patient at a time for the department's
// treatment time, then has the department paid, sends the patient on and reports itself free.
class Doctor : public Hospital::Core::BaseEntity, public Hospital::Core::IHospitalStaffEntity {
  public:
    static constexpr const char* STR_ANIM_PARAM_SITTING = "IsSitting";
    static constexpr const char* STR_ANIM_PARAM_TREATING_PATIENT = "TreatingPatient";

    DoctorType GetDoctorType() const { return doctorType; }
    const SaveLoad::DoctorEntity& GetDoctorEntity() const { return doctorEntity; }
    Hospital::Core::IWorkProgressView* UiUpdator() const { return _uiUpdator; }
    Patient::PatientBase* CurrentPatient() const { return patientBase; }
    int CurrentPatientCount() const { return currentPatientCount; }
    Hospital::Department* GetDepartment() const { return department; }
    Hospital::Core::EntityAnimator* Animator() const { return anim; }
    bool IsSpeedParticlePlaying() const { return speedBoosterParticle; }

    void InitStateController(Arch::Core::GameContext* stateController) override;
    void UpdateImageAmount(float amount) override;
    void ResetUI() override;

    void Initilize(Hospital::Department* dept, DoctorType type);
    // Fetches the session again from the stored context; without a context the session becomes
    // null and the booster counts as off.
    void Loadvars();
    void UpdateAnimation(bool isSitting);
    void LoadEntityExternally(const SaveLoad::DoctorEntity& entity) { doctorEntity = entity; }
    bool IsDoctorBusy() const { return patientBase != nullptr; }
    void InitPatient(Patient::PatientBase* patient) { patientBase = patient; }
    float GetWorkTime(bool considerBooster) override;
    void ReadyAndStartDiagonis();
    // An override has to call this version, or the count stays raised, the department is not told
    // to go on and the event is not raised.
    virtual void OnDiagnosisOver();
    void OnDoctorBoosterActivated(bool isActivated);

    // Where it tells each finished treatment: the diagnosis event of the spawner that made it.
    void ReportDiagnosesTo(Engine::Event<DoctorType>* event) { diagnoses = event; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Engine::Routine StartTreatment();

    DoctorType doctorType = DoctorType::NONE;
    SaveLoad::DoctorEntity doctorEntity;
    Hospital::Core::EntityAnimator* anim = nullptr;
    Hospital::Core::IWorkProgressView* _uiUpdator = nullptr;
    Patient::PatientBase* patientBase = nullptr;
    int currentPatientCount = 0;
    Hospital::Department* department = nullptr;
    bool speedBoosterParticle = false;
    // Whether a game is in play (its ports are set).
    bool InPlay() const;
    // Hears the booster of the game it is handed, once it is both enabled and handed one.
    void FollowGame();
    Engine::EventFollower<bool> boosterActivated;
    Engine::Event<DoctorType>* diagnoses = nullptr;
};

}  // namespace Management::Doctor
