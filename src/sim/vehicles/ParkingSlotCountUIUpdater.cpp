/*
 * Mirrors the count a parking handler raises into a text label: the path from scene data is
 * resolved to a handler, enabling subscribes to its event and disabling drops the subscription.
 */
#include "sim/vehicles/ParkingSlotCountUIUpdater.h"

#include <nlohmann/json.hpp>

#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "sim/vehicles/ParkingSlotHandler.h"

namespace Management::Parking {

void ParkingSlotCountUIUpdater::LoadFields(const nlohmann::json& fields) {
    handlerPath = Engine::SceneFields::String(fields, "parkingSlotHandler");
}

void ParkingSlotCountUIUpdater::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    handler = refs.Get<ParkingSlotHandler>("parkingSlotHandler", handlerPath);
}

void ParkingSlotCountUIUpdater::OnEnable() {
    // A nonzero token means the label already listens, so a repeated enable adds no second
    // subscription.
    if (!handler || countToken) return;
    countToken = handler->CbOnParkingCountUpdate.Subscribe(
        [this](int count) { txtParkingSlot = std::to_string(count); });
}

void ParkingSlotCountUIUpdater::OnDisable() {
    if (handler) handler->CbOnParkingCountUpdate.Unsubscribe(countToken);
    countToken = 0;
}

}  // namespace Management::Parking
