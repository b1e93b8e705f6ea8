#pragma once
#include <nlohmann/json_fwd.hpp>

namespace Management::Hospital::Json {

// The waiting-lobby document. Parsed by the waiting-lobby screen; seat prices come from the
// department documents instead.
struct WaitingLobbyUnlockModel {
    double WaitingLobbyBaseCost = 0.0;
    double WaitingLobbyMultuplyBy = 0.0;
};

void from_json(const nlohmann::json& j, WaitingLobbyUnlockModel& model);

}  // namespace Management::Hospital::Json
