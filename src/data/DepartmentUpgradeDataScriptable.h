#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/DataProblems.h"
#include "data/DepartmentUpgradeIconDataScriptable.h"
#include "data/JsonReader.h"
#include "types/DepartmentType.h"
#include "platform/TextAsset.h"

namespace Management::Hospital::Scriptable {

// Every department's JSON document and stage icons, looked up by department type.
class DepartmentUpgradeDataScriptable {
  public:
    struct JsonDataFileHolder {
        std::string title;  // editor label; not read by the game
        Management::Hospital::DepartmentType departmentType =
            Management::Hospital::DepartmentType::NONE;
        Engine::TextAsset textAssetFile;
        DepartmentUpgradeIconDataScriptable iconData;
    };

    std::vector<JsonDataFileHolder> jsonDataFileList;

    static constexpr const char* AssetFileName = "department_upgrades.json";

    // Reads data/department_upgrades.json and the documents it names. Entries with an unknown
    // department type are reported and left out; unreadable documents are reported and leave
    // their holder without text. None when the asset file itself is missing or malformed.
    static std::optional<DepartmentUpgradeDataScriptable> LoadAsset(
        const std::string& assetsDir, const Management::Scriptable::DataProblems& problems = {});

    const std::vector<JsonDataFileHolder>& JsonDataFileList() const { return jsonDataFileList; }

    // The first holder of that type; none when there is none.
    const JsonDataFileHolder* GetJSONDataFile(Management::Hospital::DepartmentType type) const;
    const Engine::TextAsset* GetTextAssets(Management::Hospital::DepartmentType _type) const;
    // The document's text; the empty text, with an error line, when there is none.
    std::string GetJsonString(Management::Hospital::DepartmentType _type) const;

    template <class T>
    std::optional<T> GetJsonModel(Management::Hospital::DepartmentType _type) const {
        return Arch::Json::JsonReader::LoadJson<T>(GetJsonString(_type));
    }

    const DepartmentUpgradeIconDataScriptable* GetIconScriptable(
        Management::Hospital::DepartmentType _type) const;
    // The icon of stage `index`; the empty name, with an error line, when there is none.
    std::string GetIconFromIndex(Management::Hospital::DepartmentType _type, int index) const;
};

}  // namespace Management::Hospital::Scriptable
