/*
 * Collects session records, saves, logs, preferences and crash reports from the data and config
 * folders into one tar archive. Write finds the files and passes them to a local helper that skips
 * what is absent or cannot be read, so a gap only shortens the list of names in the result. The
 * settings take a separate way through SafeSettings, which copies known keys only. The whole
 * report fails only when the default folder cannot be made or the archive cannot be written.
 */
#include "services/BugReport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/JsonLimits.h"
#include "platform/Paths.h"
#include "platform/TarArchive.h"
#include "platform/WallClock.h"

namespace Management::Services {
namespace fs = std::filesystem;

namespace {

// No file of ours comes near this; a bigger one is left out rather than read.
constexpr size_t kLargestFile = 256u << 20;

std::string StripAddress(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    std::string rest = url.substr(scheme + 3);
    // The query and fragment go first, so that a slash or an @ inside them cannot be mistaken for
    // a part of the host.
    rest = rest.substr(0, rest.find_first_of("?#"));
    const size_t slash = rest.find('/');
    // Searching backwards from the first slash leaves an @ in the path alone, and taking the last
    // one before it removes a password that itself contains an @.
    const size_t at = rest.rfind('@', slash == std::string::npos ? std::string::npos : slash);
    if (at != std::string::npos) rest = rest.substr(at + 1);
    return url.substr(0, scheme + 3) + rest;
}

// Whole seconds since 1970, as tar entries store their times.
int64_t UnixNow() {
    return (Engine::WallClock::UtcNowTicks() - Engine::WallClock::UnixEpochTicks) /
           Engine::WallClock::TicksPerSecond;
}

}  // namespace

std::vector<std::string> BugReport::Records(const std::string& dataDir) {
    std::vector<std::string> records;
    std::error_code ec;
    // With the error code, a missing records folder gives an empty list and no exception.
    for (const auto& e : fs::directory_iterator(dataDir + "/records", ec))
        if (e.is_regular_file(ec) && e.path().extension() == ".wrec")
            records.push_back(e.path().string());
    // The names start with the time they were made.
    std::sort(records.begin(), records.end(), std::greater<>());
    return records;
}

// Works as an allow-list: a setting that is not named here, or whose value has an unexpected type,
// is left out, so a new setting stays out of reports until it is added. Text that does not parse
// to an object gives an empty object.
nlohmann::json BugReport::SafeSettings(const std::string& settingsText) {
    std::string err;
    auto doc = Engine::ParseJson(settingsText, Engine::JsonLimits::Save(), &err);
    nlohmann::json out = nlohmann::json::object();
    if (!doc || !doc->is_object()) return out;
    for (const char* key : {"internetCheckUrl", "supportUrl"})
        if (auto it = doc->find(key); it != doc->end() && it->is_string())
            out[key] = StripAddress(it->get<std::string>());
    if (auto it = doc->find("cloudDir"); it != doc->end() && it->is_string()) out["cloudDir"] = *it;
    for (const char* key : {"playGamesAvailable", "sponsorCardsForOffers", "analyticsEnabled"})
        if (auto it = doc->find(key); it != doc->end() && it->is_boolean()) out[key] = *it;
    if (auto it = doc->find("adProvider"); it != doc->end() && it->is_string()) out["adProvider"] = *it;
    if (auto it = doc->find("analyticsMaxBytes"); it != doc->end() && it->is_number_integer())
        out["analyticsMaxBytes"] = *it;
    return out;
}

std::optional<BugReport::Result> BugReport::Write(const std::string& dataDir,
                                                  const std::string& configDir,
                                                  const std::string& outPath, std::string* error) {
    Engine::TarArchive tar;
    Result result;
    const int64_t now = UnixNow();
    // A name enters the result only together with its tar entry, so the list matches the archive's
    // contents.
    auto add = [&](const std::string& name, const std::string& path) {
        std::error_code ec;
        if (!fs::exists(path, ec)) return;
        std::string err;
        if (auto bytes = Engine::AtomicFile::Read(path, kLargestFile, &err)) {
            tar.Add("wardly-report/" + name, *bytes, now);
            result.files.push_back(name);
        }
    };
    // The newest record is this session's (or the last one's, from the command line); the one
    // before it is often the session that went wrong.
    const auto records = Records(dataDir);
    for (size_t i = 0; i < records.size() && i < 2; ++i) {
        const std::string name = fs::path(records[i]).filename().string();
        add("records/" + name, records[i]);
        add("records/" + name + ".start.save", records[i] + ".start.save");
    }
    std::error_code ec;
    std::vector<std::string> saves;
    for (const auto& e : fs::directory_iterator(dataDir, ec)) {
        const std::string n = e.path().filename().string();
        // The text may stand anywhere in the name, so "a.save.bak" is taken as well as "a.save".
        // Temporary files of the atomic writer are passed over, as they may be half written.
        if (n.find(".save") != std::string::npos && !Engine::AtomicFile::IsTempName(n))
            saves.push_back(n);
    }
    // Directory order is unspecified; sorting gives the archive a stable order.
    std::sort(saves.begin(), saves.end());
    for (const std::string& n : saves) add("data/" + n, dataDir + "/" + n);
    add("data/wardly.log", LogPath(dataDir));
    add("data/wardly.log.1", LogPath(dataDir) + ".1");
    std::string err;
    // Read here and not through the helper, because the raw text must pass through SafeSettings
    // before it is archived.
    if (auto settings = Engine::AtomicFile::Read(configDir + "/settings.json",
                                                 Engine::JsonLimits::Save().maxBytes, &err)) {
        tar.Add("wardly-report/config/settings.json", SafeSettings(*settings).dump(2) + "\n", now);
        result.files.push_back("config/settings.json");
    }
    add("config/prefs.json", configDir + "/prefs.json");
    std::vector<std::string> crashes;
    for (const auto& e : fs::directory_iterator(dataDir + "/crash-reports", ec))
        if (e.is_regular_file(ec)) crashes.push_back(e.path().filename().string());
    std::sort(crashes.begin(), crashes.end());
    for (const std::string& n : crashes) add("crash-reports/" + n, dataDir + "/crash-reports/" + n);

    std::string path = outPath;
    if (path.empty()) {
        int y, mo, d, h, mi, s;
        Engine::WallClock::ToCivil(Engine::WallClock::UtcNowTicks(), y, mo, d, h, mi, s);
        char name[64];
        // With a four-digit year the name has 34 characters, well within the buffer.
        std::snprintf(name, sizeof name, "/wardly-report-%04d%02d%02d-%02d%02d%02d.tar", y, mo, d, h,
                      mi, s);
        // Only the default location gets its folder made here; a path given by the caller is used
        // as it is.
        if (!Engine::Paths::EnsureDir(dataDir + "/reports")) {
            if (error) *error = "cannot make the folder " + dataDir + "/reports";
            return std::nullopt;
        }
        path = dataDir + "/reports" + name;
    }
    if (!Engine::AtomicFile::Write(path, tar.Finish(), &err)) {
        if (error) *error = err;
        return std::nullopt;
    }
    result.path = fs::absolute(path, ec).string();
    // The archive is already written by now, so failing to make the path absolute only means
    // reporting it as it was given.
    if (ec) result.path = path;
    return result;
}

}  // namespace Management::Services
