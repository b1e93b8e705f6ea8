#pragma once
#include <string>

namespace Engine {

// The key-value preference store: whole numbers and texts by key, kept in
// ConfigDir()/prefs.json. The file is small, so every change rewrites it at once (atomically);
// a damaged file is kept aside and the store starts empty.
class PlayerPrefs {
  public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Writes the file now; changes are already written as they happen.
    static void Save();
    // Drops what is in memory and reads the file of the current config folder again.
    static void Reload();
    static std::string FilePath();
};

}  // namespace Engine
