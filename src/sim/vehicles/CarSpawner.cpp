/*
 * Puts vehicles on the road and picks the points where they enter and leave it. SpwanCar takes a
 * pooled car or has CreateVehicle build one from the catalogue, then moves it to a spawn point
 * that is given, fixed for the tutorial or drawn at random. The exit choice depends on the bus
 * flag in the game context, which Initilize clears. LoadFields only stores names;
 * ResolveReferences must run after it to turn them into the points the other methods index.
 */
#include "sim/vehicles/CarSpawner.h"

#include <nlohmann/json.hpp>

#include "sim/ports/GameContext.h"
#include "types/SessionFlags.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"
#include "platform/SceneRefs.h"
#include "sim/vehicles/Bus.h"

namespace Management::Car {

Engine::Transform* CarSpawner::GetTransformBySpawnPoint(CarBase::SpawnPoint spawnPoint) const {
    // A negative enum value becomes a huge unsigned number here, so the single check below rejects
    // it too.
    const auto i = static_cast<size_t>(spawnPoint);
    if (i >= spawnPoints.size()) {
        Engine::Log::Error("Game Error!! Spawn point " + Engine::EnumName(spawnPoint) +
                           " is not set on the car spawner");
        return nullptr;
    }
    return spawnPoints[i];
}

void CarSpawner::Initilize(Arch::Core::GameContext* _stateController) {
    stateController = _stateController;
    if (stateController) stateController->Flags().IS_BUS_IN_THE_SCENE = false;
}

int CarSpawner::GetRandomIndex(int length) {
    return Engine::Random::Range(0, length);
}

Engine::Transform* CarSpawner::GetRandomExitPoint() const {
    if (exitPoints.empty()) return nullptr;
    // While a bus is in the scene cars are held to entry 0; without a context the flag cannot be
    // read and the draw is random.
    if (stateController && stateController->Flags().IS_BUS_IN_THE_SCENE) return exitPoints[0];
    return exitPoints[GetRandomIndex(static_cast<int>(exitPoints.size()))];
}

Engine::Transform* CarSpawner::GetExitPointForBus() const {
    if (exitPoints.size() < 3) {
        Engine::Log::Error(
            "Game Error!! The bus exit (exit point 2) is not set on the car spawner");
        // With too few exits the bus falls back to the last one: two entries give entry 1, and an
        // empty list gives null.
        return exitPoints.empty() ? nullptr : exitPoints.back();
    }
    return exitPoints[2];
}

CarBase* CarSpawner::CreateVehicle(CarType carType) {
    const CarData* data = carDataContainer ? carDataContainer->GetCarData(carType) : nullptr;
    if (!data) {
        Engine::Log::Error("Car is not set in the scriptable");
        return nullptr;
    }
    auto templateName = data->GetRandomCar();
    if (!templateName) {
        Engine::Log::Error("Car base is not set in the scriptable");
        return nullptr;
    }
    Engine::GameObject* go = Engine::SceneLoader::InstantiatePrefab(*templateName, gameObject());
    CarBase* car = go ? go->GetComponent<CarBase>() : nullptr;
    if (!car) {
        Engine::Log::Error("Car base is not set in the scriptable");
        // The instance is already in the scene at this point, so it is destroyed rather than left
        // behind without a CarBase.
        if (go) Engine::World::Get().Destroy(go);
        return nullptr;
    }
    return car;
}

CarBase* CarSpawner::SpwanCar(Arch::Core::GameContext*, CarType carType,
                              CarBase* carInstanceFromPool, Engine::Transform* spawnPoint,
                              bool isFTUE) {
    Engine::Log::Info(std::string("spawned car at ftue: ") + (isFTUE ? "True" : "False"));
    CarBase* car = carInstanceFromPool ? carInstanceFromPool : CreateVehicle(carType);
    if (!car) return nullptr;
    // The car's own spawn point value is set only in this branch; a caller that passes a transform
    // leaves the earlier value in place.
    if (!spawnPoint) {
        const int index = isFTUE ? static_cast<int>(CarBase::SpawnPoint::FTUE_SPAWN_POINT)
                                 : GetRandomIndex(static_cast<int>(spawnPoints.size()));
        car->SetSpawn_Point(static_cast<CarBase::SpawnPoint>(index));
        spawnPoint = GetTransformBySpawnPoint(car->Spawn_Point());
    }
    // If the entry could not be resolved, the car is still returned, at the position it already
    // had.
    if (spawnPoint) {
        car->transform().SetPosition(spawnPoint->position());
        car->transform().SetRotation(spawnPoint->rotation());
    }
    return car;
}

void CarSpawner::UseDesignerData(const Arch::Core::GameContext& context) {
    // With no asset named, a catalogue set earlier stays. A named asset that is not found clears
    // it instead, and CreateVehicle then fails with a log line.
    if (carDataAsset.empty()) return;
    const CarDataContainer* data = context.CarData(carDataAsset);
    carDataContainer = data ? std::optional<CarDataContainer>(*data) : std::nullopt;
}

void CarSpawner::LoadFields(const nlohmann::json& fields) {
    spawnPaths = Engine::SceneFields::Strings(fields, "spawnPoints");
    exitPaths = Engine::SceneFields::Strings(fields, "exitPoints");
    carDataAsset = Engine::SceneFields::String(fields, "carDataContainer");
}

void CarSpawner::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    spawnPoints = refs.Transforms("spawnPoints", spawnPaths);
    exitPoints = refs.Transforms("exitPoints", exitPaths);
}

}  // namespace Management::Car
