#pragma once
#include <functional>
#include <optional>

#include "types/MegaUpgradeTypes.h"

namespace Arch::Core {
class GameContext;
}
namespace Engine {
class Transform;
}

namespace Management::Car {

class CarBase;

// The points where the roads meet the rest of the game: patient spawning, the restore's car
// chance and the mega-upgrade values. Each goes to the game manager unless
// a stand-in is set, which tests use to drive vehicles without a hospital.
struct VehicleHooks {
    using SpawnPatientFn = std::function<void(CarBase* car, Engine::Transform* spawnTransform,
                                              Arch::Core::GameContext* stateController)>;
    using SpawnPatientAtPointFn = std::function<void(Engine::Transform* spawnTransform,
                                                     Arch::Core::GameContext* stateController)>;

    static inline SpawnPatientFn SpawnPatient;
    static inline SpawnPatientAtPointFn SpawnPatientAtPoint;
    static inline std::function<bool(Arch::Core::GameContext*)> IsCarSpawnProbabilityTrue;
    static inline std::function<std::optional<float>(Scriptable::MegaUpgradeTypes)>
        MegaUpgradeValue;

    // A patient who came with `car` and later walks back to it.
    static void LetOut(CarBase* car, Engine::Transform* spawnTransform,
                       Arch::Core::GameContext* stateController);
    // A patient on foot (bus passengers, family members).
    static void LetOutOnFoot(Engine::Transform* spawnTransform,
                             Arch::Core::GameContext* stateController);
    // Whether a free place of a restored lot gets a parked car.
    static bool CarSpawnChance(Arch::Core::GameContext* stateController);
    // A mega upgrade's data value (percent per level), from the game in play.
    static std::optional<float> UpgradeValue(Scriptable::MegaUpgradeTypes type,
                                             Arch::Core::GameContext* stateController);
};

}  // namespace Management::Car
