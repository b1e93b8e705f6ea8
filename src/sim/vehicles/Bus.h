#pragma once
#include <cstdint>

#include "sim/vehicles/CarBase.h"

namespace Management::Car {

// The vehicle of the bus-of-patients booster: drives to the bus stand, lets its passengers out
// one after another and drives away.
class Bus : public CarBase {
  public:
    // While a bus is at or driving to the stand the run's IS_BUS_IN_THE_SCENE flag is set. The
    // flag outlives the scene, but a bus lives only as long as its scene: a scene that goes
    // while a bus is out takes the flag with it, or every later car would leave by the bus exit.

    int32_t patientsToSpawnFromBus = 10;
    float spawnDelayInSec = 2;

    void SpwanPatients() override;
    void GofromTheHospital() override;
    void CalculatePositionsToGoBack() override;
    // 5 more passengers per level of the patients-on-bus mega upgrade.
    int GetMegaUpgradePatientCount() const;

    void LoadFields(const nlohmann::json& fields) override;

  protected:
    void OnDestroy() override;

  private:
    Engine::Routine LetPassengersOut();
};

}  // namespace Management::Car
