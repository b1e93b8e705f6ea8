/*
 * Holds one group of lobby seats whose transforms are looked up by path: LoadFields must run
 * first, since ResolveReferences turns the stored paths into the seat list.
 */
#include "sim/hospital/WaitingLobbySeats.h"

#include <nlohmann/json.hpp>

#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"

namespace Management::Hospital {

bool WaitingLobbySeats::IsUnlocked() const {
    return gameObject()->activeSelf();
}

void WaitingLobbySeats::LoadFields(const nlohmann::json& fields) {
    seatPaths = Engine::SceneFields::Strings(fields, "seats");
}

void WaitingLobbySeats::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    seats = refs.Transforms("seats", seatPaths);
}

}  // namespace Management::Hospital
