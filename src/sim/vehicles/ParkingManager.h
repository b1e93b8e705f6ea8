#pragma once
#include <optional>
#include <string>
#include <vector>

#include "sim/ports/iManagerBase.h"
#include "data/ParkingJsonModel.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "sim/vehicles/CarBase.h"
#include "types/ParkingRevealIndex.h"

namespace Management::Car {
class CarSpawner;
class OutsideParkingCarQueue;
}  // namespace Management::Car
namespace Management::Pathfind {
class SpawnPointToParkingPathFinder;
}

namespace Management::Parking {

class ParkingSlot;
class ParkingSlotHandler;
class UndergroundParking;

// The parking lot's manager: the parking table, the lot, the road path finder, the spawner's
// points and the queue outside the gate. It also keeps the arrival rate of cars, which the
// parking screen sells as advertisement.
class ParkingManager : public Engine::Component, public Arch::Core::iManagerBase {
  public:
    Parking::ParkingSlotHandler* parkingSlotHandler = nullptr;
    Pathfind::SpawnPointToParkingPathFinder* waypointPathFinder = nullptr;
    Car::CarSpawner* carSpawner = nullptr;
    std::vector<Engine::GameObject*> parkingRevealerArr;
    Car::OutsideParkingCarQueue* outsideparkingQueue = nullptr;

    // Raised when a car of this lot parked underground sets off home.
    Engine::Event<> CbOnCarGoingHomeBack;

    // The cars parked by a restore, and how many places were examined.
    struct RestoredCars {
        int carCount = 0;
        std::vector<Car::CarBase*> carList;
    };

    void Initilize(Arch::Core::GameContext* _stateController) override;
    void OnStateChange(Arch::Core::GameContext* _stateController) override;
    void LoadGameData() override;
    // The parking table and the saved lot (stage, underground places), once per scene.
    void LoadLot();

    Parking::ParkingSlotHandler* ParkingSlotHandler() const { return parkingSlotHandler; }
    Parking::UndergroundParking* UndergroundParking() const;
    Pathfind::SpawnPointToParkingPathFinder* WaypointPathFinder() const {
        return waypointPathFinder;
    }
    Car::CarSpawner* CarSpawner() const { return carSpawner; }
    const std::optional<Hospital::Json::ParkingJsonModel>& ParkingJson() const {
        return parkingJson;
    }
    void SetParkingJson(std::optional<Hospital::Json::ParkingJsonModel> json) {
        parkingJson = std::move(json);
    }
    Arch::Core::GameContext* RefStateController() const { return stateController; }
    Car::OutsideParkingCarQueue* OutsideParrkingQueue() const { return outsideparkingQueue; }

    void SetCarToSlot(ParkingSlot* slot, Car::CarBase* car);
    // Scattered road points from a spawn point to a gate (or from the gate back to it).
    std::vector<Engine::Vector3> GetDirectionTowoardsParking(Car::CarBase::SpawnPoint spawnPoint,
                                                             bool isEntryGate) const;
    std::vector<Engine::Vector3> GetDirectionTowardsBusStand(
        Car::CarBase::SpawnPoint spawnPoint) const;
    void AnalyzeAndRevealParking(ParkingRevealIndex index);
    void IncreasePatientPerMinAfterAdvertisement();
    bool IsMaxUpgraded() const;
    // Places the parked cars of a restored game, each place with the restore's car chance.
    RestoredCars ExamineAndLoadGame(Arch::Core::GameContext* _stateController);

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    Arch::Core::GameContext* stateController = nullptr;
    std::optional<Hospital::Json::ParkingJsonModel> parkingJson;
    bool lotLoaded = false;
    std::string handlerPath, pathFinderPath, spawnerPath, queuePath;
    std::vector<std::string> revealerPaths;
};

}  // namespace Management::Parking
