#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "sim/vehicles/CarQueueHelper.h"

namespace Arch::Core {
class GameContext;
}

namespace Management::Car {

// The queue's place in the scene: its object is the front place and faces along the queue;
// queue cars appear at its spawn point and glide in.
class OutsideParkingCarQueue : public Engine::Component {
  public:
    static constexpr int kQueueLength = 5;
    static constexpr float kQueueSpacing = 2;

    Engine::Transform* spawnPoint = nullptr;
    std::unique_ptr<::Management::Car::CarQueueHelper> carQueueHelper;
    Arch::Core::GameContext* refStateController = nullptr;

    Engine::Transform* SpawnPoint() const { return spawnPoint; }
    ::Management::Car::CarQueueHelper* CarQueueHelper() const { return carQueueHelper.get(); }

    void Initilize(Arch::Core::GameContext* stateController);

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    std::string spawnPointPath;
};

}  // namespace Management::Car
