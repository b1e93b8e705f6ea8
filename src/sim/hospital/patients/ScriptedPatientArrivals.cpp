/*
 * Spawns walking patients from one endless routine that waits, picks a random arrival point and
 * asks the people spawner for a patient there. LoadFields and ResolveReferences must have filled
 * the points before Begin, which refuses to start without them. Begin also does nothing while the
 * routine runs, so there is one loop at a time.
 */
#include "sim/hospital/patients/ScriptedPatientArrivals.h"

#include <nlohmann/json.hpp>

#include "sim/ports/SavedGame.h"
#include "persistence/MasterLoader.h"
#include "sim/hospital/PeopleSpawner.h"
#include "types/SessionFlags.h"
#include "sim/ports/GameContext.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "persistence/ParkingUnitSaveModel.h"

namespace Management::Patient {

void ScriptedPatientArrivals::Begin(Arch::Core::GameContext* sc) {
    if (!sc || !sc->Flags().ScriptedPatientArrivals || IsRunning()) return;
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

Engine::Routine ScriptedPatientArrivals::Arrive(Arch::Core::GameContext* sc) {
    for (;;) {
        Arch::Core::GameContext* gm = Arch::Core::GameInPlay(sc);
        if (!gm) co_return;
        const int r = gm->SavedGame()->MasterLoader().ParkingUnitSaveModel().patientsPerMin;
        // Integer division: a rate of 7 per minute waits 60 / 7 + 1 = 9 seconds, and a rate above
        // 60 waits 1. A zero or negative rate also waits 1 second, which avoids dividing by zero.
        co_await Engine::Wait::Seconds(r > 0 ? 60 / r + 1 : 1);
        // Checked again after the wait, so switching the flag off meanwhile ends the loop without
        // another arrival.
        if (!gm->Flags().ScriptedPatientArrivals) co_return;
        Engine::Transform* at =
            arrivalPoints[Engine::Random::Range(0, static_cast<int>(arrivalPoints.size()))];
        if (gm->People()->SpawnPatientAtPoint(at, sc)) ++arrivals;
    }
}

void ScriptedPatientArrivals::LoadFields(const nlohmann::json& f) {
    if (f.contains("arrivalPoints")) pointPaths = Engine::SceneFields::Strings(f, "arrivalPoints");
}

void ScriptedPatientArrivals::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    arrivalPoints = refs.Transforms("arrivalPoints", pointPaths);
}

}  // namespace Management::Patient
