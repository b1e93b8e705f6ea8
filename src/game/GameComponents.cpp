/*
 * Ties component names to their C++ types, first through each subsystem's own function and then
 * for the types listed here. GameHost::Boot calls it before loading the "Loader" scene, and does
 * so again on every later boot.
 */
#include "game/GameComponents.h"
#include "persistence/MasterLoader.h"
#include "sim/ports/WorldEffects.h"

#include "game/Autosave.h"
#include "game/GameManager.h"
#include "game/GameplaySceneLoader.h"
#include "game/StateController.h"
#include "platform/ComponentRegistry.h"
#include "platform/EngineComponents.h"
#include "services/ServiceComponents.h"
#include "sim/hospital/HospitalComponents.h"
#include "sim/hospital/patients/PatientComponents.h"
#include "sim/progression/ProgressionComponents.h"
#include "sim/tutorial/TutorialComponents.h"
#include "sim/vehicles/VehicleComponents.h"
#include "view/input/InputComponents.h"
#include "view/presentation/PresentationComponents.h"
#include "view/ui/UiComponents.h"

namespace Management {

void RegisterGameComponents() {
    // Each subsystem registers the types it owns; a name claimed twice is refused and logged.
    Engine::RegisterEngineComponents();
    Hospital::RegisterHospitalComponents();
    Patient::RegisterPatientComponents();
    Car::RegisterVehicleComponents();
    RegisterProgressionComponents();
    FTUE::RegisterTutorialComponents();
    Services::RegisterServiceComponents();
    RegisterInputComponents();
    vfx::RegisterPresentationComponents();
    UI::RegisterUiComponents();
    // The guard stands after the subsystem calls, so those run on each boot, while the
    // registrations below happen once per process.
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::ComponentRegistry;
    // The string is the registered name, separate from the C++ type: this one leaves out the
    // namespace, and renaming the class would not change it.
    ComponentRegistry::Register<Arch::Core::StateController>("StateController");
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<Autosave>("Autosave");
    ComponentRegistry::Register<GameplaySceneLoader>("GameplaySceneLoader");
    ComponentRegistry::Register<DontDestroyOnLoad>("DontDestroyOnLoad");
}

}  // namespace Management
