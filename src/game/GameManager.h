#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/GameLoadDictionary.h"
#include "sim/GameLoadProbability.h"
#include "base/LargeNumber.h"
#include "sim/iManagerBase.h"
#include "data/DepartmenStaffAndSalarytData.h"
#include "data/DepartmentStaffHireCostReplica.h"
#include "types/DepartmentType.h"
#include "types/DoctorType.h"
#include "types/PaymentCallbackKey.h"
#include "persistence/MasterLoader.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "sim/progression/BoosterHandler.h"
#include "sim/progression/PrestigeDataCollection.h"
#include "services/GameNotificationHandler.h"

namespace Management {

namespace Hospital {
class HospitalManager;
class Cashier;
class PaymentDepartment;
}  // namespace Hospital
namespace Patient { class PatientBase; }
namespace UI { class UiHolder; }
namespace FTUE { class FTUEManager; }
namespace Parking { class ParkingManager; }
namespace vfx { class VFXController; }
namespace Car {
class CarBase;
enum class CarType : int32_t;
}  // namespace Car

// The game-wide manager: owns the saved game in memory, the income, the booster and notification
// handlers; drives loading through the sub-states, saves, and reloads the scene after a long
// absence.
class GameManager : public Engine::Component, public Arch::Core::iManagerBase {
public:
    GameManager();

    // iManagerBase
    void Initilize(Arch::Core::StateController* _stateController) override;
    void OnStateChange(Arch::Core::StateController* _stateController) override;
    void LoadGameData() override;
    void OnGameFocused(bool hasFocus) override;

    // The saved game; a fresh one (arrival rate 10) when none is held yet.
    SaveLoad::MasterLoader& MasterLoader();
    bool HasMasterLoader() const { return masterLoader != nullptr; }
    void SetMasterLoader(std::unique_ptr<SaveLoad::MasterLoader> loader) {
        masterLoader = std::move(loader);
    }

    // Income and currencies.
    int IncomeMultiplyer() const { return isAdCampaignRunning ? adCampaignMultiplyer : 1; }
    bool IsAdCampaignRunning() const { return isAdCampaignRunning; }
    void SetAdCampaignRunning(bool running) { isAdCampaignRunning = running; }
    const LargeNumber& IncomePerMin() const { return incomePerMin; }
    void AddIntoTotalIncome(const LargeNumber& paymentAmount);
    void AddIntoTotalIncomeWithHUDVfx(const LargeNumber& paymentAmount,
                                      const Engine::Vector3& hudPositionWorldSpace);
    // Money effects: the payment figure at the position, then the paying counter's coins there.
    void AddIntoTotalIncomeWithHUDVfx(const LargeNumber& paymentAmount,
                                      vfx::VFXController* refVFXController,
                                      const Engine::Vector3& vfxPositionWorldSpace);
    void AddDiamonds(int diamonds);
    void AddDiamonds(double diamonds);
    void CalculateIncomePerMin();

    BoosterHandler& GetBoosterHandler() { return *boosterHandler; }
    bool IsDoctorTimeBoosterRunning() const {
        return boosterHandler && boosterHandler->IsDoctorTimeBoosterRunning();
    }
    bool IsCashierTimeBoosterRunning() const {
        return boosterHandler && boosterHandler->IsCashierTimeBoosterRunning();
    }
    const std::optional<Hospital::Json::DepartmenStaffAndSalarytData>& DepartmentStaffAndSalaryData()
        const {
        return departmentStaffAndSalaryData;
    }
    const std::optional<Hospital::Json::Replica::DepartmentStaffHireCostReplica>&
    DepartmentStaffHireCost() const {
        return departmentStaffHireCost;
    }
    bool UpdateInvestorBoosterTimer() const { return updateInvestorBoosterTimer; }
    void SetUpdateInvestorBoosterTimer(bool v) { updateInvestorBoosterTimer = v; }
    GameNotifications::GameNotificationHandler* GetGameNotificationHandler() const {
        return gameNotificationHandler.get();
    }
    const Prestige::PrestigeDataCollection::PrestigeData* PrestigeData() const {
        return prestigeData;
    }

