/*
 * Ties component names, given as strings, to C++ component types, one Register call per type. Name
 * and type are paired by hand, so renaming a class leaves its string as it was, and anything that
 * looks the component up by the old name goes on doing so. Three area functions, for hospital,
 * vehicles and UI, are called at the end to add their own components. RegisterGameComponents
 * therefore has to run before anything looks up one of these names.
 */
#include "core/GameComponents.h"

#include "core/GameManager.h"
#include "core/GameplaySceneLoader.h"
#include "core/StateController.h"
#include "hospital/HospitalComponents.h"
#include "hospital/HospitalManager.h"
#include "hospital/InspectionAreaManger.h"
#include "input/PlayerInputManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Visual.h"
#include "presentation/GameAudioManager.h"
#include "progression/MissionsManager.h"
#include "services/GooglePlayServices.h"
#include "tutorial/FTUEManager.h"
#include "ui/PopupGeneric.h"
#include "ui/UiCoreHolder.h"
#include "ui/UiHolder.h"
#include "ui/UiPlayerIncomeTab.h"
#include "ui/UiUtilities.h"
#include "ui/UiComponents.h"
#include "vehicles/CarSpawner.h"
#include "vehicles/ParkingManager.h"
#include "vehicles/VehicleComponents.h"

namespace Management {

void RegisterGameComponents() {
    using Engine::ComponentRegistry;
    // The string is the key and the template argument picks the type. Namespaces are not part of
    // the key: Arch::Core::StateController goes in as plain "StateController", so two classes with
    // the same short name would need different strings.
    ComponentRegistry::Register<Engine::Visual>("Visual");
    ComponentRegistry::Register<Arch::Core::StateController>("StateController");
    ComponentRegistry::Register<GameManager>("GameManager");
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
