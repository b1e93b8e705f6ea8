/*
 * Builds the hospital data asset in two stages. The asset file is first read into an AssetFile,
 * which holds document paths and tuning values; LoadAsset then copies the values and loads the
 * text behind each path. Keeping the stages apart lets a path be a plain string while the finished
 * asset holds a TextAsset under the same name.
 */
#include "data/HospitalJsonDataScriptable.h"

#include "data/AssetFiles.h"
#include "data/JsonValue.h"

namespace Management::Hospital::Scriptable {
namespace {

using Management::Scriptable::AssetFiles;
using Management::Scriptable::DataProblems;

// The asset file as written: documents by path, values starting from a new asset's defaults.
struct AssetFile {
    // These four are paths, not document text; LoadAsset resolves them against the assets folder.
    std::string parkingJson;
    std::string departmentStaffAndSalaryJson;
    std::string waitingLobbyJson;
    std::string departmentStaffHireCostJson;
    // Only the tuning values are filled while parsing; its four TextAsset members stay unset until
    // LoadAsset assigns them.
    HospitalJsonDataScriptable values;
};

void from_json(const nlohmann::json& j, AssetFile& file) {
    using Arch::Json::ReadField;
    ReadField(j, "parkingJson", file.parkingJson);
    ReadField(j, "departmentStaffAndSalaryJson", file.departmentStaffAndSalaryJson);
    ReadField(j, "waitingLobbyJson", file.waitingLobbyJson);
    ReadField(j, "departmentStaffHireCostJson", file.departmentStaffHireCostJson);
    // Reading into the defaulted object keeps the default of a missing key, so
    // multiplePatientSpawnProbability stays 20 if left out. A value of the wrong kind throws
    // instead.
    HospitalJsonDataScriptable& v = file.values;
    ReadField(j, "multiplePatientSpawnProbability", v.multiplePatientSpawnProbability);
    ReadField(j, "welcomeBackRewardMinTimeinMinute", v.welcomeBackRewardMinTimeinMinute);
    ReadField(j, "gameSendBackgroundInSec", v.gameSendBackgroundInSec);
    ReadField(j, "upgradeBtnHoldSpeed", v.upgradeBtnHoldSpeed);
    ReadField(j, "receptionIncomePercentage", v.receptionIncomePercentage);
}

}  // namespace

std::optional<HospitalJsonDataScriptable> HospitalJsonDataScriptable::LoadAsset(
    const std::string& assetsDir, const DataProblems& problems) {
    const std::optional<AssetFile> file =
        AssetFiles::LoadAssetFile<AssetFile>(assetsDir, AssetFileName, problems);
    if (!file) return std::nullopt;

    // Prefixes each problem with the asset's name and the key, so a report shows which reference
    // failed.
    const std::string where = AssetFiles::DisplayName(AssetFileName) + ": ";
    auto load = [&](const std::string& path, const char* key) {
        return AssetFiles::LoadTextAsset(assetsDir, path, where + key, problems);
    };
    // Start from the copied values; assigning them after the loads would overwrite the documents
    // with unset ones.
    HospitalJsonDataScriptable asset = file->values;
    asset.parkingJson = load(file->parkingJson, "parkingJson");
    asset.departmentStaffAndSalaryJson =
        load(file->departmentStaffAndSalaryJson, "departmentStaffAndSalaryJson");
    asset.waitingLobbyJson = load(file->waitingLobbyJson, "waitingLobbyJson");
    asset.departmentStaffHireCostJson =
        load(file->departmentStaffHireCostJson, "departmentStaffHireCostJson");
    return asset;
}

}  // namespace Management::Hospital::Scriptable
