#pragma once
#include <optional>
#include <string>
#include <vector>

#include "sim/ports/iManagerBase.h"
#include "platform/Component.h"
#include "sim/vehicles/CarBase.h"
#include "data/CarDataContainer.h"
#include "types/CarType.h"

namespace Management::Scriptable {
struct DesignerData;
}
namespace Arch::Core {
class GameContext;
}

namespace Management::Car {

// Owns the road's spawn and exit points and brings vehicles into the scene: a free one from the
// pool, or a new one from a random template of the catalogue.
class CarSpawner : public Engine::Component, public Arch::Core::iManagerBase {
  public:
    std::vector<Engine::Transform*> spawnPoints;  // indexed by CarBase::SpawnPoint
    // Entry 0 is the exit used while a bus is in the scene, entry 2 the bus's exit.
    std::vector<Engine::Transform*> exitPoints;

    // A new scene starts with no bus of its own on the road.
    void Initilize(Arch::Core::GameContext* _stateController) override;
    // Takes the vehicle catalogue the scene names from the loaded designer data.
    void UseDesignerData(const Arch::Core::GameContext& context);
    void OnStateChange(Arch::Core::GameContext*) override {}

    const std::vector<Engine::Transform*>& SpawnPoints() const { return spawnPoints; }
    // The vehicle catalogue; none when it could not be read.
    const std::optional<CarDataContainer>& CarDataScriptable() const { return carDataContainer; }
    void SetCarDataScriptable(std::optional<CarDataContainer> data) {
        carDataContainer = std::move(data);
    }

    Engine::Transform* GetTransformBySpawnPoint(CarBase::SpawnPoint spawnPoint) const;
    // Puts the pooled vehicle (or a new one of the type) on the spawn point, or on a random
    // entry when none is given (the tutorial entry for the tutorial's car).
    CarBase* SpwanCar(Arch::Core::GameContext* _stateController, CarType carType,
                      CarBase* carInstanceFromPool, Engine::Transform* spawnPoint, bool isFTUE);
    static int GetRandomIndex(int length);
    Engine::Transform* GetRandomExitPoint() const;
    Engine::Transform* GetExitPointForBus() const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    CarBase* CreateVehicle(CarType carType);

    Arch::Core::GameContext* stateController = nullptr;
    std::optional<CarDataContainer> carDataContainer;
    std::vector<std::string> spawnPaths, exitPaths;
    std::string carDataAsset;
};

}  // namespace Management::Car
