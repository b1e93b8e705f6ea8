/*
 * Turns the admin catalogue JSON into typed entries in two steps: the file is read into records of
 * plain strings, then each record's department name is parsed into the enum. LoadAsset drives both
 * steps and sends problems to the caller's sink instead of stopping at the first bad entry. The
 * lookups are linear scans in file order over the entries that were kept, so the first match wins
 * when a department is listed twice.
 */
#include "data/AdminDepartmentsScriptable.h"

#include "data/AssetFiles.h"
#include "data/JsonValue.h"
#include "base/EnumNames.h"

namespace Management::UI::Admin {
namespace {

using Management::Hospital::DepartmentType;
using Management::Scriptable::AssetFiles;
using Management::Scriptable::DataProblems;

// The asset file as written: department types by member name.
struct EntryFile {
    std::string title;
    std::string departmentType;
    std::string sprIcon;
    std::string description;
    std::string buyValue;
    std::string dependentDepartments;
};
// Mirrors the top level of the JSON. Both lists share EntryFile, although a general entry passes
// on just its title, type and icon.
struct AssetFile {
    std::vector<EntryFile> departmentDataList;
    std::vector<EntryFile> generalDepartmentList;
    std::string parkingSprite;
    std::string adminDepartmentSprite;
    std::string coinIcon;
    std::string gemIcon;
};

// nlohmann::json finds these overloads by argument-dependent lookup, so they have to stay in the
// same namespace as the structs they fill.
void from_json(const nlohmann::json& j, EntryFile& e) {
    using Arch::Json::ReadField;
    ReadField(j, "title", e.title);
    ReadField(j, "departmentType", e.departmentType);
    ReadField(j, "sprIcon", e.sprIcon);
    ReadField(j, "description", e.description);
    ReadField(j, "buyValue", e.buyValue);
    ReadField(j, "dependentDepartments", e.dependentDepartments);
}
void from_json(const nlohmann::json& j, AssetFile& f) {
    using Arch::Json::ReadField;
    ReadField(j, "departmentDataList", f.departmentDataList);
    ReadField(j, "generalDepartmentList", f.generalDepartmentList);
    ReadField(j, "parkingSprite", f.parkingSprite);
    ReadField(j, "adminDepartmentSprite", f.adminDepartmentSprite);
    ReadField(j, "coinIcon", f.coinIcon);
    ReadField(j, "gemIcon", f.gemIcon);
}

// Builds the part that both kinds of entry share. None means the type name did not parse; that is
// already reported, so the callers just leave the entry out.
std::optional<DepartmentDataUIBase> ToBase(const EntryFile& e, const std::string& where,
                                           const DataProblems& problems) {
    const auto type = Engine::EnumParse<DepartmentType>(e.departmentType);
    if (!type) {
        problems.Report(where + ": departmentType \"" + e.departmentType +
                        "\" is not a DepartmentType name; entry skipped");
        return std::nullopt;
    }
    return DepartmentDataUIBase{e.title, *type, e.sprIcon};
}

// The checks of the entry's texts that the hospital manager relies on when it examines it.
void ReportBadTexts(const DepartmentsDataForUI& entry, const std::string& where,
                    const DataProblems& problems) {
    if (!entry.TryBuyValue())
        problems.Report(where + ": buyValue \"" + entry.buyValue +
                        "\" is not a number; the department can never be bought");
    // The failing call puts the offending name here, so the message can quote both the whole text
    // and the one part that did not parse.
    std::string badName;
    if (!entry.DependentDepartmentTypes(&badName))
        problems.Report(where + ": dependentDepartments \"" + entry.dependentDepartments +
                        "\" names \"" + badName +
                        "\", not a DepartmentType name; the department can never be bought");
}

}  // namespace

std::optional<AdminDepartmentsScriptable> AdminDepartmentsScriptable::LoadAsset(
    const std::string& assetsDir, const DataProblems& problems) {
    const std::optional<AssetFile> file =
        AssetFiles::LoadAssetFile<AssetFile>(assetsDir, AssetFileName, problems);
    if (!file) return std::nullopt;

    const std::string name = AssetFiles::DisplayName(AssetFileName);
    AdminDepartmentsScriptable asset;
    // The index in messages is the position in the file, not in the result. If entry 1 of 3 is
    // dropped, the last one is still called departmentDataList[2] although it ends up at index 1.
    for (std::size_t i = 0; i < file->departmentDataList.size(); ++i) {
        const EntryFile& e = file->departmentDataList[i];
        const std::string where = name + ": departmentDataList[" + std::to_string(i) + "]";
        const std::optional<DepartmentDataUIBase> base = ToBase(e, where, problems);
        if (!base) continue;
        DepartmentsDataForUI entry;
        // Assigns just the base part of the entry: title, type and icon. The three texts that
        // buyable departments add are copied one by one below.
        static_cast<DepartmentDataUIBase&>(entry) = *base;
        entry.description = e.description;
        entry.buyValue = e.buyValue;
        entry.dependentDepartments = e.dependentDepartments;
        // Has to come after the texts are copied, because the check reads them from `entry`, and
        // before the push_back, which moves them away.
        ReportBadTexts(entry, where + " (" + e.departmentType + ")", problems);
        asset.departmentDataList.push_back(std::move(entry));
    }
    for (std::size_t i = 0; i < file->generalDepartmentList.size(); ++i) {
        const std::string where = name + ": generalDepartmentList[" + std::to_string(i) + "]";
        if (auto base = ToBase(file->generalDepartmentList[i], where, problems))
            asset.generalDepartmentList.push_back(std::move(*base));
    }
    asset.parkingSprite = file->parkingSprite;
    asset.adminDepartmentSprite = file->adminDepartmentSprite;
    asset.coinIcon = file->coinIcon;
    asset.gemIcon = file->gemIcon;
    return asset;
}

// The pointer leads into departmentDataList, so it holds until that list is changed or destroyed.
const DepartmentsDataForUI* AdminDepartmentsScriptable::GetInfo(
    DepartmentType departmentType) const {
    for (const DepartmentsDataForUI& entry : departmentDataList)
        if (entry.departmentType == departmentType) return &entry;
    return nullptr;
}

// Counts kept entries, so the result can be lower than the position in the file when an earlier
// entry was skipped.
int AdminDepartmentsScriptable::GetIndexOf(DepartmentType departmentType) const {
    for (std::size_t i = 0; i < departmentDataList.size(); ++i)
        if (departmentDataList[i].departmentType == departmentType) return static_cast<int>(i);
    return -1;
}

const DepartmentDataUIBase* AdminDepartmentsScriptable::GetGeneralDepartmentInfo(
    DepartmentType departmentType) const {
    for (const DepartmentDataUIBase& entry : generalDepartmentList)
        if (entry.departmentType == departmentType) return &entry;
    return nullptr;
}

}  // namespace Management::UI::Admin
