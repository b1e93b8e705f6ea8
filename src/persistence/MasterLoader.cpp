/*
 * Keeps the saved game as six heap-held records and hands them out by reference, so callers change
 * the saved state in place. Building it with an arrival rate fills all six at once, while the
 * default constructor leaves them missing and the getters build them on first use. The setters and
 * travelling put a new object in the slot, which ends references taken from a getter earlier.
 */
#include "persistence/MasterLoader.h"

#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/MegaUpgradeSaveModel.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"
#include "persistence/PromoCode.h"
#include "types/PrestigeLocationType.h"

namespace Management::SaveLoad {
namespace {

// An empty parking record is created with the lowest arrival rate of a new game.
constexpr int kDefaultPatientsPerMin = 10;

// The arguments count only when the slot is empty: a parking record loaded with 25 patients per
// minute keeps 25, and only a missing one starts at 10.
template <class T, class... Args>
T& GetOrCreate(RecordSlot<T>& slot, Args&&... args) {
    if (!slot) slot.emplace(std::forward<Args>(args)...);
    return *slot;
}

}  // namespace

// Defaulted here rather than in the header, because copying or destroying a slot needs the
// complete record types included above.
MasterLoader::MasterLoader() = default;
MasterLoader::MasterLoader(const MasterLoader&) = default;
MasterLoader::MasterLoader(MasterLoader&&) noexcept = default;
MasterLoader& MasterLoader::operator=(const MasterLoader&) = default;
MasterLoader& MasterLoader::operator=(MasterLoader&&) noexcept = default;
MasterLoader::~MasterLoader() = default;

MasterLoader::MasterLoader(int patientPerMin) {
    playerScoreModel.emplace();
    playerGameConfig.emplace();
    hospitalDepartmentSaveModel.emplace();
    parkingUnitSaveModel.emplace(patientPerMin);
    megaUpgradeSaveModel.emplace();
    promoCode.emplace();
}

void MasterLoader::SetPlayerScoreModel(::Management::SaveLoad::PlayerScoreModel value) {
    playerScoreModel = std::move(value);
}
void MasterLoader::SetPlayerGameConfig(::Management::SaveLoad::PlayerGameConfig value) {
    playerGameConfig = std::move(value);
}
void MasterLoader::SetHospitalDepartmentSaveModel(
    ::Management::SaveLoad::HospitalDepartmentSaveModel value) {
    hospitalDepartmentSaveModel = std::move(value);
}
void MasterLoader::SetParkingUnitSaveModel(::Management::SaveLoad::ParkingUnitSaveModel value) {
    parkingUnitSaveModel = std::move(value);
}
void MasterLoader::SetMegaUpgradeSaveModel(::Management::SaveLoad::MegaUpgradeSaveModel value) {
    megaUpgradeSaveModel = std::move(value);
}

// Goes through the getter, so asking this creates a missing score record.
bool MasterLoader::IsFirstTimeGame() { return PlayerScoreModel().IsFirstTimeGame(); }

PlayerScoreModel& MasterLoader::PlayerScoreModel() {
    return GetOrCreate(playerScoreModel);
}
PlayerGameConfig& MasterLoader::PlayerGameConfig() {
    return GetOrCreate(playerGameConfig);
}
HospitalDepartmentSaveModel& MasterLoader::HospitalDepartmentSaveModel() {
    return GetOrCreate(hospitalDepartmentSaveModel);
}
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
    // These copies must be taken before the emplace below, which destroys the record `old` refers
    // to.
    auto& old = PlayerScoreModel();
    auto missions = old.CompletedMissionIds();
    auto currentMission = old.CurrentMissionID();
    const int gems = old.DiamondCount();

    playerScoreModel.emplace(newDestination, gems);
    playerScoreModel->SetMissionComplete(std::move(missions));
    playerScoreModel->SetCurrentMissionID(std::move(currentMission));
    parkingUnitSaveModel.emplace(patientPerMin);
    // Uses the getter because the record may be missing; department records handed out earlier are
    // gone after this.
    HospitalDepartmentSaveModel().ClearData();
    PlayerGameConfig().IncreaseTravelCount();
}

}  // namespace Management::SaveLoad
