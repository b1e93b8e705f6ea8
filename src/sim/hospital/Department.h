#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "types/TypesFwd.h"
#include "base/LargeNumber.h"
#include "sim/hospital/BaseDepartment.h"
#include "types/DoctorType.h"
#include "sim/hospital/HandOverDictionary.h"
#include "sim/hospital/InspectionBase.h"
#include "sim/hospital/StaffPosition.h"
#include "sim/hospital/WaitingLobby.h"


namespace Engine { class Routine; }
namespace Management::SaveLoad { class DoctorEntity; }
namespace Management::Doctor {
class Doctor;
}
namespace Management::Patient {
class PatientBase;
}

namespace Management::Hospital {

class DepartmentDoctorSeat;
class DepartmentQueueHelper;
namespace Core {
class EntityAnimator;
}

// A treatment clinic: seats with a doctor place and a patient place each, the chair outside the
// door, the waiting lobby and the inspection rectangle. It hires doctors into its seats, admits
// patients, and is paid its income for every patient treated.
//
// The clinic kinds (ENTDepartment, DentistDepartment, ...) differ only in the missions they
// evaluate; the scene names the kind and the registry gives the clinic its mission lists.
class Department : public BaseDepartment {
  public:
    using PatientBase = Management::Patient::PatientBase;
    using Doctor = Management::Doctor::Doctor;

    // One treatment place.
    class PatientWaitingQueue {
      public:
        bool isBed = false;
        Engine::Transform* transform = nullptr;
        bool isAvailable = true;
        PatientBase* patientBase = nullptr;

        bool IsBed() const { return isBed; }
        PatientBase* GetPatientBase() const { return patientBase; }
        // Takes the place and hands the patient the callback that frees it.
        void InitPatient(PatientBase* patient);
        void ReleasePosition() {
            isAvailable = true;
            patientBase = nullptr;
        }
    };
    class DepartmentDoctor : public StaffPosition {
      public:
        using StaffPosition::StaffPosition;
    };

    Department();
    ~Department() override;

    // The missions of the clinic kind: after each treated patient, and when its panel closes.
    std::vector<MissionEnum> attendPatientMissions;
    std::vector<MissionEnum> uiCloseMissions;
    // Gives the clinic the missions of a kind ("ENTDepartment", ...); false for an unknown kind.
    bool SetClinicKind(const std::string& kind);
    static const std::vector<std::string>& ClinicKinds();
    // Whether some clinic kind counts its treated patients toward that mission.
    static bool CountsPatientsFor(MissionEnum mission);

    LargeNumber income;
    std::vector<DepartmentDoctorSeat*> departmentDoctorSeats;
    std::vector<std::unique_ptr<PatientWaitingQueue>> patientWaitingQueueList;
    std::vector<DepartmentDoctor> arrDoctorPositions;
    WaitingLobby waitingLobby;
    InspectionBase inspectionBase;
    std::vector<Engine::Vector3> calculatedPathToDoor;
    Core::EntityAnimator* deaprtmentDoorAnim = nullptr;
    float doorOpenDistance = 2;
    ::Management::Doctor::DoctorType doctorType = ::Management::Doctor::DoctorType::NONE;
    Engine::Transform* patientConsultPoint = nullptr;
    Engine::Transform* cabinOutsideWaitingPosition = nullptr;
    Engine::GameObject* waitingChair = nullptr;
    std::unique_ptr<DepartmentQueueHelper> departmentQueueHelper;
    // Whether a game is in play (its ports are set).
    bool InPlay() const;
    std::vector<Doctor*> doctorList;

    // ---- properties ----
    const LargeNumber& Income() const { return income; }
    bool IsUnlocked() const;
    LargeNumber IncomeWithMultiplyer() const;
    int TotalStaffSlots() const { return static_cast<int>(departmentDoctorSeats.size()); }
    int GetTotalStaffSlots() const { return static_cast<int>(arrDoctorPositions.size()); }
    int CurrStaff() const { return static_cast<int>(doctorList.size()); }
    WaitingLobby& GetWaitingLobby() { return waitingLobby; }
    InspectionBase& Inspection() { return inspectionBase; }
    ::Management::Doctor::DoctorType GetDoctorType() const { return doctorType; }
    Engine::Transform* PatientConsultPoint() const { return patientConsultPoint; }
    bool IsWaitingChairUnlocked() const;
    bool CanAddIntoQueue() const;

    // ---- BaseDepartment ----
    void LoadDepartment(Arch::Core::GameContext* stateController) override;
    void LoadUpgradeContent(const std::optional<UpgradableContent>& content) override {
        upgradeContent = content;
    }
    using BaseDepartment::LoadUpgradeContent;
    float GetStaffPercentage() const override;

    // Mission hooks of the clinic kind.
    virtual void MissionAttendPatients();
    virtual void CheckMissionsAfterUIClose();

    void CalculateDepartmentIncome(int currLevel);
    LargeNumber GetMultiplierConstant(const LargeNumber& value) const;
    void UnlockDepartment();
    // One more doctor; false (nothing changed) when none could be made.
    bool HireStaff();
    bool CanHireStaff() const;
    bool HasFreeDoctorPosition() const;
    // After a restore: every free treatment place with a doctor calls in a waiting patient, so
    // those restored on chairs and in the lobby go before newcomers.
    void CallInWaitingPatients();
    bool CanAddDoctor() const { return CurrStaff() < GetTotalStaffSlots(); }
    Engine::Transform* GrabTheDoctorPosition();
    void AddDoctor(Doctor* doctor);
    void SetDoctorEntityExternally(const SaveLoad::DoctorEntity& entity, int index);
    Doctor* GetDoctorByIndex(int index) const;
    Doctor* GetDoctorIfAvailable() const;
    PatientActionDuringTreatment GetPatitentActionDuringTreatment(int index) const;
    bool IsOverrideY(int index) const;
    // Claims the first free place among seats that have a doctor; the consult point at the
    // patient's height, or the zero vector and index -1 when none is free.
    Engine::Vector3 GetCheckupGrabbedPosition(PatientBase* patient, int& index);
    // Claims a place and returns the walk to it; none when no place is free.
    std::optional<std::vector<Engine::Vector3>> GetCheckupGrabbedPositionInList(
        PatientBase* patient, int& index, bool wasWaitingNearTheDoor);
    std::vector<Engine::Vector3> GetCalculatedPositionRelatedToPatientY(float patientY,
                                                                        bool inverse,
                                                                        bool keepFirstIndex) const;
    Engine::Transform* GetPatientTreatmentPoint(const PatientBase* patient) const;
    HandOverDictionary AddIntoOutsideCabinQueue(PatientBase* patient);
    void AssistNextPatient();
    void UnlockWaitingChair(bool unlocked);
    void PurchasedWaitingChair();
    void OpenTheDepartmentDoor(PatientBase* patient);
    void ReceiveCashFromPatient(const Engine::Vector3& position);
    float GetTreatmentTime() const;
    LargeNumber GetAverageIncomePerMin() const;

    // Every treatment place's holder, for checks and the status summary.
    int PatientsInTreatmentPlaces() const;
    int WaitingCount() const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;

  private:
    void BuildSeatData();
    void CbOnPatientAdded(int) {}
    Engine::Routine DoorRoutine(PatientBase* patient);

    std::vector<std::string> seatPaths, lobbyGroupPaths;
    std::string doorAnimPath, consultPath, chairPlacePath, chairPath;
    bool seatDataBuilt = false;
};

}  // namespace Management::Hospital
