#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/LargeNumber.h"
#include "sim/ports/iManagerBase.h"
#include "types/DepartmentType.h"
#include "types/DoctorType.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace Management::Doctor {
class Doctor;
class DoctorDataContainer;
}
namespace Management::Patient {
class PatientBase;
class PatientTypeScriptable;
class ScriptedPatientArrivals;
}  // namespace Management::Patient
namespace Management::UI::Admin {
struct DepartmentsDataForUI;
}

namespace Management::Hospital {

class AddQueueResult;
class Department;
class HospitalBuilding;
class PaymentDepartment;

// The hospital's manager: answers questions about departments, puts patients into the
// counters' lines, reacts to finished treatments, unlocks departments and pre-populates a
// restored hospital. It also holds the doctors' and patients' designer data.
class HospitalManager : public Engine::Component, public Arch::Core::iManagerBase {
  public:
    using PatientBase = Management::Patient::PatientBase;

    HospitalManager();
    ~HospitalManager() override;

    // iManagerBase
    void Initilize(Arch::Core::GameContext* _stateController) override;
    void OnStateChange(Arch::Core::GameContext* _stateController) override;
    void ExamineAndLoadGame(Arch::Core::GameContext*) {}
    void SaveGameData() {}

    ::Management::Hospital::HospitalBuilding* GetHospitalBuilding() const {
        return hospitalBuilding;
    }
    Arch::Core::GameContext* StateController() const { return stateController; }
    const Patient::PatientTypeScriptable* PatientScriptable() const {
        return patientScriptable.get();
    }
    Patient::ScriptedPatientArrivals* ScriptedArrivals() const { return scriptedArrivals; }
    const Doctor::DoctorDataContainer* DoctorDataScriptable() const {
        return doctorDataContainer.get();
    }
    // For tests and tools that build a hospital without the assets folder.
    void SetDesignerData(std::optional<Patient::PatientTypeScriptable> patients,
                         std::optional<Doctor::DoctorDataContainer> doctors);

    // ---- departments ----
    std::vector<Department*> GetUnlockedDepartments() const;
    std::vector<Department*> GetAllUnlockedDepartmemts() const;
    bool IsDepartmentUnlocked(DepartmentType type) const;
    Department* GetDepartment(DepartmentType type) const;
    Doctor::Doctor* GetDoctor(Doctor::DoctorType doctorType) const;
    Doctor::Doctor* GetDoctor(DepartmentType departmentType, int index) const;
    LargeNumber GetIncomeOfAllActiveDepartments() const;
    DepartmentType GetLatestUnlockedDepartment() const;
    DepartmentType GetUpcomingDepartment() const;

    // ---- lines and fees ----
    std::optional<AddQueueResult> StandQueueInConsultationFees(PatientBase* patient);
    std::optional<AddQueueResult> StandQueueInPharmacy(PatientBase* patient);
    std::optional<AddQueueResult> StandInQueue(PatientBase* patient, PaymentDepartment* counter);
    LargeNumber CalculateConsultationFees() const;
    // The fee from its parts: base fee, the current-step multipliers of the open clinics, the
    // campaign multiplier and the percentage charged.
    static LargeNumber ConsultationFee(int consultationFees, const std::vector<int>& multipliers,
                                       int campaignMultiplier, float percentage);

    // ---- unlocking ----
    void UnlockNewDepartment(DepartmentType type, std::function<void(bool)> callbackUnlockedFunc);
    void CheckMissions();
    bool CanBuyDepartment(const UI::Admin::DepartmentsDataForUI& entry) const;
    bool IsDependentDepartmentsAlreadyUnlocked(const std::string& text) const;

    // ---- treatments ----
    void CbOnDiagnosisComplated(Doctor::DoctorType doctorType);
    void StartDiagnosisToNextPatient(Doctor::DoctorType doctorType);

    // ---- restore of a lived-in hospital ----
    using PatientList = std::vector<PatientBase*>;
    // Each pass walks the unplaced patients and moves those it places to `used`.
    void PreloadsDoctorWithPatients(PatientList& patients, PatientList& used);
    void PreloadsInTheWaitingLobby(PatientList& patients, PatientList& used);
    void PreloadsInConsulationFeesQueue(PatientList& patients, PatientList& used);
    void PreloadsInPharmacyQueue(PatientList& patients, PatientList& used);
    void PreloadInspectAndReturnHome(PatientList& patients, PatientList& used);

    // Raised after every unlock of this hospital's departments.
    Engine::Event<DepartmentType> OnNewDepartmentUnlocked;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Arch::Core::GameContext* stateController = nullptr;
    ::Management::Hospital::HospitalBuilding* hospitalBuilding = nullptr;
    // Held apart so this header does not carry the designer documents.
    std::unique_ptr<Patient::PatientTypeScriptable> patientScriptable;
    std::unique_ptr<Doctor::DoctorDataContainer> doctorDataContainer;
    Patient::ScriptedPatientArrivals* scriptedArrivals = nullptr;
    std::string buildingPath, arrivalsPath;
    // Hears the treatments of the game it is handed, once it is both enabled and handed one.
    void FollowGame();
    Engine::EventFollower<Doctor::DoctorType> diagnosisOver;
};

}  // namespace Management::Hospital
