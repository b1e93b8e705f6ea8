#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/MegaUpgradeSaveModel.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"
#include "persistence/PromoCode.h"
#include "persistence/SaveCodec.h"
#include "types/PrestigeLocationType.h"

namespace Management::SaveLoad {

// The saved game: everything the player owns, written and read as one unit. Each getter creates
// its record when it is missing, so a graph read from an older or partial save is never short
// of a record.
class MasterLoader {
  public:
    MasterLoader() = default;  // every record missing; the getters fill them in on first use
    explicit MasterLoader(int patientPerMin);

    ::Management::SaveLoad::PlayerScoreModel& PlayerScoreModel();
    void SetPlayerScoreModel(::Management::SaveLoad::PlayerScoreModel value) {
        playerScoreModel = std::move(value);
    }
    ::Management::SaveLoad::PlayerGameConfig& PlayerGameConfig();
    void SetPlayerGameConfig(::Management::SaveLoad::PlayerGameConfig value) {
        playerGameConfig = std::move(value);
    }
    ::Management::SaveLoad::HospitalDepartmentSaveModel& HospitalDepartmentSaveModel();
    void SetHospitalDepartmentSaveModel(::Management::SaveLoad::HospitalDepartmentSaveModel value) {
        hospitalDepartmentSaveModel = std::move(value);
    }
    ::Management::SaveLoad::ParkingUnitSaveModel& ParkingUnitSaveModel();
    void SetParkingUnitSaveModel(::Management::SaveLoad::ParkingUnitSaveModel value) {
        parkingUnitSaveModel = std::move(value);
    }
    ::Management::SaveLoad::MegaUpgradeSaveModel& MegaUpgradeSaveModel();
    void SetMegaUpgradeSaveModel(::Management::SaveLoad::MegaUpgradeSaveModel value) {
        megaUpgradeSaveModel = std::move(value);
    }
    ::Management::SaveLoad::PromoCode& PromoCode();

    bool IsFirstTimeGame() { return PlayerScoreModel().IsFirstTimeGame(); }

    // The data side of travelling: gems, completed missions (the same list) and the current
    // mission carry over, the score, parking and departments start again; the configuration,
    // mega upgrades and promo codes stay.
    void TravelToNewDestination(Prestige::PrestigeLocationType newDestination, int patientPerMin);

  private:
    friend struct Arch::Save::SaveFieldAccess;
    std::optional<::Management::SaveLoad::PlayerScoreModel> playerScoreModel;
    std::optional<::Management::SaveLoad::PlayerGameConfig> playerGameConfig;
    std::optional<::Management::SaveLoad::HospitalDepartmentSaveModel> hospitalDepartmentSaveModel;
    std::optional<::Management::SaveLoad::ParkingUnitSaveModel> parkingUnitSaveModel;
    std::optional<::Management::SaveLoad::MegaUpgradeSaveModel> megaUpgradeSaveModel;
    std::optional<::Management::SaveLoad::PromoCode> promoCode;
};

}  // namespace Management::SaveLoad

// The saved game's layout in a save document (see persistence/SaveSerializer.h).
template <>
struct Arch::Save::SaveCodec<Management::SaveLoad::MasterLoader> {
    static constexpr std::string_view TypeName = "MasterLoader";
    static constexpr int Version = 1;
    static nlohmann::json Write(const Management::SaveLoad::MasterLoader& value);
    static std::optional<Management::SaveLoad::MasterLoader> Read(const nlohmann::json& data,
                                                                  int version, std::string* error);
};
