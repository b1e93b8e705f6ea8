#pragma once
#include <string>

namespace Engine {

// Where the game keeps its files. The data folder holds saves ($XDG_DATA_HOME/wardly, or
// ~/.local/share/wardly); the config folder holds preferences ($XDG_CONFIG_HOME/wardly).
// --data-dir overrides the data folder (and, when no config override is given, the config
// folder becomes <data-dir>/config so a test run never touches the player's settings).
class Paths {
public:
    static std::string DataDir();
    static std::string ConfigDir();
    static std::string AssetsDir();  // designer data; WARDLY_ASSETS env, next to the binary, or source tree
    static void SetDataDir(const std::string& dir);
    static void SetConfigDir(const std::string& dir);
    static void SetAssetsDir(const std::string& dir);
    static bool EnsureDir(const std::string& dir);  // mkdir -p; false on failure
};

}  // namespace Engine
