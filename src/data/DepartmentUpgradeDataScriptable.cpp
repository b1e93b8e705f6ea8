/*
 * Loads the department upgrade asset file and serves each department's JSON text and stage icons
 * from it. LoadAsset first reads the file into plain text structs, then turns each entry with a
 * known department type into a holder that carries its loaded document. The look-ups all go
 * through GetJSONDataFile, so they agree on which holder stands for a department. Problems while
 * loading go to the DataProblems given; failed text and icon look-ups go to the log.
 */
#include "data/DepartmentUpgradeDataScriptable.h"

#include "data/AssetFiles.h"
#include "data/JsonValue.h"
#include "base/EnumNames.h"
#include "platform/Log.h"

namespace Management::Hospital::Scriptable {
namespace {

using Management::Hospital::DepartmentType;
using Management::Scriptable::AssetFiles;
using Management::Scriptable::DataProblems;

// The asset file as written: the type by member name, the document by path.
struct IconFile {
    std::vector<std::string> icons;
};
// The type stays text here, so an unknown name can be quoted in the problem line and costs only
// its own entry.
struct HolderFile {
    std::string title;
    std::string departmentType;
    std::string textAssetFile;
    IconFile iconData;
};
struct AssetFile {
    std::vector<HolderFile> jsonDataFileList;
};

// The JSON library finds these overloads through the namespace of their argument, so they must
// stay in the same namespace as the structs.
void from_json(const nlohmann::json& j, IconFile& file) {
    Arch::Json::ReadField(j, "icons", file.icons);
}
void from_json(const nlohmann::json& j, HolderFile& file) {
    Arch::Json::ReadField(j, "title", file.title);
    Arch::Json::ReadField(j, "departmentType", file.departmentType);
    Arch::Json::ReadField(j, "textAssetFile", file.textAssetFile);
    Arch::Json::ReadField(j, "iconData", file.iconData);
}
void from_json(const nlohmann::json& j, AssetFile& file) {
    Arch::Json::ReadField(j, "jsonDataFileList", file.jsonDataFileList);
}

}  // namespace

std::optional<DepartmentUpgradeDataScriptable> DepartmentUpgradeDataScriptable::LoadAsset(
    const std::string& assetsDir, const DataProblems& problems) {
    const std::optional<AssetFile> file =
        AssetFiles::LoadAssetFile<AssetFile>(assetsDir, AssetFileName, problems);
    if (!file) return std::nullopt;

    DepartmentUpgradeDataScriptable asset;
    const std::string where = AssetFiles::DisplayName(AssetFileName);
    for (std::size_t i = 0; i < file->jsonDataFileList.size(); ++i) {
        const HolderFile& entry = file->jsonDataFileList[i];
        // The index is the entry's place in the file; once an entry has been skipped, it no longer
        // equals the holder's place in asset.jsonDataFileList.
        const std::string owner = where + ": jsonDataFileList[" + std::to_string(i) + "]";
        const auto type = Engine::EnumParse<DepartmentType>(entry.departmentType);
        if (!type) {
            problems.Report(owner + ": departmentType \"" + entry.departmentType +
                            "\" is not a DepartmentType name; entry skipped");
            continue;
        }
        JsonDataFileHolder holder;
        holder.title = entry.title;
        holder.departmentType = *type;
        holder.textAssetFile = AssetFiles::LoadTextAsset(
            assetsDir, entry.textAssetFile, owner + " (" + entry.departmentType + ")", problems);
        holder.iconData.icons = entry.iconData.icons;
        // The holder is added whether or not its document has text, so the department's icons can
        // still be looked up.
        asset.jsonDataFileList.push_back(std::move(holder));
    }
    return asset;
}

// The pointer leads into jsonDataFileList, so changing that vector or destroying this object can
// leave it dangling. The same holds for the pointers GetTextAssets and GetIconScriptable derive
// from it.
const DepartmentUpgradeDataScriptable::JsonDataFileHolder*
DepartmentUpgradeDataScriptable::GetJSONDataFile(DepartmentType type) const {
    for (const JsonDataFileHolder& holder : jsonDataFileList)
        if (holder.departmentType == type) return &holder;
    return nullptr;
}

const Engine::TextAsset* DepartmentUpgradeDataScriptable::GetTextAssets(
    DepartmentType _type) const {
    const JsonDataFileHolder* holder = GetJSONDataFile(_type);
    return holder ? &holder->textAssetFile : nullptr;
}

std::string DepartmentUpgradeDataScriptable::GetJsonString(DepartmentType _type) const {
    const Engine::TextAsset* asset = GetTextAssets(_type);
    // The null test has to come first, because IsSet is called through the pointer. GetJsonModel
    // passes the resulting empty string on to the JSON reader.
    if (!asset || !asset->IsSet()) {
        // A type with no holder at all gets the same line: either way its document is missing.
        Engine::Log::Error("DepartmentItem : SCRIPTABLE_ERROR => [" + Engine::EnumName(_type) +
                           "] json item not specified");
        return "";
    }
    return asset->text;
}

// Null means the department has no holder; a holder without icons gives a pointer to an empty list
// instead.
const DepartmentUpgradeIconDataScriptable* DepartmentUpgradeDataScriptable::GetIconScriptable(
    DepartmentType _type) const {
    const JsonDataFileHolder* holder = GetJSONDataFile(_type);
    return holder ? &holder->iconData : nullptr;
}

std::string DepartmentUpgradeDataScriptable::GetIconFromIndex(DepartmentType _type,
                                                              int index) const {
    const DepartmentUpgradeIconDataScriptable* icons = GetIconScriptable(_type);
    const std::size_t count = icons ? icons->icons.size() : 0;
    // A missing holder counts as 0 icons, so every index is refused here and the access below
    // never goes through a null pointer. With 3 icons, stages 0 to 2 pass and stage 3 is logged.
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        Engine::Log::Error("DepartmentItem : SCRIPTABLE_ERROR => [" + Engine::EnumName(_type) +
                           "] no icon for stage " + std::to_string(index) + " (" +
                           std::to_string(count) + " icons)");
        return "";
    }
    return icons->icons[static_cast<std::size_t>(index)];
}

}  // namespace Management::Hospital::Scriptable
