/*
 * Owns the sections of a saved game, each in an optional slot. The constructor fills them all for
 * a new game, and the getters create a section that is absent, so callers always receive a usable
 * reference. Travelling replaces the score and parking sections and empties the departments, while
 * the other sections stay.
 */
#include "persistence/MasterLoader.h"

namespace Management::SaveLoad {
namespace {

// An empty parking record is created with the lowest arrival rate of a new game.
constexpr int kDefaultPatientsPerMin = 10;

// The arguments count only when the slot is empty; an existing section is returned unchanged.
template <class T, class... Args>
T& GetOrCreate(std::optional<T>& slot, Args&&... args) {
    if (!slot) slot.emplace(std::forward<Args>(args)...);
    return *slot;
}

}  // namespace

MasterLoader::MasterLoader(int patientPerMin)
    : playerScoreModel(std::in_place),
      playerGameConfig(std::in_place),
      hospitalDepartmentSaveModel(std::in_place),
      parkingUnitSaveModel(std::in_place, patientPerMin),
      megaUpgradeSaveModel(std::in_place),
      promoCode(std::in_place) {}

PlayerScoreModel& MasterLoader::PlayerScoreModel() {
    return GetOrCreate(playerScoreModel);
}
PlayerGameConfig& MasterLoader::PlayerGameConfig() {
    return GetOrCreate(playerGameConfig);
}
HospitalDepartmentSaveModel& MasterLoader::HospitalDepartmentSaveModel() {
    return GetOrCreate(hospitalDepartmentSaveModel);
}
// The default rate of 10 applies only when the parking section is absent.
ParkingUnitSaveModel& MasterLoader::ParkingUnitSaveModel() {
    return GetOrCreate(parkingUnitSaveModel, kDefaultPatientsPerMin);
}
MegaUpgradeSaveModel& MasterLoader::MegaUpgradeSaveModel() {
    return GetOrCreate(megaUpgradeSaveModel);
}
PromoCode& MasterLoader::PromoCode() {
    return GetOrCreate(promoCode);
}

void MasterLoader::TravelToNewDestination(Prestige::PrestigeLocationType newDestination,
                                          int patientPerMin) {
    // Inside the class this name means the getter, so it yields the current section, not a new
    // object.
    auto& old = PlayerScoreModel();
    auto missions = old.CompletedMissionIds();
    auto currentMission = old.CurrentMissionID();
    const int gems = old.DiamondCount();

    // This destroys the object that old refers to, so missions and gems had to be taken out first,
    // and old must not be used from here on.
    playerScoreModel.emplace(newDestination, gems);
    playerScoreModel->SetMissionComplete(std::move(missions));
    playerScoreModel->SetCurrentMissionID(std::move(currentMission));
    parkingUnitSaveModel.emplace(patientPerMin);
    // The departments are emptied in place, so references to this section stay valid, whereas
    // earlier references to the score and parking sections do not.
    HospitalDepartmentSaveModel().ClearData();
    PlayerGameConfig().IncreaseTravelCount();
}

}  // namespace Management::SaveLoad
