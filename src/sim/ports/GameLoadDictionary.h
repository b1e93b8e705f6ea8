#pragma once
#include <vector>

namespace Engine {
class Transform;
}
namespace Management::Car {
class CarBase;
}
namespace Management::Patient {
class PatientBase;
}

namespace Management::core {

// The hand-over of the restore of a lived-in hospital between the parking, the game manager and
// the hospital: "CarCount" and "CarList" from the parking, "PatientList" (placed nowhere yet)
// and "UsedPatientList" (placed) between the passes.
struct GameLoadDictionary {
    // A parked car and the point its patients step out at.
    struct ParkedCar {
        Car::CarBase* car = nullptr;
        Engine::Transform* actorSpawnPoint = nullptr;
    };

    int CarCount = 0;
    std::vector<ParkedCar> CarList;
    std::vector<Patient::PatientBase*> PatientList;
    std::vector<Patient::PatientBase*> UsedPatientList;
};

}  // namespace Management::core
