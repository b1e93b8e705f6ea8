/*
 * Works out the data, config and assets folders on first request and keeps each answer, so later
 * environment changes have no effect. The setters write to the same cache, which is how an
 * override wins over the environment.
 */
#include "platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Engine {
namespace {

struct PathState {
    std::string data, config, assets;
};

PathState& State() {
    static PathState s;
    return s;
}

// An empty variable counts as unset. With HOME=/home/u the data folder becomes
// /home/u/.local/share/wardly; without HOME it is relative to the current directory.
std::string FromXdg(const char* var, const char* fallback) {
    if (const char* v = std::getenv(var); v && *v) return std::string(v) + "/wardly";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/" + fallback + "/wardly";
}

}  // namespace

std::string Paths::DataDir() {
    if (State().data.empty()) State().data = FromXdg("XDG_DATA_HOME", ".local/share");
    return State().data;
}

std::string Paths::ConfigDir() {
    if (State().config.empty()) State().config = FromXdg("XDG_CONFIG_HOME", ".config");
    return State().config;
}

std::string Paths::AssetsDir() {
    if (!State().assets.empty()) return State().assets;
    if (const char* v = std::getenv("WARDLY_ASSETS"); v && *v) return State().assets = v;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // For /opt/w/bin/game this tries /opt/w/bin/assets, /opt/w/assets, then
        // /opt/w/share/wardly/assets. A folder counts only if it holds `data`.
        for (auto dir : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets",
                         exe.parent_path().parent_path() / "share/wardly/assets"}) {
            if (std::filesystem::exists(dir / "data", ec)) return State().assets = dir.string();
        }
    }
    return State().assets = WARDLY_SOURCE_ASSETS;
}

void Paths::SetDataDir(const std::string& dir) {
    State().data = dir;
    // A config folder already set or already requested is kept, so call this before the first
    // ConfigDir() to move both.
    if (State().config.empty()) State().config = dir + "/config";
}
void Paths::SetConfigDir(const std::string& dir) { State().config = dir; }
void Paths::SetAssetsDir(const std::string& dir) { State().assets = dir; }

bool Paths::EnsureDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories returns false for a folder that already exists, so the error code decides
    // instead.
    return !ec || std::filesystem::is_directory(dir, ec);
}

}  // namespace Engine
