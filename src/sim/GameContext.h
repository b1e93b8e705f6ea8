#pragma once
#include <memory>

#include "data/DesignerData.h"
#include "types/State.h"

namespace Management {
class GameSession;
class WorldEffects;
class MissionsManager;
namespace Parking { class ParkingManager; }
namespace Car { class CarSpawner; }
namespace Hospital { class HospitalManager; class InspectionAreaManger; }
namespace FTUE { class FTUEManager; }
}  // namespace Management

namespace Arch::Core {

// What the simulation sees of the game: its managers, the game in play, the designer data, the
// current sub-state and the screen's effects. The state controller fills it in; nothing in the
// simulation reaches past it to the screens or the game flow.
class GameContext {
public:
    virtual ~GameContext() = default;

    Management::GameSession* Session() const { return session; }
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

    // Designer data (the catalogue loaded once at start).
    const Management::Hospital::Scriptable::DepartmentUpgradeDataScriptable*
    DepartmentUpgradeScriptable() const;
    const Management::Hospital::Scriptable::HospitalJsonDataScriptable* HospitalJsonDataScriptable()
        const;
    const Management::UI::Admin::AdminDepartmentsScriptable* AdminDepartmentScriptable() const;
    const Management::Prestige::PrestigeDataCollection* PrestigeDataCollection() const;
    const Management::Scriptable::MegaUpgradeDataContainer* MegaUpgradeDataContainer() const;
    const Management::Scriptable::DesignerData* Catalogue() const { return designerData.get(); }

    State CurrState() const { return currentState; }
    SubStates CurrSubState() const { return currSubState; }

    // Asks the game to write the saved game now (a purchase batch ended, gems changed).
    virtual void RequestSave(bool isIntentionalSave) = 0;
    // Asks the game's flow to move to a sub-state (the tutorial starts regular play with it).
    virtual void RequestSubState(SubStates) {}

protected:
    Management::GameSession* session = nullptr;
    Management::Car::CarSpawner* carSpawner = nullptr;
    Management::Parking::ParkingManager* parkingManager = nullptr;
    Management::Hospital::HospitalManager* hospitalManager = nullptr;
    Management::Hospital::InspectionAreaManger* inspectionAreaMgr = nullptr;
    Management::FTUE::FTUEManager* ftueManager = nullptr;
    Management::MissionsManager* missionManager = nullptr;
    Management::WorldEffects* effects = nullptr;

    std::shared_ptr<Management::Scriptable::DesignerData> designerData;

    State currentState = State::PREGAME;
    SubStates currSubState = SubStates::User_Login;
};

}  // namespace Arch::Core
