/*
 * Spawns patients at randomly picked arrival points for as long as a static GameManager flag stays
 * on. LoadFields reads the paths and ResolveReferences turns them into transforms; both must come
 * before Begin, which refuses to start without points.
 */
#include "sim/patients/ScriptedPatientArrivals.h"

#include <nlohmann/json.hpp>

#include "game/GameManager.h"
#include "game/StateController.h"
#include "sim/hospital/HospitalSceneRefs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"

namespace Management::Patient {

void ScriptedPatientArrivals::Begin(Arch::Core::StateController* sc) {
    if (!GameManager::ScriptedPatientArrivals || IsRunning()) return;
    if (arrivalPoints.empty()) {
        Engine::Log::Error("Game Error!! Scripted patient arrivals have no arrival point");
        return;
    }
    if (!gameObject()->activeInHierarchy()) return;
    routine = StartRoutine(Arrive(sc));
}

void ScriptedPatientArrivals::Stop() {
    StopRoutine(routine);
}

Engine::Routine ScriptedPatientArrivals::Arrive(Arch::Core::StateController* sc) {
    for (;;) {
        GameManager* gm = sc ? sc->GameManager() : nullptr;
        if (!gm) co_return;
        const int r = gm->MasterLoader().ParkingUnitSaveModel().patientsPerMin;
        // Whole-number division plus one second: 7 per minute waits 60 / 7 + 1 = 9 seconds, and a
        // rate above 60 still waits 1. A rate of zero or less takes the fixed second and avoids
        // the division.
        co_await Engine::Wait::Seconds(r > 0 ? 60 / r + 1 : 1);
        // The flag is read again because it may have been switched off during the wait.
        if (!GameManager::ScriptedPatientArrivals) co_return;
        Engine::Transform* at =
            arrivalPoints[Engine::Random::Range(0, static_cast<int>(arrivalPoints.size()))];
        if (gm->SpawnPatientAtPoint(at, sc)) ++arrivals;
    }
}

void ScriptedPatientArrivals::LoadFields(const nlohmann::json& f) {
    if (f.contains("arrivalPoints")) pointPaths = Engine::SceneFields::Strings(f, "arrivalPoints");
}

void ScriptedPatientArrivals::ResolveReferences() {
    arrivalPoints = Hospital::FindRefTransforms(*this, pointPaths);
}

}  // namespace Management::Patient
