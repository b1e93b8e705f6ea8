// The hospital manager's part of restoring a lived-in hospital: five passes over the patients
// created for the parked cars, each placing a random share of them at one station.
#include <algorithm>

#include "sim/hospital/PeopleSpawner.h"
#include "types/GameProbabilityType.h"
#include "sim/ports/GameContext.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/patients/PatientBase.h"
#include "types/PatientActionDuringTreatment.h"

namespace Management::Hospital {

namespace {

using PatientList = HospitalManager::PatientList;

// Every value equal to p is removed and the others keep their order. Each pass loops over a copy
// of the list, so this erase cannot disturb the loop that calls it.
void MoveToUsed(Patient::PatientBase* p, PatientList& patients, PatientList& used) {
    patients.erase(std::remove(patients.begin(), patients.end(), p), patients.end());
    used.push_back(p);
}

// With no game in play the answer is false, so the passes that ask here leave all patients where
// they are.
bool Chance(Arch::Core::GameContext* sc, SaveLoad::GameProbabilityType type) {
    Arch::Core::GameContext* gm = Arch::Core::GameInPlay(sc);
    return gm && gm->People()->IsProbabilityTrue(type);
}

}  // namespace

void HospitalManager::PreloadsDoctorWithPatients(PatientList& patients, PatientList& used) {
    // The loop needs its own copy because MoveToUsed erases from patients, which would invalidate
    // iterators into it. With A, B, C and only B placed, the loop still reaches C while patients
    // shrinks to A, C.
    for (Patient::PatientBase* p : PatientList(patients)) {
        if (!Chance(stateController, SaveLoad::GameProbabilityType::PATIENT_AT_DOCTOR)) continue;
        p->SetDisease();
        Department* d = p->Department();
        if (!d) continue;
        // The index goes in as -1, and a value still negative after the call means no place was
        // given. The patient then stays in patients, with the disease already set, for a later
        // pass.
        int index = -1;
        const Engine::Vector3 point = d->GetCheckupGrabbedPosition(p, index);
        if (index < 0) continue;
        Engine::Transform* seat = d->GetPatientTreatmentPoint(p);
        // A lying patient takes both position and rotation from the treatment point. Any other
        // action, or a missing treatment point, sets only the position and keeps the rotation.
        if (d->GetPatitentActionDuringTreatment(index) == PatientActionDuringTreatment::LAYING &&
            seat) {
            p->transform().SetPosition(seat->position());
            p->transform().SetRotation(seat->rotation());
        } else {
            p->transform().SetPosition(point);
        }
        p->PreloadGoTowardsDoctor(index);
        MoveToUsed(p, patients, used);
    }
}

void HospitalManager::PreloadsInTheWaitingLobby(PatientList& patients, PatientList& used) {
    for (Patient::PatientBase* p : PatientList(patients)) {
        if (!Chance(stateController, SaveLoad::GameProbabilityType::PATIENT_AT_WAITING_LOBBY))
            continue;
        p->SetDisease();
        Department* d = p->Department();
        if (!d) continue;
        // The chair is used only while it is shown: a patient queued for a hidden chair would
        // never be placed.
        if (d->CanAddIntoQueue() && d->IsWaitingChairUnlocked()) {
            p->PreloadGameWithWaitingOutsideCabin(d->AddIntoOutsideCabinQueue(p));
            MoveToUsed(p, patients, used);
            continue;
        }
        auto dict = d->GetWaitingLobby().AddIntoWaitingQueue(p);
        if (!dict || dict->Empty())
            return;  // the lobby is full: later patients wait for later passes
        p->PreloadGameWithWaitingLobby(std::move(*dict));
        MoveToUsed(p, patients, used);
    }
}

void HospitalManager::PreloadsInConsulationFeesQueue(PatientList& patients, PatientList& used) {
    for (Patient::PatientBase* p : PatientList(patients)) {
        if (!Chance(stateController, SaveLoad::GameProbabilityType::PATIENT_AT_RECEPTION_QUEUE))
            continue;
        // The patient changes list only if the call reports success; otherwise a later pass can
        // still take them.
        if (p->PreloadPayConsultationFees()) MoveToUsed(p, patients, used);
    }
}

void HospitalManager::PreloadsInPharmacyQueue(PatientList& patients, PatientList& used) {
    for (Patient::PatientBase* p : PatientList(patients)) {
        if (!Chance(stateController, SaveLoad::GameProbabilityType::PATIENT_AT_FARMACY_QUEUE))
            continue;
        p->SetDisease();
        // Unlike the reception pass, no result is checked here: each patient who passes the roll
        // counts as placed.
        p->PreloadProceedTowardsPharmacyPayment();
        MoveToUsed(p, patients, used);
    }
}

void HospitalManager::PreloadInspectAndReturnHome(PatientList& patients, PatientList& used) {
    // No chance is rolled here, so everyone still in patients is taken and the list ends empty. A
    // pass run after this one on the same list would find nobody.
    for (Patient::PatientBase* p : PatientList(patients)) {
        p->PreloadInspectionArea();
        MoveToUsed(p, patients, used);
    }
}

}  // namespace Management::Hospital