    void LoadHospitalDepartmentStaffAndSalaryData();
    void InitilizeGameNotification();
    void AddPrestigeScene();
    Engine::Routine LoadAdditiveScene(std::string sceneName);
    Engine::Routine RelaodScene();
    void OnDiagnosisOver(Doctor::DoctorType doctorType);

    // Saving and loading.
    void SaveGameData(bool isIntentionalSave, std::function<void(bool)> cbOnLocalSave = {});
    void ProceedToLocalSave(SaveLoad::MasterLoader* loader, std::function<void(bool)> cb);
    template <class T>
    std::optional<T> LoadLocalSavedGame(const std::string& keyString);
    Engine::Routine ReadFromCloud();
    Engine::Routine PostLoadValidation();
    void OverrideCloudSaveOnLocalSave(std::unique_ptr<SaveLoad::MasterLoader> cloudMasterLoader);
    double PlayerGameReponTime() const;
    bool IsPurposefullyRestarting() const { return isPurposefullyRestarting; }

    // Staff and department kinds.
    // The restore of a lived-in hospital: parked cars and their patients already inside.
    void ExamineAndLoadGame(Arch::Core::StateController* sc);

    static Doctor::DoctorType WhichDoctor(Hospital::DepartmentType departmentType);
    static Hospital::DepartmentType WhichDepartment(Doctor::DoctorType doctorType);

    // ---- people (hospital): patients from the pool, doctors, cashiers, the restore ----
    // A free patient from the pool (or a new one) placed at the spawn point, bound to its car.
    Patient::PatientBase* SpawnNewPatient(Car::CarBase* carBase, Engine::Transform* spawnTransform,
                                          Arch::Core::StateController* _stateController);
    // The same, then sent towards the hospital gate.
    Patient::PatientBase* SpawnPatient(Car::CarBase* carBase, Engine::Transform* spawnTransform,
                                       Arch::Core::StateController* _stateController);
    Patient::PatientBase* SpawnPatientAtPoint(Engine::Transform* spawnTransform,
                                              Arch::Core::StateController* _stateController);
    void SpawnDoctor(Doctor::DoctorType doctorType, Arch::Core::StateController* _stateController);
    void SpawnDoctor(Hospital::DepartmentType departmentType,
                     Arch::Core::StateController* _stateController);
    Hospital::Cashier* SpawnCashierInPaymentDepartment(Hospital::PaymentDepartment* paymentDepartment,
                                                       Hospital::PaymentCallbackKey paymentKey);
    void SpawnCashierInConsulationDepartment(Arch::Core::StateController* _stateController);
    void SpawnCashierInPharmacyDepartment(Arch::Core::StateController* _stateController);
    // A percentage p succeeds in p + 1 of every 100 draws; a type without a record never does.
    bool IsProbabilityTrue(SaveLoad::GameProbabilityType probabilityType);
    void SpawnsPatientsInArray(Arch::Core::StateController* _stateController,
                               core::GameLoadDictionary& dictonary);
    Patient::PatientBase* GetPatientFromPool() const;
    Patient::PatientBase* GetFTUEPatient() const;
    void FTUEPreloadPatients();
    const std::vector<Patient::PatientBase*>& PatientPoolList() const { return patientPoolList; }
    void SetGameLoadProbability(SaveLoad::GameLoadProbability probability) {
        gameLoadProbability = std::move(probability);
    }
    // Patients arriving on foot at the spawn loop's pace (the hospital manager runs that loop),
    // for a hospital without cars; off while the cars bring them.
    static inline bool ScriptedPatientArrivals = false;

    // Periodic routines of play.
    Engine::Routine InitiateCarSpawinning(Arch::Core::StateController* sc);
    void SpawnCar(Arch::Core::StateController* sc, bool isFTUE);
    int CarSpawnAttempts() const { return carSpawnAttempts; }
    void InitiateBoosterUpdate();
    void CheckFor2XTimer();

