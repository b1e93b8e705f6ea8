/*
 * Turns names relative to the data folder into paths under the assets folder and reads the files
 * there, holding each read to the asset size limit. A failure comes back as an empty result;
 * ReadDataFile and LoadTextAsset also report it, whereas ReadText leaves that to its caller.
 * LoadTextAsset vets the path before it goes to the disk.
 */
#include "data/AssetFiles.h"
#include "platform/BoundedRead.h"
#include "platform/JsonLimits.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Management::Scriptable {
namespace {

// Designer paths stay inside the data folder: no absolute paths, no "..".
bool StaysInsideDataFolder(const std::string& relativePath) {
    const std::filesystem::path path(relativePath);
    // has_root_name also catches a drive-relative path such as "C:x.json", which Windows does not
    // count as absolute.
    if (path.is_absolute() || path.has_root_name()) return false;
    // Whole path parts are compared, so "levels/../x.json" is refused while "a..b.json" passes.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::string AssetFiles::DataPath(const std::string& assetsDir, const std::string& relativePath) {
    return assetsDir + "/data/" + relativePath;
}

std::string AssetFiles::DisplayName(const std::string& relativePath) {
    return "data/" + relativePath;
}

std::optional<std::string> AssetFiles::ReadText(const std::string& path) {
    Engine::BoundedRead read = Engine::BoundedRead::File(path, Engine::JsonLimits::Assets().maxBytes);
    if (!read.ok()) return std::nullopt;
    // read.bytes is a member of a local, so a plain return would copy the whole text.
    return std::move(read.bytes);
}

std::optional<std::string> AssetFiles::ReadDataFile(const std::string& assetsDir,
                                                   const std::string& fileName,
                                                   const DataProblems& problems) {
    Engine::BoundedRead read =
        Engine::BoundedRead::File(DataPath(assetsDir, fileName), Engine::JsonLimits::Assets().maxBytes);
    if (!read.ok()) {
        // The Missing case gets a line with the designer's name for the file; for other failures
        // the reader's error already says what went wrong.
        problems.Report(read.status == Engine::BoundedRead::Status::Missing
                            ? DisplayName(fileName) + ": designer data file not found or unreadable"
                            : read.error);
        return std::nullopt;
    }
    return std::move(read.bytes);
}

Engine::TextAsset AssetFiles::LoadTextAsset(const std::string& assetsDir,
                                            const std::string& relativePath,
                                            const std::string& owner,
                                            const DataProblems& problems) {
    // An empty path has no parts, so it would pass the folder check below and then name the data
    // folder itself.
    if (relativePath.empty()) {
        problems.Report(owner + ": no text asset given");
        return {};
    }
    if (!StaysInsideDataFolder(relativePath)) {
        problems.Report(owner + ": text asset path \"" + relativePath +
                        "\" must be relative to the data folder and stay inside it");
        return {};
    }
    std::optional<std::string> text = ReadText(DataPath(assetsDir, relativePath));
    if (!text) {
        problems.Report(owner + ": text asset " + DisplayName(relativePath) +
                        " not found or unreadable");
        return {};
    }
    // The name is kept without "data/", because DisplayName puts that in front when a message
    // needs it.
    return Engine::TextAsset{relativePath, std::move(*text)};
}

}  // namespace Management::Scriptable
