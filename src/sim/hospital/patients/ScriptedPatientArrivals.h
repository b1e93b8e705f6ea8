#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace Arch::Core {
class GameContext;
}

namespace Management::Patient {

// Patients who arrive on foot at the pace of the car spawn loop, one every (60 div rate) + 1
// seconds, at a random one of its points. It runs only while the run's ScriptedPatientArrivals flag
// is on, so that the hospital runs without cars.
class ScriptedPatientArrivals : public Engine::Component {
  public:
    std::vector<Engine::Transform*> arrivalPoints;

    void Begin(Arch::Core::GameContext* stateController);
    void Stop();
    bool IsRunning() const { return IsRoutineRunning(routine); }
    int Arrivals() const { return arrivals; }

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    Engine::Routine Arrive(Arch::Core::GameContext* stateController);
    std::vector<std::string> pointPaths;
    Engine::RoutineHandle routine = 0;
    int arrivals = 0;
};

}  // namespace Management::Patient
