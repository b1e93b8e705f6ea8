#include "sim/hospital/HospitalComponents.h"
#include "sim/hospital/InvestorBoosterHanlder.h"
#include "sim/hospital/InvestorGuy.h"

#include <functional>

#include "persistence/MasterLoader.h"
#include "sim/hospital/PeopleSpawner.h"
#include "sim/ledger/Wallet.h"
#include "sim/ports/SavedGame.h"
#include "types/GameProbabilityType.h"
#include "sim/hospital/AdminDepartment.h"
#include "sim/hospital/Cashier.h"
#include "sim/hospital/ConditionalRevealer.h"
#include "sim/hospital/ConsulationDepartment.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/DepartmentDoctorSeat.h"
#include "sim/hospital/Doctor.h"
#include "sim/hospital/EntityAnimator.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalBuildingRevealer.h"
#include "sim/hospital/HospitalInvariants.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/InspectionArea.h"
#include "sim/hospital/InspectionAreaManger.h"
#include "sim/vehicles/ParkingRevealer.h"
#include "sim/hospital/PharmacyDepartment.h"
#include "sim/hospital/WaitingLobbySeats.h"
#include "sim/hospital/WorkProgressBar.h"
#include "sim/hospital/patients/PatientBase.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace Management::Hospital {

namespace {

// Scene markers without data or behaviour.
class DepartmentInspection : public Engine::Component {};
class FreeRomePointManager : public Engine::Component {};

}  // namespace

void RegisterHospitalComponents() {
    using Engine::ComponentRegistry;
    // The names are the program's, registered once: a second call finds them taken.
    if (ComponentRegistry::Has("HospitalManager")) return;
    ComponentRegistry::Register<HospitalManager>("HospitalManager");
    ComponentRegistry::Register<InspectionAreaManger>("InspectionAreaManger");
    ComponentRegistry::Register<HospitalBuilding>("HospitalBuilding");
    ComponentRegistry::Register<InvestorBoosterHanlder>("InvestorBoosterHanlder");
    ComponentRegistry::Register<InvestorGuy>("InvestorGuy");
    ComponentRegistry::Register<Department>("Department");
    for (const std::string& kind : Department::ClinicKinds()) {
        ComponentRegistry::Register(kind, [kind] {
            auto d = std::make_unique<Department>();
            d->SetClinicKind(kind);
            return d;
        });
    }
    ComponentRegistry::Register<DepartmentDoctorSeat>("DepartmentDoctorSeat");
    ComponentRegistry::Register<WaitingLobbySeats>("WaitingLobbySeats");
    ComponentRegistry::Register<ConsulationDepartment>("ConsulationDepartment");
    ComponentRegistry::Register<PharmacyDepartment>("PharmacyDepartment");
    ComponentRegistry::Register<AdminDepartment>("AdminDepartment");
    ComponentRegistry::Register<InspectionArea>("InspectionArea");
    ComponentRegistry::Register<DepartmentInspection>("DepartmentInspection");
    ComponentRegistry::Register<FreeRomePointManager>("FreeRomePointManager");
    ComponentRegistry::Register<Doctor::Doctor>("GeneralDoctor");
    ComponentRegistry::Register<Cashier>("Cashier");
    ComponentRegistry::Register<Core::EntityAnimator>("EntityAnimator");
    ComponentRegistry::Register<Core::WorkProgressBar>("WorkProgressBar");
    ComponentRegistry::Register<Revealer::ConditionalRevealer>("ConditionalRevealer");
    ComponentRegistry::Register<Revealer::ParkingRevealer>("ParkingRevealer");
    ComponentRegistry::Register<Revealer::HospitalBuildingRevealer>("HospitalBuildingRevealer");
}

void ReportHospitalStatus(nlohmann::json& status, SavedGame& saved, const Economy::Wallet& wallet,
                          const PeopleSpawner& people) {
    auto& world = Engine::World::Get();
    auto* hm = world.FindObjectOfType<HospitalManager>(true);
    if (!hm || !hm->GetHospitalBuilding()) return;
    nlohmann::json departments = nlohmann::json::array();
    auto& saveModel = saved.MasterLoader().HospitalDepartmentSaveModel();
    for (const Department* d : hm->GetAllUnlockedDepartmemts()) {
        const auto* record = saveModel.GetData(d->departmentType);
        departments.push_back({{"type", Engine::EnumName(d->departmentType)},
                               {"level", record ? record->CurrLevel() : 1},
                               {"staff", d->CurrStaff()},
                               {"treated", record ? record->PatientTreated() : 0},
                               {"waiting", d->WaitingCount()}});
    }
    status["departments"] = departments;
    nlohmann::json byState = nlohmann::json::object();
    for (const Patient::PatientBase* p : people.PatientPoolList()) {
        const std::string name = Engine::EnumName(p->GetPatientState());
        byState[name] = byState.value(name, 0) + 1;
    }
    status["patientsByState"] = byState;
    status["patientPool"] = people.PatientPoolList().size();
    const Economy::Ledger& ledger = wallet.GetLedger();
    auto sum = [](const auto& byKind, auto kind) {
        auto it = byKind.find(kind);
        return it == byKind.end() ? LargeNumber() : it->second;
    };
    status["feesPaid"] = sum(ledger.earned, Economy::MoneySource::CONSULTATION_FEE).ToString();
    status["treatmentIncomePaid"] = sum(ledger.earned, Economy::MoneySource::TREATMENT).ToString();
    nlohmann::json earned = nlohmann::json::object(), spent = nlohmann::json::object();
    for (const auto& [source, amount] : ledger.earned) earned[Engine::EnumName(source)] = amount.ToString();
    for (const auto& [kind, amount] : ledger.spent) spent[Engine::EnumName(kind)] = amount.ToString();
    status["ledger"] = {{"openingCash", ledger.openingCash.ToString()},
                        {"earned", earned},
                        {"spent", spent},
                        {"expectedCash", ledger.ExpectedCash().ToString()}};
    status["invariantViolations"] = HospitalInvariants::Check(*hm, wallet, people).size();
}

}  // namespace Management::Hospital
