/*
 * Gathers the designer documents into one DesignerData value and hands out its vehicle tables by
 * file name. Load calls each document's own loader in turn with the same folder and problem sink,
 * and the results stay in optionals that the lookups read later. The lookups do no file access, so
 * Load has to run before they can return a table.
 */
#include "data/DesignerData.h"

#include <filesystem>

#include "platform/Log.h"

namespace Management::Scriptable {

// No result is tested between the calls, so one unreadable document doesn't keep the others from
// loading and a single run can report problems from several. Callers learn from IsComplete whether
// the three money tables arrived; the remaining documents may be none even then.
DesignerData DesignerData::Load(const std::string& assetsDir, const DataProblems& problems) {
    DesignerData data;
    data.departmentUpgradeScriptable =
        Management::Hospital::Scriptable::DepartmentUpgradeDataScriptable::LoadAsset(assetsDir,
                                                                                     problems);
    data.hospitalJsonDataScriptable =
        Management::Hospital::Scriptable::HospitalJsonDataScriptable::LoadAsset(assetsDir,
                                                                                problems);
    data.adminDepartmentsScriptable =
        Management::UI::Admin::AdminDepartmentsScriptable::LoadAsset(assetsDir, problems);
    data.prestigeDataCollection =
        Management::Prestige::PrestigeDataCollection::LoadAsset(assetsDir, problems);
    data.gameLoadProbability =
        Management::SaveLoad::GameLoadProbability::LoadAsset(assetsDir, problems);
    data.patientTypeScriptable =
        Management::Patient::PatientTypeScriptable::LoadAsset(assetsDir, problems);
    data.doctorDataContainer = Management::Doctor::DoctorDataContainer::LoadAsset(assetsDir, problems);
    data.carDataContainer = Management::Car::CarDataContainer::LoadAsset(
        assetsDir, Management::Car::CarDataContainer::AssetFileName, problems);
    data.carMoverDataContainer = Management::Car::CarMoverDataContainer::LoadAsset(
        assetsDir, Management::Car::CarMoverDataContainer::AssetFileName, problems);
    data.missionsScriptable = MissionsScriptable::LoadAsset(assetsDir, problems);
    data.megaUpgradeDataContainer = MegaUpgradeDataContainer::LoadAsset(assetsDir, problems);
    // The error_code overload of exists doesn't throw on a file system error; it returns false,
    // which counts as no tutorial steps.
    std::error_code ec;
    data.hasTutorialSteps =
        std::filesystem::exists(assetsDir + "/data/" + TutorialStepsFileName, ec);
    return data;
}

// The pointer refers into this object's optional, so it must not outlive the DesignerData or a
// reassignment of that member.
const Management::Car::CarDataContainer* DesignerData::CarData(const std::string& fileName) const {
    if (fileName != Management::Car::CarDataContainer::AssetFileName) {
        Engine::Log::Error("Game Error!! Car data '" + fileName + "' is not designer data (use " +
                           Management::Car::CarDataContainer::AssetFileName + ")");
        return nullptr;
    }
    // A known name can still give null, when the document failed to load; nothing is logged here
    // in that case.
    return carDataContainer ? &*carDataContainer : nullptr;
}

// Follows the same rules as CarData: null for another name or an unloaded document, otherwise a
// pointer owned by this object.
const Management::Car::CarMoverDataContainer* DesignerData::CarMoverData(
    const std::string& fileName) const {
    if (fileName != Management::Car::CarMoverDataContainer::AssetFileName) {
        Engine::Log::Error("Game Error!! Car mover data '" + fileName +
                           "' is not designer data (use " +
                           Management::Car::CarMoverDataContainer::AssetFileName + ")");
        return nullptr;
    }
    return carMoverDataContainer ? &*carMoverDataContainer : nullptr;
}

}  // namespace Management::Scriptable
