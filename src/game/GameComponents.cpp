#include "game/GameComponents.h"

#include "game/Autosave.h"
#include "game/GameManager.h"
#include "game/GameplaySceneLoader.h"
#include "game/StateController.h"
#include "sim/hospital/HospitalComponents.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/InspectionAreaManger.h"
#include "view/input/PlayerInputManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Visual.h"
#include "view/presentation/GameAudioManager.h"
#include "sim/progression/MissionsManager.h"
#include "services/GooglePlayServices.h"
#include "sim/tutorial/FTUEManager.h"
#include "view/ui/PopupGeneric.h"
#include "view/ui/UiCoreHolder.h"
#include "view/ui/UiHolder.h"
#include "view/ui/UiPlayerIncomeTab.h"
#include "view/ui/UiUtilities.h"
#include "view/ui/UiComponents.h"
#include "sim/vehicles/CarSpawner.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/VehicleComponents.h"

namespace Management {

void RegisterGameComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Engine::Visual>("Visual");
    ComponentRegistry::Register<Arch::Core::StateController>("StateController");
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<Autosave>("Autosave");
    ComponentRegistry::Register<GameplaySceneLoader>("GameplaySceneLoader");
    ComponentRegistry::Register<DontDestroyOnLoad>("DontDestroyOnLoad");
    ComponentRegistry::Register<Parking::ParkingManager>("ParkingManager");
    ComponentRegistry::Register<Car::CarSpawner>("CarSpawner");
    ComponentRegistry::Register<Hospital::HospitalManager>("HospitalManager");
    ComponentRegistry::Register<Hospital::InspectionAreaManger>("InspectionAreaManger");
    ComponentRegistry::Register<Audio::GameAudioManager>("GameAudioManager");
    ComponentRegistry::Register<FTUE::FTUEManager>("FTUEManager");
    ComponentRegistry::Register<MissionsManager>("MissionsManager");
    ComponentRegistry::Register<PlayerInputManager>("PlayerInputManager");
    ComponentRegistry::Register<Services::GooglePlayServices>("GooglePlayServices");
    ComponentRegistry::Register<UI::UiHolder>("UiHolder");
    ComponentRegistry::Register<UI::UiCoreHolder>("UiCoreHolder");
    ComponentRegistry::Register<UI::UiUtilities>("UiUtilities");
    ComponentRegistry::Register<UI::UiPlayerIncomeTab>("UiPlayerIncomeTab");
    ComponentRegistry::Register<UI::PopupGeneric>("PopupGeneric");
    Hospital::RegisterHospitalComponents();
    Car::RegisterVehicleComponents();
    UI::RegisterUiComponents();
}

}  // namespace Management
