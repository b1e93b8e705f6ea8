/*
 * Passes the vehicles' requests to the rest of the game: a hook that is set takes the call,
 * otherwise it goes to the session found through the context. With neither, the two patient calls
 * log an error and let nobody out, while the chance is false and the upgrade value empty.
 */
#include "sim/vehicles/VehicleHooks.h"

#include "sim/GameSession.h"
#include "types/GameProbabilityType.h"
#include "sim/GameContext.h"
#include "platform/Log.h"

namespace Management::Car {

namespace {
// Null for a missing context as well as a missing session, so callers need just one check.
GameSession* Manager(Arch::Core::GameContext* sc) {
    return sc ? sc->Session() : nullptr;
}
}  // namespace

void VehicleHooks::LetOut(CarBase* car, Engine::Transform* spawnTransform,
                          Arch::Core::GameContext* sc) {
    if (SpawnPatient) {
        SpawnPatient(car, spawnTransform, sc);
        return;
    }
    if (GameSession* gm = Manager(sc))
        gm->People().SpawnPatient(car, spawnTransform, sc);
    else
        Engine::Log::Error("Game Error!! A parked car has no game manager to let its patient out");
}

void VehicleHooks::LetOutOnFoot(Engine::Transform* spawnTransform,
                                Arch::Core::GameContext* sc) {
    if (SpawnPatientAtPoint) {
        SpawnPatientAtPoint(spawnTransform, sc);
        return;
    }
    if (GameSession* gm = Manager(sc))
        gm->People().SpawnPatientAtPoint(spawnTransform, sc);
    else
        Engine::Log::Error("Game Error!! A parked vehicle has no game manager to let patients out");
}

bool VehicleHooks::CarSpawnChance(Arch::Core::GameContext* sc) {
    // The hook's answer is final: a false does not lead to a second draw from the session.
    if (IsCarSpawnProbabilityTrue) return IsCarSpawnProbabilityTrue(sc);
    GameSession* gm = Manager(sc);
    return gm &&
           gm->People().IsProbabilityTrue(SaveLoad::GameProbabilityType::CAR_SPAWN_PROBABILITY);
}

std::optional<float> VehicleHooks::UpgradeValue(Scriptable::MegaUpgradeTypes type,
                                                Arch::Core::GameContext* sc) {
    // The hook receives the type without the context, and an empty result from it is returned as
    // it is.
    if (MegaUpgradeValue) return MegaUpgradeValue(type);
    GameSession* gm = Manager(sc);
    return gm ? gm->MegaUpgradeValue(type) : std::nullopt;
}

}  // namespace Management::Car
