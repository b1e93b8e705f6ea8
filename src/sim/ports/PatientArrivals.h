#pragma once

namespace Engine { class Transform; }
namespace Management::Car { class CarBase; }

namespace Management {

// Where the vehicles hand their passengers to the hospital: the fleet is given one when the
// session binds it (the hospital's people; a stand-in in tests driving roads alone).
class PatientArrivals {
public:
    virtual ~PatientArrivals() = default;
    // A patient who came with `car` and later walks back to it.
    virtual void LetOut(Car::CarBase* car, Engine::Transform* spawnTransform) = 0;
    // A patient on foot (bus passengers, family members).
    virtual void LetOutOnFoot(Engine::Transform* spawnTransform) = 0;
    // Whether a free place of a restored lot gets a parked car.
    virtual bool CarSpawnChance() = 0;
};

}  // namespace Management
