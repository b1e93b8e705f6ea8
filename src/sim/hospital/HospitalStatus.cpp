/*
 * Writes a snapshot of the hospital into a JSON status object: departments, patients by state,
 * money and the number of broken invariants. The manager is looked up in the world, while the
 * save, wallet and patient pool are passed in by the caller. Department rows join live objects
 * with their saved records, and the money figures come from the wallet's ledger. Amounts are
 * written as text through ToString, whereas patient and department counts stay numbers.
 */
#include "sim/hospital/HospitalComponents.h"

#include "base/EnumNames.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/MasterLoader.h"
#include "platform/World.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalInvariants.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/PeopleSpawner.h"
#include "sim/hospital/patients/PatientBase.h"
#include "sim/ledger/Wallet.h"
#include "sim/ports/SavedGame.h"

namespace Management::Hospital {

void ReportHospitalStatus(nlohmann::json& status, SavedGame& saved, const Economy::Wallet& wallet,
                          const PeopleSpawner& people) {
    auto& world = Engine::World::Get();
    auto* hm = world.FindObjectOfType<HospitalManager>(true);
    // Without a manager or a building, status is left exactly as it came in, so a reader must
    // expect these keys to be absent.
    if (!hm || !hm->GetHospitalBuilding()) return;
    nlohmann::json departments = nlohmann::json::array();
    auto& saveModel = saved.MasterLoader().HospitalDepartmentSaveModel();
    for (const Department* d : hm->GetAllUnlockedDepartmemts()) {
        // An unlocked department may have no saved record yet; it is then reported at level 1 with
        // 0 treated, while staff and waiting still come from the live object.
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
        // A state not seen before starts from 0, so three patients in one state count 1, 2, 3.
        // States that no patient is in get no key at all.
        byState[name] = byState.value(name, 0) + 1;
    }
    status["patientsByState"] = byState;
    status["patientPool"] = people.PatientPoolList().size();
    const Economy::Ledger& ledger = wallet.GetLedger();
    // A kind with no entry in the ledger yields a default LargeNumber, so the two income keys
    // below are written even before anything is earned.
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
