#pragma once
#include <functional>
#include <string>
#include <vector>

#include "types/DepartmentType.h"
#include "types/DoctorType.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Transform.h"

namespace Arch::Core {
class GameContext;
}
namespace Management::SaveLoad {
class DoctorEntity;
class HospitalDepartentSave;
}  // namespace Management::SaveLoad
namespace Management::Pathfind {
class InHospitalPathFinder;
}
namespace Management::Car {
class HelicopterAnimator;
}

namespace Management::Hospital {

class AdminDepartment;
class Department;
class HospitalManager;
class InvestorBoosterHanlder;
class PaymentDepartment;
namespace Revealer {
class HospitalBuildingRevealer;
}

// The scene side of the hospital: its departments, the two counters, the admin building, the
// revealer of building parts, the walking route inside and the gate. It unlocks departments,
// restores their saved state and writes their counters into the saved game.
class HospitalBuilding : public Engine::Component {
  public:
    Engine::Transform* entryGate = nullptr;
    // A point on the forecourt in front of the gate: walks between the lot and the gate cross
    // the forecourt along its line, clear of the hall's front wall. None: along the gate's line.
    Engine::Transform* forecourtPoint = nullptr;
    HospitalManager* refHospitalManager = nullptr;
    std::vector<Department*> departments;
    PaymentDepartment* pharmacyDepartments = nullptr;
    PaymentDepartment* consulationDepartments = nullptr;
    AdminDepartment* adminDepartment = nullptr;
    Revealer::HospitalBuildingRevealer* hospitalBuildingRevealer = nullptr;
    Pathfind::InHospitalPathFinder* inHospitalpathFinder = nullptr;
    // Whether a game is in play (its ports are set).
    bool InPlay() const;
    // The investor's visit: where the figure stands, the helicopter, the figure's template, the
    // landing place with its money effects, and the figure while it is here.
    Engine::Transform* investorPositionTransform = nullptr;
    Car::HelicopterAnimator* investorAnimator = nullptr;
    std::string investorGuyTemplate = "InvestorGuy";
    InvestorBoosterHanlder* investorVFXhandler = nullptr;
    Engine::GameObject* investorGuy = nullptr;

    // The helicopter sets off; the count towards the next visit waits until the investor left.
    void InviteInvestor();
    void InstantiateInvestorGuy();
    // The investor flies away (after a take, a decline or an expired offer).
    void SendBackInvestor();

    Engine::Transform* EntryGate() const { return entryGate; }
    const std::vector<Department*>& Departments() const { return departments; }
    PaymentDepartment* PharmacyDepartments() const { return pharmacyDepartments; }
    PaymentDepartment* ConsultationDepartments() const { return consulationDepartments; }
    ::Management::Hospital::AdminDepartment* GetAdminDepartment() const { return adminDepartment; }
    Pathfind::InHospitalPathFinder* InHospitalPathFinder() const { return inHospitalpathFinder; }

    void OnStateChange(Arch::Core::GameContext* stateController);
    void UnlockDepartment(DepartmentType type, std::function<void(bool)> callbackUnlockedFunc,
                          bool isLoadGame);
    std::vector<Department*> GetUnlockedDepartments() const;
    std::vector<Department*> GetAllUnlockedDepatments() const;
    Department* GetDepartment(DepartmentType type) const;
    Department* GetDepartment(Doctor::DoctorType doctorType) const;
    bool IsDepartmentUnlocked(DepartmentType type) const;
    std::string GetDepartmentName(DepartmentType type) const;
    void UnlockPaymentDepartment(DepartmentType type);
    void SaveGameDataWithUpdatePatientTreatmentCount(DepartmentType type);
    void SaveGameDataWithStaffHiring(DepartmentType type);
    void SaveGameDataWithWaitingSeats(DepartmentType type);
    void SaveGameDataWithWaitingChairUnlocked(DepartmentType type);
    // The walk from a spawn point to the gate, and back from the gate to a car.
    std::vector<Engine::Vector3> GetPathTowardsHospital(const Engine::Vector3& position) const;
    std::vector<Engine::Vector3> GetPathTowrdsCar(const Engine::Vector3& carPosition) const;
    void LoadDoctorEntityFromSavedFile(DepartmentType type,
                                       const std::vector<SaveLoad::DoctorEntity>& entityList);
    void UpdateSavedDataIntoDepartment(const SaveLoad::HospitalDepartentSave& entry);
    void LoadSavedDataOnPaymentDepartment(const SaveLoad::HospitalDepartentSave& entry);
    void LoadGameData();
    void LoadDepartmentData();
    void SaveGameData() {}
    void LoadSavedData() {}

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    Arch::Core::GameContext* stateController = nullptr;
    std::string investorPositionPath, investorAnimatorPath, investorHandlerPath;
    std::string gatePath, forecourtPath, pharmacyPath, receptionPath, adminPath, revealerPath, pathFinderPath;
    std::vector<std::string> departmentPaths;
};

}  // namespace Management::Hospital
