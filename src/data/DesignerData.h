#pragma once
#include <optional>
#include <string>

#include "data/AdminDepartmentsScriptable.h"
#include "data/CarDataContainer.h"
#include "data/CarMoverDataContainer.h"
#include "data/DataProblems.h"
#include "data/DepartmentUpgradeDataScriptable.h"
#include "data/DoctorDataContainer.h"
#include "data/GameLoadProbability.h"
#include "data/HospitalJsonDataScriptable.h"
#include "data/MegaUpgradeDataContainer.h"
#include "data/MissionsScriptable.h"
#include "data/PatientTypeScriptable.h"
#include "data/PrestigeDataCollection.h"

namespace Management::Scriptable {

// Every designer document the game reads, loaded together once from an assets folder and
// handed to the parts that use them, so that the game and the data check read them the same
// way and nothing else goes to the assets folder for them.
struct DesignerData {
    // The hospital's money tables.
    std::optional<Management::Hospital::Scriptable::DepartmentUpgradeDataScriptable>
        departmentUpgradeScriptable;
    std::optional<Management::Hospital::Scriptable::HospitalJsonDataScriptable>
        hospitalJsonDataScriptable;
    std::optional<Management::UI::Admin::AdminDepartmentsScriptable> adminDepartmentsScriptable;
    // The living hospital.
    std::optional<Management::Prestige::PrestigeDataCollection> prestigeDataCollection;
    std::optional<Management::SaveLoad::GameLoadProbability> gameLoadProbability;
    std::optional<Management::Patient::PatientTypeScriptable> patientTypeScriptable;
    std::optional<Management::Doctor::DoctorDataContainer> doctorDataContainer;
    std::optional<Management::Car::CarDataContainer> carDataContainer;
    std::optional<Management::Car::CarMoverDataContainer> carMoverDataContainer;
    // Progression: the ordered mission list.
    std::optional<Management::Scriptable::MissionsScriptable> missionsScriptable;
    // The upgrades sold for gems.
    std::optional<MegaUpgradeDataContainer> megaUpgradeDataContainer;
    // The tutorial's step table is present (the tutorial is skipped without it).
    bool hasTutorialSteps = false;

    static constexpr const char* TutorialStepsFileName = "tutorial_steps.json";

    // Every problem found while loading is reported; a document that cannot be read stays none.
    static DesignerData Load(const std::string& assetsDir, const DataProblems& problems = {});

    // Scene data names the vehicle documents its components use; only the catalogue's own
    // documents are known (a different name is reported and gives none).
    const Management::Car::CarDataContainer* CarData(const std::string& fileName) const;
    const Management::Car::CarMoverDataContainer* CarMoverData(const std::string& fileName) const;

    bool IsComplete() const {
        return departmentUpgradeScriptable && hospitalJsonDataScriptable &&
               adminDepartmentsScriptable;
    }
};

}  // namespace Management::Scriptable
