/*
 * Takes patients from a pool or creates them, places them at a spawn point and sends them towards
 * the hospital. Spawning reuses the first free patient in pool order and instantiates a random
 * template when none is free. The pool list, the pointer table and the free bits share one
 * numbering: a patient's place is its index in the list and stays fixed, because entries are only
 * appended. State events look that place up and flip its bit, so the bits follow the patients
 * without a scan.
 */
#include "sim/hospital/PeopleSpawner.h"

#include "data/GameLoadProbability.h"
#include "data/PatientTypeScriptable.h"

#include <algorithm>

#include "sim/ports/GameContext.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/patients/PatientBase.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "sim/vehicles/CarBase.h"

namespace Management::Hospital {

using Patient::PatientBase;

HospitalBuilding* PeopleSpawner::Building(Arch::Core::GameContext* sc) {
    auto* hm = sc ? sc->HospitalManager() : nullptr;
    return hm ? hm->GetHospitalBuilding() : nullptr;
}

PeopleSpawner::PeopleSpawner(Engine::Component* o)
    : owner(o),
      poolStates(OnPatientStateChanged, [this](PatientBase* p, Patient::PatientState s) {
          // A patient that is not pooled yet has no place, so its events are ignored here.
          // AddToPool reads its state directly when it enters.
          if (const PlaceSlot* slot = FindPlace(p))
              MarkFree(slot->place, s == Patient::PatientState::INACTIVE);
      }) {}

PeopleSpawner::~PeopleSpawner() = default;

void PeopleSpawner::SetGameLoadProbability(SaveLoad::GameLoadProbability probability) {
    gameLoadProbability = std::make_unique<SaveLoad::GameLoadProbability>(std::move(probability));
}

// Place 70, for example, is bit 6 of word 1. Words added by the resize start at zero, so a place
// counts as not free until it is marked.
void PeopleSpawner::MarkFree(size_t place, bool free) {
    const size_t word = place / 64;
    const uint64_t bit = uint64_t{1} << (place % 64);
    if (word >= freeInPool.size()) freeInPool.resize(word + 1, 0);
    if (free)
        freeInPool[word] |= bit;
    else
        freeInPool[word] &= ~bit;
}

size_t PeopleSpawner::PlaceIndex(const PatientBase* patient) const {
    // Objects are at least 16-byte aligned: the low bits say nothing, the multiply mixes the rest.
    const uint64_t key = reinterpret_cast<uintptr_t>(patient) >> 4;
    // Masking with size - 1 stands in for a modulo, which works only for a power of two: 64 slots
    // keep the low 6 bits. The table must not be empty, as the mask would then have every bit set;
    // callers check or grow it first.
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (poolPlace.size() - 1);
}

const PeopleSpawner::PlaceSlot* PeopleSpawner::FindPlace(const PatientBase* patient) const {
    if (poolPlace.empty()) return nullptr;
    // Probes slot by slot, wrapping at the end, until it meets the patient or an empty slot. The
    // table is at most half full, so an empty slot exists and the loop ends. Entries are not
    // removed one by one, so no gap can cut a probe chain short.
    for (size_t i = PlaceIndex(patient);; i = (i + 1) & (poolPlace.size() - 1)) {
        const PlaceSlot& slot = poolPlace[i];
        if (slot.patient == patient) return &slot;
        if (!slot.patient) return nullptr;
    }
}

void PeopleSpawner::AddToPool(PatientBase* patient) {
    if (FindPlace(patient)) return;
    patient->ReportStatesTo(&OnPatientStateChanged);
    // The patient about to be added is counted. The first gives 2 > 0 and creates 64 slots, the
    // 32nd gives 64 > 64 and still fits, and the 33rd gives 66 > 64 and grows the table to 128.
    if ((patientPoolList.size() + 1) * 2 > poolPlace.size()) {
        // Grown to twice the size and filled again from the pool, in order.
        poolPlace.assign(std::max<size_t>(64, poolPlace.size() * 2), PlaceSlot{});
        for (size_t place = 0; place < patientPoolList.size(); ++place) {
            size_t i = PlaceIndex(patientPoolList[place]);
            while (poolPlace[i].patient) i = (i + 1) & (poolPlace.size() - 1);
            poolPlace[i] = {patientPoolList[place], place};
        }
    }
    // Computed after any growth, because the mask depends on the table's size.
    size_t i = PlaceIndex(patient);
    while (poolPlace[i].patient) i = (i + 1) & (poolPlace.size() - 1);
    poolPlace[i] = {patient, patientPoolList.size()};
    patientPoolList.push_back(patient);
    // State changes before this point found no place, so the free bit is set from the current
    // state.
    MarkFree(patientPoolList.size() - 1, patient->IsInactive());
}

// The first free patient in pool order.
PatientBase* PeopleSpawner::GetPatientFromPool() const {
    // Skipping zero words is required as well as fast, since __builtin_ctzll is undefined for 0.
    // If word 0 is empty and the lowest set bit of word 1 is bit 3, the result is place 64 + 3 =
    // 67.
    for (size_t w = 0; w < freeInPool.size(); ++w)
        if (freeInPool[w]) return patientPoolList[w * 64 + static_cast<size_t>(__builtin_ctzll(freeInPool[w]))];
    return nullptr;
}

PatientBase* PeopleSpawner::SpawnNewPatient(Car::CarBase* carBase, Engine::Transform* spawnTransform,
                                          Arch::Core::GameContext* sc) {
    auto* hm = sc ? sc->HospitalManager() : nullptr;
    const auto* data = hm && hm->PatientScriptable()
                           ? hm->PatientScriptable()->GetPatientData(Patient::PatientType::HUMAN)
                           : nullptr;
    // The human patient data is required even when a pooled patient could be reused, so without it
    // nothing spawns.
    if (!data) {
        Engine::Log::Error("patient not specified in scriptable");
        return nullptr;
    }
    PatientBase* patient = GetPatientFromPool();
    if (!patient) {
        auto templateName = data->GetRandomPatient();
        if (!templateName) {
            Engine::Log::Error("patient base is not specified in spcriptable");
            return nullptr;
        }
        Engine::GameObject* go =
            Engine::SceneLoader::InstantiatePrefab(*templateName, nullptr, owner->gameObject()->scene());
        patient = go ? go->GetComponent<PatientBase>() : nullptr;
        if (!patient) {
            Engine::Log::Error("Game Error!! Patient template '" + *templateName +
                               "' has no patient on it");
            return nullptr;
        }
    }
    // Its changes are told from its first one (a new patient is pooled just after).
    patient->ReportStatesTo(&OnPatientStateChanged);
    patient->Initilize(sc);
    patient->SetBaseCar(carBase);
    // Without a spawn transform the patient keeps the position and rotation it already has.
    if (spawnTransform) {
        patient->transform().SetPosition(spawnTransform->position());
        patient->transform().SetRotation(spawnTransform->rotation());
    }
    // Does nothing for a reused patient. A new one is pooled after Initilize, so its first free
    // bit reflects the state that call left it in.
    AddToPool(patient);
    return patient;
}

PatientBase* PeopleSpawner::SpawnPatient(Car::CarBase* carBase, Engine::Transform* spawnTransform,
                                       Arch::Core::GameContext* sc) {
    PatientBase* patient = SpawnNewPatient(carBase, spawnTransform, sc);
    Hospital::HospitalBuilding* building = Building(sc);
    // The path starts from the patient's position, so the patient must be placed before this.
    // Without a building the patient is still returned, but is not sent anywhere.
    if (patient && building)
        patient->MoveTowardsHospital(
            building->GetPathTowardsHospital(patient->transform().position()));
    return patient;
}

PatientBase* PeopleSpawner::SpawnPatientAtPoint(Engine::Transform* spawnTransform,
                                              Arch::Core::GameContext* sc) {
    return SpawnPatient(nullptr, spawnTransform, sc);
}

bool PeopleSpawner::IsProbabilityTrue(SaveLoad::GameProbabilityType probabilityType) {
    // A table set on the spawner wins over the designer data's.
    const SaveLoad::GameLoadProbability* table = gameLoadProbability ? gameLoadProbability.get()
                                                 : context ? context->GameLoadProbability()
                                                           : nullptr;
    // Only one table is consulted: if the spawner's own table lacks this type, the answer is false
    // and the context's table is not tried.
    const auto* record = table ? table->Find(probabilityType) : nullptr;
    if (!record) return false;
    // The comparison includes equality, so 30 succeeds on draws 0 to 30, and 0 still succeeds on a
    // draw of 0.
    return Engine::Random::Range(0, 100) <= record->percentage;
}

void PeopleSpawner::LetOut(Car::CarBase* car, Engine::Transform* spawnTransform) {
    SpawnPatient(car, spawnTransform, context);
}

void PeopleSpawner::LetOutOnFoot(Engine::Transform* spawnTransform) {
    SpawnPatientAtPoint(spawnTransform, context);
}

bool PeopleSpawner::CarSpawnChance() {
    return IsProbabilityTrue(SaveLoad::GameProbabilityType::CAR_SPAWN_PROBABILITY);
}

// Returns the first patient ever pooled, whether or not it is free now.
PatientBase* PeopleSpawner::GetFTUEPatient() const {
    return patientPoolList.empty() ? nullptr : patientPoolList.front();
}


}  // namespace Management::Hospital
