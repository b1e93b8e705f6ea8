#include "platform/Settings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SceneLoader.h"

namespace Engine {
namespace {

struct SettingsState {
    bool loaded = false;
    std::string internetCheckUrl = "https://deb.debian.org/";
    std::string supportUrl = "https://deb.debian.org/";
    std::string cloudDir;
    bool playGamesAvailable = true;
    std::optional<bool> availableOverride;
};

SettingsState& State() {
    static SettingsState s;
    if (!s.loaded) {
        s.loaded = true;
        std::string path = Paths::ConfigDir() + "/settings.json";
        nlohmann::json doc;
        std::string err;
        if (SceneLoader::ReadJsonFile(path, doc, &err)) {
            if (!doc.is_object()) {
                Log::Error("Settings file " + path + " is not an object; using defaults");
            } else {
                s.internetCheckUrl = SceneFields::String(doc, "internetCheckUrl", s.internetCheckUrl);
                s.supportUrl = SceneFields::String(doc, "supportUrl", s.supportUrl);
                s.cloudDir = SceneFields::String(doc, "cloudDir", s.cloudDir);
                s.playGamesAvailable = SceneFields::Bool(doc, "playGamesAvailable", true);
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
std::string Settings::CloudDir() {
    auto& s = State();
    return s.cloudDir.empty() ? Paths::DataDir() + "/cloud" : s.cloudDir;
}
bool Settings::PlayGamesAvailable() {
    auto& s = State();
    return s.availableOverride ? *s.availableOverride : s.playGamesAvailable;
}
void Settings::SetInternetCheckUrl(const std::string& v) { State().internetCheckUrl = v; }
void Settings::SetCloudDir(const std::string& v) { State().cloudDir = v; }
void Settings::SetPlayGamesAvailable(bool v) { State().availableOverride = v; }
void Settings::Reload() {
    auto keep = State().availableOverride;
    State() = SettingsState{};
    State().availableOverride = keep;
}

}  // namespace Engine
