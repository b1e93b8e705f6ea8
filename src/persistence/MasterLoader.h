#pragma once
#include <nlohmann/json_fwd.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "types/TypesFwd.h"
#include "persistence/SaveCodec.h"

namespace Management::SaveLoad {

class PlayerScoreModel;
class PlayerGameConfig;
class HospitalDepartmentSaveModel;
class ParkingUnitSaveModel;
class MegaUpgradeSaveModel;
class PromoCode;

// One record of the saved game, present or missing, copied with the game. It is held on the heap
// so that this header names the records without carrying their definitions: whoever reads a
// record includes that record's header. Its members are used only where the record is complete.
template <class Record>
class RecordSlot {
  public:
    RecordSlot() = default;
    RecordSlot(const RecordSlot& other)
        : record(other.record ? std::make_unique<Record>(*other.record) : nullptr) {}
    RecordSlot(RecordSlot&&) noexcept = default;
    RecordSlot& operator=(const RecordSlot& other) {
        if (this != &other) record = other.record ? std::make_unique<Record>(*other.record) : nullptr;
        return *this;
    }
    RecordSlot& operator=(RecordSlot&&) noexcept = default;
    RecordSlot& operator=(Record value) {
        emplace(std::move(value));
        return *this;
    }
    ~RecordSlot() = default;

    template <class... Args>
    Record& emplace(Args&&... args) {
        record = std::make_unique<Record>(std::forward<Args>(args)...);
        return *record;
    }
    explicit operator bool() const { return record != nullptr; }
    Record& operator*() const { return *record; }
    Record* operator->() const { return record.get(); }

  private:
    std::unique_ptr<Record> record;
};

// The saved game: everything the player owns, written and read as one unit. Each getter creates
// its record when it is missing, so a graph read from an older or partial save is never short
// of a record.
class MasterLoader {
  public:
    MasterLoader();  // every record missing; the getters fill them in on first use
    explicit MasterLoader(int patientPerMin);
    MasterLoader(const MasterLoader&);
    MasterLoader(MasterLoader&&) noexcept;
    MasterLoader& operator=(const MasterLoader&);
    MasterLoader& operator=(MasterLoader&&) noexcept;
    ~MasterLoader();

    ::Management::SaveLoad::PlayerScoreModel& PlayerScoreModel();
    void SetPlayerScoreModel(::Management::SaveLoad::PlayerScoreModel value);
    ::Management::SaveLoad::PlayerGameConfig& PlayerGameConfig();
    void SetPlayerGameConfig(::Management::SaveLoad::PlayerGameConfig value);
    ::Management::SaveLoad::HospitalDepartmentSaveModel& HospitalDepartmentSaveModel();
    void SetHospitalDepartmentSaveModel(::Management::SaveLoad::HospitalDepartmentSaveModel value);
    ::Management::SaveLoad::ParkingUnitSaveModel& ParkingUnitSaveModel();
    void SetParkingUnitSaveModel(::Management::SaveLoad::ParkingUnitSaveModel value);
    ::Management::SaveLoad::MegaUpgradeSaveModel& MegaUpgradeSaveModel();
    void SetMegaUpgradeSaveModel(::Management::SaveLoad::MegaUpgradeSaveModel value);
    ::Management::SaveLoad::PromoCode& PromoCode();

    bool IsFirstTimeGame();

    // The data side of travelling: gems, completed missions (the same list) and the current
    // mission carry over, the score, parking and departments start again; the configuration,
    // mega upgrades and promo codes stay.
    void TravelToNewDestination(Prestige::PrestigeLocationType newDestination, int patientPerMin);

  private:
    friend struct Arch::Save::SaveFieldAccess;
    RecordSlot<::Management::SaveLoad::PlayerScoreModel> playerScoreModel;
    RecordSlot<::Management::SaveLoad::PlayerGameConfig> playerGameConfig;
    RecordSlot<::Management::SaveLoad::HospitalDepartmentSaveModel> hospitalDepartmentSaveModel;
    RecordSlot<::Management::SaveLoad::ParkingUnitSaveModel> parkingUnitSaveModel;
    RecordSlot<::Management::SaveLoad::MegaUpgradeSaveModel> megaUpgradeSaveModel;
    RecordSlot<::Management::SaveLoad::PromoCode> promoCode;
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
