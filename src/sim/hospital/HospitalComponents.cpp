/*
 * Ties the type names used in scene data to the C++ classes that are built for them. Everything
 * happens in one function, guarded by the first name it registers, so repeated calls change
 * nothing. Most entries pair a name with its own class; the clinic kinds instead share the
 * Department class and differ by the kind their factory sets.
 */
#include "sim/hospital/HospitalComponents.h"
#include "sim/hospital/InvestorBoosterHanlder.h"
#include "sim/hospital/InvestorGuy.h"

#include <functional>

#include "sim/hospital/AdminDepartment.h"
#include "sim/hospital/Cashier.h"
#include "sim/hospital/ConditionalRevealer.h"
#include "sim/hospital/ConsulationDepartment.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/DepartmentDoctorSeat.h"
#include "sim/hospital/Doctor.h"
#include "sim/hospital/EntityAnimator.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalBuildingRevealer.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/InspectionArea.h"
#include "sim/hospital/InspectionAreaManger.h"
#include "sim/vehicles/ParkingRevealer.h"
#include "sim/hospital/PharmacyDepartment.h"
#include "sim/hospital/WaitingLobbySeats.h"
#include "sim/hospital/WorkProgressBar.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

namespace Management::Hospital {

namespace {

// Scene markers without data or behaviour.
class DepartmentInspection : public Engine::Component {};
class FreeRomePointManager : public Engine::Component {};

}  // namespace

void RegisterHospitalComponents() {
    using Engine::ComponentRegistry;
    // The names are the program's, registered once: a second call finds them taken.
    if (ComponentRegistry::Has("HospitalManager")) return;
    // The guard above tests this very name. If it were renamed in only one of the two places, a
    // second call would no longer stop early and would register the whole list again.
    ComponentRegistry::Register<HospitalManager>("HospitalManager");
    ComponentRegistry::Register<InspectionAreaManger>("InspectionAreaManger");
    ComponentRegistry::Register<HospitalBuilding>("HospitalBuilding");
    ComponentRegistry::Register<InvestorBoosterHanlder>("InvestorBoosterHanlder");
    ComponentRegistry::Register<InvestorGuy>("InvestorGuy");
    ComponentRegistry::Register<Department>("Department");
    // Each clinic kind becomes a type name of its own, though all of them build a plain
    // Department. A kind added to ClinicKinds() needs no further line here.
    for (const std::string& kind : Department::ClinicKinds()) {
        // The kind is captured by value: the factory is kept and called after this loop, when the
        // loop's reference is gone.
        ComponentRegistry::Register(kind, [kind] {
            auto d = std::make_unique<Department>();
            // Set before the component is handed out, so whoever receives it finds its kind in
            // place.
            d->SetClinicKind(kind);
            return d;
        });
    }
    ComponentRegistry::Register<DepartmentDoctorSeat>("DepartmentDoctorSeat");
    ComponentRegistry::Register<WaitingLobbySeats>("WaitingLobbySeats");
    ComponentRegistry::Register<ConsulationDepartment>("ConsulationDepartment");
    ComponentRegistry::Register<PharmacyDepartment>("PharmacyDepartment");
    ComponentRegistry::Register<AdminDepartment>("AdminDepartment");
    ComponentRegistry::Register<InspectionArea>("InspectionArea");
    ComponentRegistry::Register<DepartmentInspection>("DepartmentInspection");
    ComponentRegistry::Register<FreeRomePointManager>("FreeRomePointManager");
    // The name differs from the class here: scene data has to say GeneralDoctor to get a
    // Doctor::Doctor.
    ComponentRegistry::Register<Doctor::Doctor>("GeneralDoctor");
    ComponentRegistry::Register<Cashier>("Cashier");
    // Namespaces are not part of the registered name, so a class with the same short name in
    // another namespace would need a different name here.
    ComponentRegistry::Register<Core::EntityAnimator>("EntityAnimator");
    ComponentRegistry::Register<Core::WorkProgressBar>("WorkProgressBar");
    ComponentRegistry::Register<Revealer::ConditionalRevealer>("ConditionalRevealer");
    ComponentRegistry::Register<Revealer::ParkingRevealer>("ParkingRevealer");
    ComponentRegistry::Register<Revealer::HospitalBuildingRevealer>("HospitalBuildingRevealer");
}

}  // namespace Management::Hospital
