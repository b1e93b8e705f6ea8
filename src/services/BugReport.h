#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Management::Services {

// A bug report a player can send: one tar archive holding the newest session records of the
// data folder (with the save each started from), the saved game and its backup, the log, the
// settings without secrets, the preferences and the crash reports.
class BugReport {
  public:
    struct Result {
        std::string path;                // where the archive is
        std::vector<std::string> files;  // the names inside it
    };
    // Writes the archive to `outPath` (empty: "<data>/reports/wardly-report-<utc time>.tar");
    // none with the reason in `error`.
    static std::optional<Result> Write(const std::string& dataDir, const std::string& configDir,
                                       const std::string& outPath, std::string* error);

    // The session records of the data folder, newest first.
    static std::vector<std::string> Records(const std::string& dataDir);
    // The settings file without secrets: the known keys only, web addresses without their
    // user, password, query or fragment.
    static nlohmann::json SafeSettings(const std::string& settingsText);
    // The log every game keeps in its data folder (the last run's is kept as ".1").
    static std::string LogPath(const std::string& dataDir) { return dataDir + "/wardly.log"; }
};

}  // namespace Management::Services
