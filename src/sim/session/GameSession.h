#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "types/TypesFwd.h"
#include "base/LargeNumber.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "sim/ports/BoosterState.h"
#include "sim/ports/HospitalRates.h"
#include "sim/ports/IncomeSink.h"
#include "sim/ports/MegaUpgradeValues.h"
#include "sim/ports/SavedGame.h"
#include "sim/ports/SessionEvents.h"

namespace Management::Doctor { class Doctor; }
namespace Engine { class Component; class GameObject; class Transform; }
namespace Arch::Core { class GameContext; }

namespace Management {

class BoosterHandler;
class SessionHost;
namespace SaveLoad { class MasterLoader; }
namespace GameNotifications { class GameNotificationHandler; }
namespace Scriptable { class BoostersTypeContainer; class MegaUpgradeDataContainer; }
namespace Hospital { class Cashier; class PaymentDepartment; class PeopleSpawner; struct InvestorReward; }
namespace Car { class VehicleFleet; }
namespace Economy { class Wallet; class Purchases; class Rewards; class OfflineEarnings; }
namespace Hospital::Json::Replica { class DepartmentStaffHireCostReplica; }
namespace Patient { class PatientBase; }
namespace Car { class CarBase; }

// The game in play, as the simulation sees it: the saved game in memory, the wallet and its
// purchases, the income, boosters and notifications, the people and the vehicles. The game
// manager owns one and adds the game's flow (loading, saving, scenes) as its host.
class GameSession : public SavedGame,
                    public IncomeSink,
                    public MegaUpgradeValues,
                    public BoosterState,
                    public HospitalRates {
public:
    // `owner` runs the session's routines; `host` saves and travels for it.
    GameSession(Engine::Component* owner, SessionHost& host);
    ~GameSession() override;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Arch::Core::GameContext* Context() const { return context; }
    Engine::Component* Owner() const { return owner; }

    // The saved game; a fresh one (arrival rate 10) when none is held yet.
    SaveLoad::MasterLoader& MasterLoader() override;
    bool HasMasterLoader() const override { return masterLoader != nullptr; }
    void SetMasterLoader(std::unique_ptr<SaveLoad::MasterLoader> loader);
    // Minutes from the saved game's last-played time (or the latest moment already played or
    // paid, when later) to now; 0 when the clock reads earlier, and without a game.
    double PlayerGameReponTime() const;

    // Cash and gems move only through the wallet; purchases only through Purchases().
    Economy::Wallet& Wallet() { return *wallet; }
    const Economy::Wallet& Wallet() const { return *wallet; }
    Economy::Purchases& Purchases() { return *purchases; }
    // Rewards (promo codes and the like) are given only through Rewards(); each saves at once.
    Economy::Rewards& Rewards() { return *rewards; }

    // Moves the hospital to another destination: the saved game starts over there and the game
    // restarts in it. The game's flow does it (it reloads the scene).
    void TravelToAnotherDestination(Prestige::PrestigeLocationType newDestination);
    // This load's offer of the earnings made while the game was closed.
    Economy::OfflineEarnings& OfflineEarnings() { return *offlineEarnings; }
    const Economy::OfflineEarnings& OfflineEarnings() const { return *offlineEarnings; }
    // Pays the pending offer once and saves; false when nothing was pending.
    bool CollectOfflineEarnings();

    // Income and currencies.
    int IncomeMultiplyer() const override { return isAdCampaignRunning ? adCampaignMultiplyer : 1; }
    bool IsAdCampaignRunning() const { return isAdCampaignRunning; }
    void SetAdCampaignRunning(bool running) { isAdCampaignRunning = running; }
    const LargeNumber& IncomePerMin() const { return incomePerMin; }
    void AddIntoTotalIncome(const LargeNumber& paymentAmount,
                            Economy::MoneySource source = Economy::MoneySource::TREATMENT) override;
    // The payment with its floating figure at the position (towards the header).
    void AddIntoTotalIncomeWithHUDVfx(const LargeNumber& paymentAmount,
                                      const Engine::Vector3& hudPositionWorldSpace,
                                      Economy::MoneySource source = Economy::MoneySource::TREATMENT) override;
    // As above, and the coin burst of `effectPlace` (its money effect) plays at the same place.
    void AddIntoTotalIncomeWithHUDVfx(const LargeNumber& paymentAmount, Engine::GameObject* effectPlace,
                                      const Engine::Vector3& vfxPositionWorldSpace,
                                      Economy::MoneySource source = Economy::MoneySource::TREATMENT) override;
    void AddDiamonds(int diamonds);
    void AddDiamonds(double diamonds);
    void CalculateIncomePerMin();

    BoosterHandler& GetBoosterHandler() { return *boosterHandler; }
    bool HasBoosterHandler() const { return boosterHandler != nullptr; }
    bool IsDoctorTimeBoosterRunning() const override;
    bool IsCashierTimeBoosterRunning() const override;
    const Hospital::Json::DepartmenStaffAndSalarytData* DepartmentStaffAndSalaryData()
        const override {
        return departmentStaffAndSalaryData.get();
    }
    // The hire prices of the staff; none when their table could not be read.
    const Hospital::Json::Replica::DepartmentStaffHireCostReplica* DepartmentStaffHireCost() const {
        return departmentStaffHireCost.get();
    }
    bool UpdateInvestorBoosterTimer() const { return updateInvestorBoosterTimer; }
    void SetUpdateInvestorBoosterTimer(bool v) override { updateInvestorBoosterTimer = v; }
    void SetBusOfPatientsOfferable(bool offerable) override;

    // ---- boosters ----
    const Scriptable::BoostersTypeContainer& BoosterContainer() const;
    // Whether an offer of the type may be made now (the investor is let through by the caller).
    bool CanAddBooster(BoosterType type) const;
    // Starts the minute of a time booster (wall clock), then its cool-down.
    void ScheduleBooster(BoosterType type);
    // The cool-down after a declined, expired or used-up offer.
    void StartWaitTimerForBooster(BoosterType type);
    void RemoveStandbyBooster(BoosterType type) { StartWaitTimerForBooster(type); }
    // The periodic bus offers and investor visits (frame time); once per session.
    void ScheduleBoosterUpdate() override;
    bool IsBoosterUpdateRunning() const;
    // The investor's reward: gems by chance, else about one and a half minutes of income.
    Hospital::InvestorReward GetInvestorAmount();
    // Pays the reward stored with the waiting investor (through the wallet).
    void OfferInvestorBoosterAward();
    // The landing of the investor's helicopter: the figure appears and the offer is made.
    void OnHelicopterlanded();
    int InvestorVisits() const { return investorVisits; }
    const LargeNumber& InvestorPaid() const { return investorPaid; }
    int64_t InvestorGems() const { return investorGems; }

    // ---- the ad campaign (double income) ----
    // Adds minutes to a running campaign, or starts one.
    void ScheduleAdCampaign(double totalMinutes);
    // Restores a saved campaign at start-up.
    void CheckFor2XTimer();
    int64_t Target2XTimer() const { return target2XTimer; }
    // Seconds of double income left (0 when none runs).
    int64_t DoubleIncomeSecondsLeft() const;
    // The longest double income a player can stack ahead of now, in wall-clock ticks.
    static int64_t LongestStackTicks();
    GameNotifications::GameNotificationHandler* GetGameNotificationHandler() const {
        return gameNotificationHandler.get();
    }
    const ::Management::Prestige::PrestigeData* PrestigeData() const override {
        return prestigeData;
    }
    // ---- mega upgrades ----
    // The saved level of the upgrade; -1 for a value outside the table.
    int GetMegaUpgradeLevelByType(Scriptable::MegaUpgradeTypes type) const override;
    // What the upgrade's levels add, as a fraction: its data value / 100 x its level (0.15 for
    // value 5 at level 3); 0 at level 0, and 0 when its data cannot be read.
    float GetMegaUpgradeValueOnPercentage(Scriptable::MegaUpgradeTypes type) const override;
    // The upgrade's data value (percent per level); none when its data cannot be read.
    std::optional<float> MegaUpgradeValue(Scriptable::MegaUpgradeTypes type) const override;
    // The designer data of the upgrades: the catalogue's, or the one set below.
    const Scriptable::MegaUpgradeDataContainer* MegaUpgradeData() const;
    // Reads these upgrades instead of the catalogue's (a game run without the designer data);
    // none goes back to the catalogue.
    void UseMegaUpgradeData(const Scriptable::MegaUpgradeDataContainer* data) {
        megaUpgradeDataOverride = data;
    }

    void LoadHospitalDepartmentStaffAndSalaryData();
    void OnDiagnosisOver(Doctor::DoctorType doctorType);

    static Doctor::DoctorType WhichDoctor(Hospital::DepartmentType departmentType);
    static Hospital::DepartmentType WhichDepartment(Doctor::DoctorType doctorType);

    // The hospital's people (patients, doctors, cashiers) and the vehicles bringing them.
    Hospital::PeopleSpawner& People() { return *people; }
    const Hospital::PeopleSpawner& People() const { return *people; }
    Car::VehicleFleet& Fleet() { return *fleet; }
    const Car::VehicleFleet& Fleet() const { return *fleet; }

    // The changes of this game its world and screens follow (booster timers, the campaign timer,
    // income, booster offers); handed to the world as the context's `Events()`.
    SessionEvents& Events() { return events; }

    // ---- set up by the host ----
    // Binds the session to the game's context and reads its staff tables.
    void BindContext(Arch::Core::GameContext* ctx);
    void SetPrestigeData(const ::Management::Prestige::PrestigeData* data) {
        prestigeData = data;
    }
    void CreateGameNotifications(std::function<void(int)> onCountChanged);
    void ResetBoosters();

  private:
    // Asks the game's flow to write the saved game (the end of a purchase batch, gems).
    void SaveAfterChange(bool isIntentionalSave);

    // First, so it is gone last: the session's own parts unsubscribe as they go.
    SessionEvents events;
    std::unique_ptr<SaveLoad::MasterLoader> masterLoader;
    bool isAdCampaignRunning = false;
    int adCampaignMultiplyer = 2;
    std::unique_ptr<BoosterHandler> boosterHandler;

    Engine::Routine StartDoctorBoosterTimer(BoosterType type);
    Engine::Routine StartTimeBoosterWait(BoosterType type);
    Engine::Routine InitiateBoosterRoutine();
    Engine::Routine StartAdCampaign(double totalMinutes);
    void OnCampaignChanged();

    Engine::RoutineHandle boosterUpdateRoutine = 0;
    Engine::RoutineHandle adCampaignRoutine = 0;
    int64_t target2XTimer = 0;
    int investorVisits = 0;
    LargeNumber investorPaid;
    int64_t investorGems = 0;

    Engine::Component* owner = nullptr;
    SessionHost& host;
    Arch::Core::GameContext* context = nullptr;
    LargeNumber incomePerMin;
    std::unique_ptr<Hospital::Json::DepartmenStaffAndSalarytData> departmentStaffAndSalaryData;
    std::unique_ptr<Hospital::Json::Replica::DepartmentStaffHireCostReplica> departmentStaffHireCost;
    bool updateInvestorBoosterTimer = true;
    std::unique_ptr<GameNotifications::GameNotificationHandler> gameNotificationHandler;
    const ::Management::Prestige::PrestigeData* prestigeData = nullptr;
    const Scriptable::MegaUpgradeDataContainer* megaUpgradeDataOverride = nullptr;
    // The ledger's pieces, held apart so this header does not carry theirs.
    std::unique_ptr<Economy::Wallet> wallet;
    std::unique_ptr<Economy::Purchases> purchases;
    std::unique_ptr<Economy::Rewards> rewards;
    std::unique_ptr<Economy::OfflineEarnings> offlineEarnings;
    // Held apart so the session's header does not carry theirs.
    std::unique_ptr<Hospital::PeopleSpawner> people;
    std::unique_ptr<Car::VehicleFleet> fleet;
};

}  // namespace Management
