/*
 * Walks the hospital's live state and turns each contradiction into a line of text, without
 * correcting anything. Check feeds one Checker with the departments, then the two counters, and
 * afterwards compares the wallet with its ledger and goes through the patient pool. The Checker
 * notes the first place found for each patient in one map, so a second place is noticed even when
 * it lies in another department or at a counter. An empty result means that no check failed.
 */
#include "sim/hospital/HospitalInvariants.h"

#include <map>
#include <set>

#include "sim/hospital/PeopleSpawner.h"
#include "sim/ledger/Wallet.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/Doctor.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/PaymentDepartment.h"
#include "sim/hospital/patients/PatientBase.h"
#include "platform/GameObject.h"
#include "sim/hospital/DepartmentQueueHelper.h"
#include "sim/hospital/PaymentDepartmentQueueHelper.h"

namespace Management::Hospital {

namespace {

using Patient::PatientBase;
using Patient::PatientState;

// The end of the address tells apart patients whose objects share a name: address 1234567 gives
// "#34567". It helps only within one run, as addresses change between runs.
std::string Name(const PatientBase* p) {
    return p->gameObject()->name() + "#" + std::to_string(reinterpret_cast<uintptr_t>(p) % 100000);
}

class Checker {
  public:
    std::vector<std::string> out;
    std::map<const PatientBase*, std::string> where;  // the one place each patient holds

    // Records that p holds this place. emplace keeps the first entry, so a patient met at three
    // places gives two findings, both naming the first place. An empty holder is itself a finding,
    // so places that may rightly be empty must be skipped before calling this.
    void Hold(const PatientBase* p, const std::string& place) {
        if (!p) {
            out.push_back(place + " is held by nobody");
            return;
        }
        auto [it, fresh] = where.emplace(p, place);
        if (!fresh) out.push_back(Name(p) + " holds both " + it->second + " and " + place);
        if (p->IsInactive()) out.push_back(Name(p) + " is free in the pool but holds " + place);
    }
    // One matching state is enough; otherwise the finding names the state the patient is really
    // in.
    void ExpectState(const PatientBase* p, std::initializer_list<PatientState> states,
                     const std::string& place) {
        for (PatientState s : states)
            if (p->GetPatientState() == s) return;
        out.push_back(Name(p) + " is " + Engine::EnumName(p->GetPatientState()) + " at " + place);
    }

    // Goes through the department's treatment places, its cabin chair, its lobby and its doctors.
    // The first three feed the shared map; doctors do not, because the patient in treatment
    // already counts as the holder of a place.
    void Department(const ::Management::Hospital::Department& d) {
        const std::string dn = Engine::EnumName(d.departmentType);
        for (size_t i = 0; i < d.patientWaitingQueueList.size(); ++i) {
            const auto& place = *d.patientWaitingQueueList[i];
            const std::string name = dn + " place " + std::to_string(i);
            // The flag and the pointer must tell the same story: free with no patient, or taken
            // with one. A place with isAvailable false and no patient is reported as marked taken
            // against its holder.
            if (place.isAvailable != (place.patientBase == nullptr))
                out.push_back(name + " is marked " + (place.isAvailable ? "free" : "taken") +
                              " against its holder");
            // A free place is normal, so it must not reach Hold, which would report it as held by
            // nobody.
            if (!place.patientBase) continue;
            Hold(place.patientBase, name);
            // The walking states belong here because a place is held while its patient is still on
            // the way to it.
            ExpectState(place.patientBase,
                        {PatientState::GOING_TOWARDS_DOCTOR,
                         PatientState::GOING_TOWARDS_DOCTOR_FROM_WAITING_CHHAIR,
                         PatientState::GOING_TOWARDS_DOCTOR_FROM_WAITING_LOBBY,
                         PatientState::IN_TREATMENT, PatientState::WAITING_FOR_DIAGNOSIS},
                        name);
            if (place.patientBase->Department() != &d)
                out.push_back(Name(place.patientBase) + " holds " + name +
                              " of another department");
        }
        if (d.departmentQueueHelper) {
            const auto& chair = d.departmentQueueHelper->PatientTransformList();
            // A full chair is fine: with a maximum of 1, one patient passes and two are reported.
            if (static_cast<int>(chair.size()) > d.departmentQueueHelper->maxQueueLength)
                out.push_back(dn + " chair holds " + std::to_string(chair.size()) + " patients");
            for (const PatientBase* p : chair) {
                Hold(p, dn + " chair");
                ExpectState(
                    p,
                    {PatientState::GOING_TOWARDS_CABIN_CHAIR, PatientState::WAITING_OUTSIDE_CABIN},
                    dn + " chair");
            }
        }
        // Catches one seat handed to two entries, which Hold cannot see because it looks at
        // patients and not at seats.
        std::set<const Engine::Transform*> seats;
        for (const auto& seat : d.waitingLobby.WaitingSeatQueue()) {
            const std::string name = dn + " lobby seat";
            if (!seats.insert(seat.T_seat()).second) out.push_back(name + " given twice");
            // A seat's object is active while the seat is free and inactive while it is taken, so
            // an active one in the waiting list is a contradiction.
            if (seat.T_seat() && seat.T_seat()->gameObject()->activeSelf())
                out.push_back(name + " is taken but shows free");
            Hold(seat.GetPatientBase(), name);
            if (seat.GetPatientBase())
                ExpectState(seat.GetPatientBase(), {PatientState::WAITING_IN_LOBBY}, name);
        }
        // The opposite direction of the loop above: a seat left hidden after its patient has gone
        // appears in no waiting entry and shows only in the totals. Three hidden seats with two
        // patients waiting give a finding.
        int shownTaken = 0;
        for (const Engine::Transform* t : d.waitingLobby.seatTrans)
            if (!t->gameObject()->activeSelf()) ++shownTaken;
        if (shownTaken != static_cast<int>(d.waitingLobby.WaitingSeatQueue().size()))
            out.push_back(dn + " lobby shows " + std::to_string(shownTaken) + " seats taken for " +
                          std::to_string(d.waitingLobby.WaitingSeatQueue().size()) + " waiting");
        for (const Doctor::Doctor* doc : d.doctorList) {
            const PatientBase* p = doc->CurrentPatient();
            if (!p) continue;
            // The patient must be in treatment and belong to this very department; failing either
            // one is enough for a finding.
            if (p->GetPatientState() != PatientState::IN_TREATMENT || p->Department() != &d)
                out.push_back(dn + " doctor treats " + Name(p) + " who is " +
                              Engine::EnumName(p->GetPatientState()));
            if (d.GetPatientTreatmentPoint(p) == nullptr)
                out.push_back(dn + " doctor treats " + Name(p) + " who holds no place");
        }
    }

