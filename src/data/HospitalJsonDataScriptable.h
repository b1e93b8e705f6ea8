#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "data/DataProblems.h"
#include "platform/TextAsset.h"

namespace Management::Hospital::Scriptable {

// The hospital-wide JSON documents and a few tuning values. The initial values are those of a
// new asset; the designer's file replaces them key by key.
class HospitalJsonDataScriptable {
  public:
    Engine::TextAsset parkingJson;
    Engine::TextAsset departmentStaffAndSalaryJson;
    Engine::TextAsset waitingLobbyJson;
    Engine::TextAsset departmentStaffHireCostJson;
    int32_t multiplePatientSpawnProbability = 20;  // percent
    float welcomeBackRewardMinTimeinMinute = 3.0f;
    float gameSendBackgroundInSec = 2.0f;     // present in the asset; not read by the game
    float upgradeBtnHoldSpeed = 0.01f;        // repeat interval of a held purchase button, seconds
    float receptionIncomePercentage = 10.5f;  // present in the asset; not read by the game

    static constexpr const char* AssetFileName = "hospital_data.json";

    // Reads data/hospital_data.json and its four documents; an unreadable document is reported
    // and left unset. None when the asset file itself is missing or malformed.
    static std::optional<HospitalJsonDataScriptable> LoadAsset(
        const std::string& assetsDir, const Management::Scriptable::DataProblems& problems = {});

    const Engine::TextAsset& ParkingJson() const { return parkingJson; }
    const Engine::TextAsset& DepartmentStaffAndSalaryJson() const {
        return departmentStaffAndSalaryJson;
    }
    const Engine::TextAsset& WaitingLobbyJson() const { return waitingLobbyJson; }
    const Engine::TextAsset& DepartmentStaffhireCostJson() const {
        return departmentStaffHireCostJson;
    }
    int32_t MultiplePatientSpawnProbability() const { return multiplePatientSpawnProbability; }
    float WelcomeBackRewardMinTimeInMinute() const { return welcomeBackRewardMinTimeinMinute; }
    float GameSendBackgroundInSec() const { return gameSendBackgroundInSec; }
    float UpgradeBtnHoldSpeed() const { return upgradeBtnHoldSpeed; }
    float ReceptionIncomePercentage() const { return receptionIncomePercentage; }
};

}  // namespace Management::Hospital::Scriptable
