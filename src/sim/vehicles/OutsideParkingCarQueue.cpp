/*
 * Holds the scene anchors of the outside queue and builds its helper from them. Initilize creates
 * the helper from this object's transform and forward direction, so CarQueueHelper() is null
 * before that call. Without a resolved spawn point, this object's own transform serves.
 */
#include "sim/vehicles/OutsideParkingCarQueue.h"

#include <nlohmann/json.hpp>

#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"

namespace Management::Car {

void OutsideParkingCarQueue::Initilize(Arch::Core::GameContext* stateController) {
    refStateController = stateController;
    carQueueHelper = std::make_unique<::Management::Car::CarQueueHelper>(
        &transform(), transform().forward(), kQueueLength, kQueueSpacing, [](int) {});
}

void OutsideParkingCarQueue::LoadFields(const nlohmann::json& fields) {
    spawnPointPath = Engine::SceneFields::String(fields, "spawnPoint");
}

void OutsideParkingCarQueue::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    spawnPoint = refs.TransformOf("spawnPoint", spawnPointPath);
    if (!spawnPoint) spawnPoint = &transform();
}

}  // namespace Management::Car
