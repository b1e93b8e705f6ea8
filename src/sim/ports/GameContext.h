#pragma once
#include <memory>
#include <string>

#include "types/TypesFwd.h"

namespace Management::Hospital::Scriptable {
class DepartmentUpgradeDataScriptable;
class HospitalJsonDataScriptable;
}  // namespace Management::Hospital::Scriptable
namespace Management::UI::Admin { class AdminDepartmentsScriptable; }
namespace Management::Prestige { class PrestigeDataCollection; }
namespace Management::Patient { class PatientTypeScriptable; }
namespace Management::Car { class CarDataContainer; class CarMoverDataContainer; }
namespace Management::Doctor { class DoctorDataContainer; }
namespace Management::SaveLoad { class GameLoadProbability; }
namespace Management::FTUE { struct FTUEDataContainer; }
namespace Management::GameNotifications { class GameNotificationScriptable; }
namespace Management::Audio { class GameAudioScriptable; }
namespace Management::Scriptable {
class MissionsScriptable;
class MegaUpgradeDataContainer;
class BoostersTypeContainer;
struct PromoCodeList;
struct DesignerData;
}  // namespace Management::Scriptable

namespace Management {
class GameSession;
class WorldEffects;
class SavedGame;
class IncomeSink;
class MegaUpgradeValues;
class BoosterState;
class TutorialGate;
class MissionProgress;
struct SessionEvents;
class HospitalRates;
struct SessionFlags;
struct RunTallies;
namespace Economy { class Rewards; }
namespace Hospital { class PeopleSpawner; }
namespace Car { class VehicleFleet; }
namespace GameNotifications { class GameNotificationHandler; }
class MissionsManager;
namespace Parking { class ParkingManager; }
namespace Car { class CarSpawner; }
namespace Hospital { class HospitalManager; class InspectionAreaManger; }
namespace FTUE { class FTUEManager; }
}  // namespace Management

namespace Arch::Core {

// What the simulation sees of the game: its managers, the ports of the game in play, the designer
// data, the current sub-state and the screen's effects. The state controller fills it in; nothing
// in the simulation reaches past it to the screens or the game flow. A layer of the simulation
// uses only the managers and ports of the layers under it (the others are only declared here).
class GameContext {
public:
    virtual ~GameContext();

    // The game in play as a whole: for the screens and the game's flow, above the simulation.
    Management::GameSession* Session() const { return session; }
    // Whether a game is in play: the ports below are set exactly then.
    bool InPlay() const { return session != nullptr; }
    // The game in play as the world is handed it.
    Management::SavedGame* SavedGame() const { return savedGame; }
    Management::IncomeSink* Income() const { return income; }
    Management::MegaUpgradeValues* MegaUpgrades() const { return megaUpgrades; }
    Management::BoosterState* Boosters() const { return boosters; }
    Management::HospitalRates* Rates() const { return rates; }
    // The missions as the hospital moves them on; none in a scene without missions.
    Management::MissionProgress* Missions() const { return missions; }
    Management::Economy::Rewards* Rewards() const { return rewards; }
    Management::Hospital::PeopleSpawner* People() const { return people; }
    Management::Car::VehicleFleet* Fleet() const { return fleet; }
    // The changes of the game in play its world and screens follow; none in a scene without one.
    Management::SessionEvents* Events() const { return events; }
    // The tutorial's gate; none in a scene without a tutorial.
    Management::TutorialGate* Tutorial() const { return tutorial; }
    // The notice list of the game in play; none before the game is loaded.
    virtual Management::GameNotifications::GameNotificationHandler* Notifications() const {
        return nullptr;
    }
    Management::Car::CarSpawner* CarSpawner() const { return carSpawner; }
    Management::Parking::ParkingManager* ParkingManager() const { return parkingManager; }
    Management::Hospital::HospitalManager* HospitalManager() const { return hospitalManager; }
    Management::Hospital::InspectionAreaManger* InspectionAreaManager() const {
        return inspectionAreaMgr;
    }
    Management::FTUE::FTUEManager* FTUEManager() const { return ftueManager; }
    Management::MissionsManager* MissionManager() const { return missionManager; }
    // Effects and sounds; none in a game without a screen.
    Management::WorldEffects* Effects() const { return effects; }
    // The flags and tallies of the whole run, kept by the game's host (or by the context itself
    // when the scene has none); always there.
    Management::SessionFlags& Flags() const { return *flags; }
    Management::RunTallies& Tallies() const { return *tallies; }

