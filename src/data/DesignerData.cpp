/*
 * Loads the designer documents of an assets folder into one DesignerData and answers look-ups on
 * it. Load passes the same folder and problem sink to every loader and keeps going when one yields
 * nothing, so the result may be partial. The accessors read what Load stored and open no file;
 * three of them first check the requested file name, while the booster accessor falls back to
 * defaults.
 */
#include "data/DesignerData.h"

#include "data/BoostersTypeContainer.h"
#include "data/FTUEDataContainer.h"
#include "data/GameAudioScriptable.h"
#include "data/GameNotificationScriptable.h"
#include "data/PromoCodeList.h"
#include "platform/Log.h"

namespace Management::Scriptable {

namespace {
// Moves a loaded document into shared ownership and turns an empty optional into a null pointer.
// make_shared needs the complete type, which is why this file includes the headers that
// DesignerData.h only forward-declares. Copies of DesignerData then share these documents.
template <class T>
std::shared_ptr<T> Held(std::optional<T> loaded) {
    return loaded ? std::make_shared<T>(std::move(*loaded)) : nullptr;
}
}  // namespace

// A returned value does not mean success: test the member you need, or IsComplete(), which looks
// only at the three money tables.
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
    data.boostersTypeContainer = Held(BoostersTypeContainer::LoadAsset(assetsDir, problems));
    data.ftueDataContainer =
        Held(Management::FTUE::FTUEDataContainer::LoadAsset(assetsDir, problems));
    // This loader returns a plain value instead of an optional, so the pointer is set after Load
    // even when the list is empty. A default-constructed DesignerData still holds null here.
    data.promoCodeList = std::make_shared<PromoCodeList>(PromoCodeList::LoadAsset(assetsDir, problems));
    data.gameNotificationScriptable = Held(
        Management::GameNotifications::GameNotificationScriptable::LoadAsset(assetsDir, problems));
    data.gameAudioScriptable = Held(Management::Audio::GameAudioScriptable::LoadAsset(
        assetsDir, Management::Audio::GameAudioScriptable::AssetFileName, problems));
    return data;
}

// Null has two causes: a name that differs from AssetFileName, which is logged here, or a document
// that did not load, which adds no log line here.
const Management::Car::CarDataContainer* DesignerData::CarData(const std::string& fileName) const {
    if (fileName != Management::Car::CarDataContainer::AssetFileName) {
        Engine::Log::Error("Game Error!! Car data '" + fileName + "' is not designer data (use " +
                           Management::Car::CarDataContainer::AssetFileName + ")");
        return nullptr;
    }
    // Points into this object's own optional, so the caller must not delete it or keep it beyond
    // this DesignerData.
    return carDataContainer ? &*carDataContainer : nullptr;
}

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

const Management::Audio::GameAudioScriptable* DesignerData::Sounds(
    const std::string& fileName) const {
    if (fileName != Management::Audio::GameAudioScriptable::AssetFileName) {
        Engine::Log::Error("Game Error!! Sound table '" + fileName + "' is not designer data (use " +
                           Management::Audio::GameAudioScriptable::AssetFileName + ")");
        return nullptr;
    }
    // The raw pointer does not extend the table's life; some DesignerData holding the shared
    // pointer must outlive its use.
    return gameAudioScriptable.get();
}

// Returns a reference, so unlike the look-ups above callers have no null case to handle.
const BoostersTypeContainer& DesignerData::BoosterTuning() const {
    return boostersTypeContainer ? *boostersTypeContainer : BoostersTypeContainer::Defaults();
}

}  // namespace Management::Scriptable
