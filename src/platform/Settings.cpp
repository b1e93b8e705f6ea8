/*
 * Holds the platform settings in one static object, filled from settings.json in the config
 * directory when a getter or setter first needs it. Values the file lacks keep their defaults, and
 * an unusable file is logged without stopping the game. Setters change memory only, and Reload
 * reads the file again, dropping what they set except the Play Games override.
 */
#include "platform/Settings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/JsonLimits.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SceneLoader.h"

namespace Engine {
namespace {

struct SettingsState {
    bool loaded = false;
    std::string internetCheckUrl = "https://example.com/";
    std::string supportUrl = "https://example.com/";
    std::string reviewUrl;
    std::string cloudDir;
    bool playGamesAvailable = true;
    std::string adProvider = "local";
    bool sponsorCardsForOffers = false;
    bool analyticsEnabled = true;
    long analyticsMaxBytes = 1 << 20;
    // Kept apart from the file's value, so that empty means "not overridden" and a set false still
    // counts.
    std::optional<bool> availableOverride;
};

SettingsState& State() {
    static SettingsState s;
    if (!s.loaded) {
        // Set before reading, so a missing or broken file is tried once and not on every access;
        // Reload clears it.
        s.loaded = true;
        std::string path = Paths::ConfigDir() + "/settings.json";
        nlohmann::json doc;
        std::string err;
        if (SceneLoader::ReadJsonFile(path, doc, &err, JsonLimits::Save())) {
            if (!doc.is_object()) {
                Log::Error("Settings file " + path + " is not an object; using defaults");
            } else {
                // The current value, still the default here, is passed as the fallback.
                s.internetCheckUrl = SceneFields::String(doc, "internetCheckUrl", s.internetCheckUrl);
                s.supportUrl = SceneFields::String(doc, "supportUrl", s.supportUrl);
                s.reviewUrl = SceneFields::String(doc, "reviewUrl", s.reviewUrl);
                s.cloudDir = SceneFields::String(doc, "cloudDir", s.cloudDir);
                s.playGamesAvailable = SceneFields::Bool(doc, "playGamesAvailable", true);
                s.adProvider = SceneFields::String(doc, "adProvider", s.adProvider);
                // Checked here only, for the file's value; SetAdProvider stores what it is given.
                if (s.adProvider != "local" && s.adProvider != "unavailable" &&
                    s.adProvider != "failing") {
                    Log::Error("Settings: adProvider '" + s.adProvider +
                               "' is not local, unavailable or failing; using local");
                    s.adProvider = "local";
                }
                s.sponsorCardsForOffers = SceneFields::Bool(doc, "sponsorCardsForOffers", false);
                s.analyticsEnabled = SceneFields::Bool(doc, "analyticsEnabled", true);
                const int maxBytes = SceneFields::Int(doc, "analyticsMaxBytes", 1 << 20);
                // 1024 is accepted; 1023 is logged and leaves the default of 1048576 bytes.
                if (maxBytes >= 1024) {
                    s.analyticsMaxBytes = maxBytes;
                } else {
                    Log::Error("Settings: analyticsMaxBytes below 1024; using 1 MiB");
                }
            }
        } else if (err.rfind("cannot open", 0) != 0) {
            Log::Error("Settings file unreadable (" + err + "); using defaults");
        }
    }
    return s;
}

}  // namespace

std::string Settings::InternetCheckUrl() { return State().internetCheckUrl; }
std::string Settings::SupportUrl() { return State().supportUrl; }
std::string Settings::ReviewUrl() {
    auto& s = State();
    // With no review address of its own, the support one serves, including one read from the file.
    return s.reviewUrl.empty() ? s.supportUrl : s.reviewUrl;
}
std::string Settings::CloudDir() {
    auto& s = State();
    // The default is worked out at each call, so it follows the data directory.
    return s.cloudDir.empty() ? Paths::DataDir() + "/cloud" : s.cloudDir;
}
bool Settings::PlayGamesAvailable() {
    auto& s = State();
    // The override wins even when it is false.
    return s.availableOverride ? *s.availableOverride : s.playGamesAvailable;
}
void Settings::SetInternetCheckUrl(const std::string& v) { State().internetCheckUrl = v; }
void Settings::SetCloudDir(const std::string& v) { State().cloudDir = v; }
// Leaves the file's value untouched beneath the override.
void Settings::SetPlayGamesAvailable(bool v) { State().availableOverride = v; }
std::string Settings::AdProvider() { return State().adProvider; }
bool Settings::SponsorCardsForOffers() { return State().sponsorCardsForOffers; }
bool Settings::AnalyticsEnabled() { return State().analyticsEnabled; }
long Settings::AnalyticsMaxBytes() { return State().analyticsMaxBytes; }
void Settings::SetAdProvider(const std::string& v) { State().adProvider = v; }
void Settings::SetSponsorCardsForOffers(bool v) { State().sponsorCardsForOffers = v; }
void Settings::SetAnalyticsEnabled(bool v) { State().analyticsEnabled = v; }
void Settings::SetAnalyticsMaxBytes(long v) { State().analyticsMaxBytes = v; }
void Settings::Reload() {
    // Copied first, as the next line wipes it. That assignment also clears `loaded`, so the
    // State() call after it reads the file at once, and the override is put back on top of the
    // fresh values.
    auto keep = State().availableOverride;
    State() = SettingsState{};
    State().availableOverride = keep;
}

}  // namespace Engine