    // The caller passes the allowed states because the two counters serve patients at different
    // stages of their visit.
    void Counter(const PaymentDepartment& c, std::initializer_list<PatientState> states) {
        const std::string dn = Engine::EnumName(c.departmentType);
        for (const auto& [cashier, line] : c.CashierQueueHelperDict()) {
            // A cashier may have no line, and then there is nothing to check.
            if (!line) continue;
            if (line->GetPatientWaitCount() > line->maxQueueLength)
                out.push_back(dn + " line is over its length");
            for (const PatientBase* p : line->PatientTransformList()) {
                Hold(p, dn + " line");
                ExpectState(p, states, dn + " line");
            }
        }
    }
};

}  // namespace

std::vector<std::string> HospitalInvariants::Check(const HospitalManager& hospital,
                                                   const Economy::Wallet& wallet,
                                                   const PeopleSpawner& people) {
    Checker c;
    const HospitalBuilding* b = hospital.GetHospitalBuilding();
    // Without a building this is the only finding; the wallet and the pool are not looked at.
    if (!b) return {"no hospital building"};
    for (const Department* d : b->Departments()) c.Department(*d);
    if (b->ConsultationDepartments())
        c.Counter(*b->ConsultationDepartments(),
                  {PatientState::PAY_CONSULATION_FEES, PatientState::INITILIZE});
    if (b->PharmacyDepartments())
        c.Counter(*b->PharmacyDepartments(), {PatientState::GO_TOWARDS_PHARMACY});
    // Every amount went through the wallet: the cash is the opening cash plus what was earned
    // minus what was spent (up to the rounding of big-number sums taken in another order).
    const auto& ledger = wallet.GetLedger();
    const LargeNumber cash = wallet.Cash();
    if (!ledger.Agrees(cash))
        c.out.push_back("cash " + cash.ToString() + " is not the ledger's " +
                        ledger.ExpectedCash().ToString());
    // Gems are whole numbers and must match exactly, without the rounding allowance that cash
    // gets.
    if (ledger.ExpectedGems() != wallet.Gems())
        c.out.push_back("gems " + std::to_string(wallet.Gems()) + " are not the ledger's " +
                        std::to_string(ledger.ExpectedGems()));
    std::set<const PatientBase*> pool;
    for (const PatientBase* p : people.PatientPoolList()) {
        if (!pool.insert(p).second) c.out.push_back(Name(p) + " is in the pool twice");
        // A patient should be either inactive and hidden, or in use and shown. The two flags are
        // therefore opposites, and equal values are the error: both true reads "but shown", both
        // false "but hidden".
        if (p->IsInactive() == p->gameObject()->activeSelf())
            c.out.push_back(Name(p) + " is " + Engine::EnumName(p->GetPatientState()) +
                            (p->IsInactive() ? " but shown" : " but hidden"));
    }
    return c.out;
}

}  // namespace Management::Hospital
