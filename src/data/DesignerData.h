#pragma once
#include <memory>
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

namespace Management::FTUE { struct FTUEDataContainer; }
namespace Management::GameNotifications { class GameNotificationScriptable; }
namespace Management::Audio { class GameAudioScriptable; }

namespace Management::Scriptable {

class BoostersTypeContainer;
struct PromoCodeList;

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
    // The documents of the screens and the flow, held by pointer so that this header does not
    // bring in each of their headers (none when the document could not be read).
    // The booster offers' timing, the investor's reward and the offers' icons and texts.
    std::shared_ptr<BoostersTypeContainer> boostersTypeContainer;
    // The tutorial's step table (the tutorial is skipped without it).
    std::shared_ptr<Management::FTUE::FTUEDataContainer> ftueDataContainer;
    // The codes a player may redeem; an empty list when the document cannot be read.
    std::shared_ptr<PromoCodeList> promoCodeList;
    // The text of each notification.
    std::shared_ptr<Management::GameNotifications::GameNotificationScriptable>
        gameNotificationScriptable;
    // The clip of each sound effect (loaded with the table).
    std::shared_ptr<Management::Audio::GameAudioScriptable> gameAudioScriptable;

    // Every problem found while loading is reported; a document that cannot be read stays none.
    static DesignerData Load(const std::string& assetsDir, const DataProblems& problems = {});

    // Scene data names the vehicle documents its components use; only the catalogue's own
    // documents are known (a different name is reported and gives none).
    const Management::Car::CarDataContainer* CarData(const std::string& fileName) const;
    const Management::Car::CarMoverDataContainer* CarMoverData(const std::string& fileName) const;
    // The same for the sound table a scene's audio manager names.
    const Management::Audio::GameAudioScriptable* Sounds(const std::string& fileName) const;
    // The booster tuning; its defaults when the document could not be read.
    const BoostersTypeContainer& BoosterTuning() const;

    bool IsComplete() const {
        return departmentUpgradeScriptable && hospitalJsonDataScriptable &&
               adminDepartmentsScriptable;
    }
};

}  // namespace Management::Scriptable
