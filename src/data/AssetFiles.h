#pragma once
#include <optional>
#include <string>

#include "data/DataProblems.h"
#include "data/JsonReader.h"
#include "platform/TextAsset.h"

namespace Management::Scriptable {

// File access of the designer data: data assets and the text assets they name all live in the
// "data" folder of the assets folder, and names in messages are given relative to the assets
// folder ("data/parking.json") so a designer can find them.
class AssetFiles {
  public:
    static std::string DataPath(const std::string& assetsDir, const std::string& relativePath);
    static std::string DisplayName(const std::string& relativePath);  // "data/" + path
    static std::optional<std::string> ReadText(const std::string& path);
    // The bytes of the data file `fileName`. A missing file is reported as not found, any other
    // failure (too large, unreadable) with the reader's own line.
    static std::optional<std::string> ReadDataFile(const std::string& assetsDir,
                                                   const std::string& fileName,
                                                   const DataProblems& problems);

    // The text asset at `relativePath` (relative to the data folder). `owner` names the entry
    // that refers to it in problem lines. Gives an unset asset, reported, when the path is
    // empty, leaves the data folder, or cannot be read.
    static Engine::TextAsset LoadTextAsset(const std::string& assetsDir,
                                           const std::string& relativePath,
                                           const std::string& owner, const DataProblems& problems);

    // Reads and parses one data asset file; a missing or malformed file is reported.
    template <class T>
    static std::optional<T> LoadAssetFile(const std::string& assetsDir, const std::string& fileName,
                                          const DataProblems& problems) {
        const std::optional<std::string> text = ReadText(DataPath(assetsDir, fileName));
        if (!text) {
            problems.Report(DisplayName(fileName) + ": designer data file not found or unreadable");
            return std::nullopt;
        }
        std::string error;
        std::optional<T> record = Arch::Json::JsonReader::TryLoadJson<T>(*text, error);
        if (!record) problems.Report(DisplayName(fileName) + ": " + error);
        return record;
    }
};

}  // namespace Management::Scriptable