    // Designer data (the catalogue loaded once at start).
    const Management::Hospital::Scriptable::DepartmentUpgradeDataScriptable*
    DepartmentUpgradeScriptable() const;
    const Management::Hospital::Scriptable::HospitalJsonDataScriptable* HospitalJsonDataScriptable()
        const;
    const Management::UI::Admin::AdminDepartmentsScriptable* AdminDepartmentScriptable() const;
    const Management::Prestige::PrestigeDataCollection* PrestigeDataCollection() const;
    const Management::Scriptable::MegaUpgradeDataContainer* MegaUpgradeDataContainer() const;
    const Management::Patient::PatientTypeScriptable* PatientTypeScriptable() const;
    const Management::Doctor::DoctorDataContainer* DoctorDataContainer() const;
    const Management::SaveLoad::GameLoadProbability* GameLoadProbability() const;
    const Management::Scriptable::MissionsScriptable* MissionsScriptable() const;
    // The car and car-mover tables of that file name; none when the catalogue lacks them.
    const Management::Car::CarDataContainer* CarData(const std::string& fileName) const;
    const Management::Car::CarMoverDataContainer* CarMoverData(const std::string& fileName) const;
    const Management::FTUE::FTUEDataContainer* TutorialSteps() const;
    const Management::Scriptable::PromoCodeList* PromoCodes() const;
    const Management::GameNotifications::GameNotificationScriptable* NotificationTexts() const;
    // The sound table of that file name; none when the catalogue lacks it.
    const Management::Audio::GameAudioScriptable* Sounds(const std::string& fileName) const;
    const Management::Scriptable::DesignerData* Catalogue() const { return designerData.get(); }
    // Tests tune the loaded designer data through this.
    Management::Scriptable::DesignerData* MutableCatalogue() { return designerData.get(); }
    // The booster tuning of the catalogue; its defaults without one.
    const Management::Scriptable::BoostersTypeContainer& BoosterTuning() const;

    State CurrState() const { return currentState; }
    SubStates CurrSubState() const { return currSubState; }

    // Asks the game to write the saved game now (a purchase batch ended, gems changed).
    virtual void RequestSave(bool isIntentionalSave) = 0;
    // Asks the game's flow to move to a sub-state (the tutorial starts regular play with it).
    virtual void RequestSubState(SubStates) {}

protected:
    GameContext();  // before the game: PREGAME, at the sign-in

    Management::GameSession* session = nullptr;
    Management::SavedGame* savedGame = nullptr;
    Management::IncomeSink* income = nullptr;
    Management::MegaUpgradeValues* megaUpgrades = nullptr;
    Management::BoosterState* boosters = nullptr;
    Management::HospitalRates* rates = nullptr;
    Management::MissionProgress* missions = nullptr;
    Management::Economy::Rewards* rewards = nullptr;
    Management::Hospital::PeopleSpawner* people = nullptr;
    Management::Car::VehicleFleet* fleet = nullptr;
    Management::SessionEvents* events = nullptr;
    Management::TutorialGate* tutorial = nullptr;
    Management::Car::CarSpawner* carSpawner = nullptr;
    Management::Parking::ParkingManager* parkingManager = nullptr;
    Management::Hospital::HospitalManager* hospitalManager = nullptr;
    Management::Hospital::InspectionAreaManger* inspectionAreaMgr = nullptr;
    Management::FTUE::FTUEManager* ftueManager = nullptr;
    Management::MissionsManager* missionManager = nullptr;
    Management::WorldEffects* effects = nullptr;
    Management::SessionFlags* flags = nullptr;
    Management::RunTallies* tallies = nullptr;

    std::shared_ptr<Management::Scriptable::DesignerData> designerData;

    State currentState;
    SubStates currSubState;
};

// The booster tuning of that context, or the defaults when there is none.
const Management::Scriptable::BoostersTypeContainer& BoosterTuningOf(const GameContext* ctx);

// The context while a game is in play; none otherwise.
inline GameContext* GameInPlay(GameContext* ctx) { return ctx && ctx->InPlay() ? ctx : nullptr; }

}  // namespace Arch::Core
