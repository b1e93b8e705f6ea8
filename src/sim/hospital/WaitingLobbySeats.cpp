#include "sim/hospital/WaitingLobbySeats.h"

#include <nlohmann/json.hpp>

#include "sim/hospital/HospitalSceneRefs.h"
#include "platform/SceneLoader.h"

namespace Management::Hospital {

bool WaitingLobbySeats::IsUnlocked() const {
    return gameObject()->activeSelf();
}

void WaitingLobbySeats::LoadFields(const nlohmann::json& fields) {
    seatPaths = Engine::SceneFields::Strings(fields, "seats");
}

void WaitingLobbySeats::ResolveReferences() {
    seats = FindRefTransforms(*this, seatPaths);
}

}  // namespace Management::Hospital
