#pragma once
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/SaveSerializer.h"

namespace Arch::Save {

// The local save store: one file per key in the data folder, "<key>.save", holding one save
// document. Writes are crash-safe (see Engine::AtomicFile); the previous good save is kept as
// "<key>.save.bak" and loaded when the main file is damaged or missing. A damaged file is kept
// as "<key>.save.damaged-<n>" for support, never deleted and never overwritten.
class GameBinarySaveManager {
  public:
    static std::string GenerateFilePath(const std::string& keyString);
    static std::string BackupFilePath(const std::string& keyString);

    // Writes `gameData` under the key and reports the result; with no data nothing happens and
    // the callback is not called. Failures log "Game Error! " + the description.
    template <class T>
    static void SaveGame(const T* gameData, const std::string& keyString,
                         std::function<void(bool)> callbackFileSaved) {
        if (!gameData) return;
        bool saved = false;
        try {
            saved = WriteDocument(keyString, SerializeToText(*gameData), SaveCodec<T>::TypeName,
                                  SaveCodec<T>::Version);
        } catch (const std::exception& e) {
            LogFailure(e.what());
            RecordWrite(keyString, false, e.what());
        }
        if (callbackFileSaved) callbackFileSaved(saved);
    }

    // The saved object of type T, or none when there is no readable save of that type. Never
    // throws.
    template <class T>
    static std::optional<T> LoadGame(const std::string& keyString) {
        std::optional<T> loaded;
        auto decode = [&loaded](std::string_view text, std::string* message) {
            auto result = Decode<T>(text);
            *message = std::move(result.message);
            loaded = std::move(result.value);
            return result.status;
        };
        try {
            if (LoadDocument(keyString, decode)) return loaded;
        } catch (const std::exception& e) {
            LogFailure(e.what());
        }
        return std::nullopt;
    }

    // Deletes the save of that key and its backup; files kept aside as damaged stay.
    static void DeleteFile(const std::string& keyString);

    static void LogFailure(std::string_view description);

    // What the writes of a key did in this process: the game tells the player while its saves
    // fail, and a headless run ends with an error when its last save did not reach the disk.
    struct WriteRecord {
        int written = 0;
        int failed = 0;
        bool lastFailed = false;
        std::string lastError;
    };
    static WriteRecord WritesOf(const std::string& keyString);
    static void ForgetWrites();

  private:
    static void RecordWrite(const std::string& keyString, bool ok, std::string_view error);
    using Decoder = std::function<DecodeStatus(std::string_view text, std::string* message)>;
    static bool WriteDocument(const std::string& keyString, const std::string& text,
                              std::string_view typeName, int version);
    static bool WriteFile(const std::string& keyString, const std::string& text,
                          std::string_view typeName, int version, std::string* failure);
    static bool LoadDocument(const std::string& keyString, const Decoder& decode);
};

}  // namespace Arch::Save
