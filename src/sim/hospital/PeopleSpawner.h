#pragma once
#include <memory>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/Event.h"

#include "sim/ports/PatientArrivals.h"
#include "types/TypesFwd.h"

namespace Management::SaveLoad { class GameLoadProbability; }
namespace Management::core { struct GameLoadDictionary; }

namespace Management::Doctor { class Doctor; }
namespace Engine { class Transform; }
namespace Arch::Core { class GameContext; }

namespace Engine { class Component; }

namespace Management {
namespace Patient { class PatientBase; }
namespace Car { class CarBase; }
}  // namespace Management

namespace Management::Hospital {

class Cashier;
class HospitalBuilding;
class PaymentDepartment;

// The hospital's people: patients from the pool, doctors and cashiers, and the restore of a
// lived-in hospital at load. The vehicles hand it their passengers.
class PeopleSpawner : public PatientArrivals {
public:
    // New people are made under `owner`'s object.
    explicit PeopleSpawner(Engine::Component* owner);
    ~PeopleSpawner() override;
    void Bind(Arch::Core::GameContext* ctx) { context = ctx; }

    // Raised after every state change of a pooled patient has been stored, before its entry
    // action runs.
    Engine::Event<Patient::PatientBase*, Patient::PatientState> OnPatientStateChanged;
    // Raised after every finished treatment of a doctor this spawner made.
    Engine::Event<Doctor::DoctorType> Cb_OnDiagnosisOver;

    // PatientArrivals
    void LetOut(Car::CarBase* car, Engine::Transform* spawnTransform) override;
    void LetOutOnFoot(Engine::Transform* spawnTransform) override;
    bool CarSpawnChance() override;

    // A free patient from the pool (or a new one) placed at the spawn point, bound to its car.
    Patient::PatientBase* SpawnNewPatient(Car::CarBase* carBase, Engine::Transform* spawnTransform,
                                          Arch::Core::GameContext* sc);
    // The same, then sent towards the hospital gate.
    Patient::PatientBase* SpawnPatient(Car::CarBase* carBase, Engine::Transform* spawnTransform,
                                       Arch::Core::GameContext* sc);
    Patient::PatientBase* SpawnPatientAtPoint(Engine::Transform* spawnTransform,
                                              Arch::Core::GameContext* sc);
    // The doctor made, or none (no free place, no template, a department that takes none).
    Doctor::Doctor* SpawnDoctor(Doctor::DoctorType doctorType, Arch::Core::GameContext* sc);
    Doctor::Doctor* SpawnDoctor(DepartmentType departmentType, Arch::Core::GameContext* sc);
    // Whether SpawnDoctor would make one now: the check a hire is priced on.
    bool CanSpawnDoctor(DepartmentType departmentType, Arch::Core::GameContext* sc) const;
    Cashier* SpawnCashierInPaymentDepartment(PaymentDepartment* paymentDepartment,
                                             PaymentCallbackKey paymentKey);
    void SpawnCashierInConsulationDepartment(Arch::Core::GameContext* sc);
    void SpawnCashierInPharmacyDepartment(Arch::Core::GameContext* sc);
    // A percentage p succeeds in p + 1 of every 100 draws; a type without a record never does.
    bool IsProbabilityTrue(SaveLoad::GameProbabilityType probabilityType);
    // The restore of a lived-in hospital: parked cars and their patients already inside.
    void ExamineAndLoadGame(Arch::Core::GameContext* sc);
    void SpawnsPatientsInArray(Arch::Core::GameContext* sc, core::GameLoadDictionary& dictonary);
    Patient::PatientBase* GetPatientFromPool() const;
    Patient::PatientBase* GetFTUEPatient() const;
    const std::vector<Patient::PatientBase*>& PatientPoolList() const { return patientPoolList; }
    void SetGameLoadProbability(SaveLoad::GameLoadProbability probability);

private:
    // The building of the context's hospital; none without one.
    static HospitalBuilding* Building(Arch::Core::GameContext* sc);

    Engine::Component* owner = nullptr;
    Arch::Core::GameContext* context = nullptr;
    // Every patient ever created in this scene, in creation order (the pool).
    std::vector<Patient::PatientBase*> patientPoolList;
    // Which of them are free (inactive), one bit per place in the pool, kept as their states
    // change: finding the first free one reads these words, not every patient.
    void AddToPool(Patient::PatientBase* patient);
    void MarkFree(size_t place, bool free);
    // Each pooled patient's place, looked up on every state change: an open-addressed table
    // of pointers and places, so a look-up reads one or two neighbouring slots of one array
    // instead of a bucket and a separately allocated node.
    struct PlaceSlot {
        const Patient::PatientBase* patient = nullptr;
        size_t place = 0;
    };
    const PlaceSlot* FindPlace(const Patient::PatientBase* patient) const;
    size_t PlaceIndex(const Patient::PatientBase* patient) const;
    std::vector<PlaceSlot> poolPlace;  // size a power of two, at most half full
    std::vector<uint64_t> freeInPool;
    Engine::EventSubscription<Patient::PatientBase*, Patient::PatientState> poolStates;
    std::unique_ptr<SaveLoad::GameLoadProbability> gameLoadProbability;
};

}  // namespace Management::Hospital