    // ---- vehicles: pools, slot assignment, the queue outside the gate, the bus ----
    // The first free (inactive) vehicle of the bus pool for BUS, of the car pool otherwise.
    Car::CarBase* GetCarFromPool(Car::CarType carType) const;
    // A pooled or new vehicle placed on the spawn point (a random entry when none is given).
    Car::CarBase* GetCar(Arch::Core::StateController* sc, Car::CarType carType,
                         Engine::Transform* spawnPoint, bool isFTUE);
    // A car assigned to a free slot, with its path there; none when no slot can be handed out.
    Car::CarBase* GetCarBySpawned(Arch::Core::StateController* sc, bool isFTUE);
    void QueuedCarMovingTowardsParkingSlot(Arch::Core::StateController* sc);
    void SpawnCarsInQueue(Arch::Core::StateController* sc);
    // A car has left its slot: the queue's first car may take one.
    void OnParkingSlotIsEmpty();
    void PreloadInactiveUndergroundCars(Arch::Core::StateController* sc,
                                        const std::vector<Car::CarBase*>& carList);
    void ActivateBusOfPatientsBooster();
    Car::CarBase* GetBusBySpawned(Arch::Core::StateController* sc);
    void OverrideBusSpawnPoint(Car::CarBase* bus);
    const std::vector<Car::CarBase*>& CarPoolList() const { return carPoolList; }
    const std::vector<Car::CarBase*>& BusPoolList() const { return busPoolList; }

    // Process-wide members; they outlive a scene reload.
    static inline Engine::Event<BoosterType, int64_t> OnTimeBoosterUpdate;
    static inline Engine::Event<int64_t> On2XTimerUpdate;
    static inline Engine::Event<> OnPlayerIncomeUpdated;
    static inline Engine::Event<> OnFocusCameraReset;
    static inline Engine::Event<bool> OnDoctorBoosterActivated;
    static inline Engine::Event<bool> OnCashierBoosterActivated;
    static inline Engine::Event<BoosterType> AddBooster;
    static inline bool TraveledToNewDestination = false;
    static inline bool PLAY_OFFLINE = false;

    // Headless runs start new games with the tutorial already finished.
    static inline bool SkipTutorialForNewGames = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CbOnAddBooster(BoosterType type);
    void OnHelicopterlanded();

    std::unique_ptr<SaveLoad::MasterLoader> masterLoader;
    Arch::Core::StateController* stateController = nullptr;
    bool isAdCampaignRunning = false;
    int adCampaignMultiplyer = 2;
    LargeNumber incomePerMin;
    std::unique_ptr<BoosterHandler> boosterHandler;
    std::optional<Hospital::Json::DepartmenStaffAndSalarytData> departmentStaffAndSalaryData;
    std::optional<Hospital::Json::Replica::DepartmentStaffHireCostReplica> departmentStaffHireCost;
    bool updateInvestorBoosterTimer = true;
    bool isPurposefullyRestarting = false;
    std::unique_ptr<GameNotifications::GameNotificationHandler> gameNotificationHandler;
    const Prestige::PrestigeDataCollection::PrestigeData* prestigeData = nullptr;
    Engine::RoutineHandle boosterRoutine = 0;
    Engine::RoutineHandle carSpawnRoutine = 0;
    int carSpawnAttempts = 0;
    // People: every patient ever created in this scene, in creation order (the pool).
    std::vector<Patient::PatientBase*> patientPoolList;
    std::optional<SaveLoad::GameLoadProbability> gameLoadProbability;
    // Vehicle pools: never shrink; a vehicle is free exactly when it is inactive.
    std::vector<Car::CarBase*> carPoolList;
    std::vector<Car::CarBase*> busPoolList;

    Hospital::HospitalManager* refHospitalManager = nullptr;
    UI::UiHolder* refUIHolder = nullptr;
    FTUE::FTUEManager* refFTUEManager = nullptr;
    Parking::ParkingManager* refParkingManager = nullptr;

    Engine::EventToken diagnosisToken = 0, helicopterToken = 0, addBoosterToken = 0;
};

}  // namespace Management

#include "persistence/GameBinarySaveManager.h"

template <class T>
std::optional<T> Management::GameManager::LoadLocalSavedGame(const std::string& keyString) {
    return Arch::Save::GameBinarySaveManager::LoadGame<T>(keyString);
}
