/*
 * Fills the waiting-lobby model from its JSON document, one ReadField call per field; the key
 * spellings must match the document's.
 */
#include "data/WaitingLobbyUnlockModel.h"

#include "data/JsonValue.h"

namespace Management::Hospital::Json {

void from_json(const nlohmann::json& j, WaitingLobbyUnlockModel& model) {
    Arch::Json::ReadField(j, "WaitingLobbyBaseCost", model.WaitingLobbyBaseCost);
    Arch::Json::ReadField(j, "WaitingLobbyMultuplyBy", model.WaitingLobbyMultuplyBy);
}

}  // namespace Management::Hospital::Json
