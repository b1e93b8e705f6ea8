#include "persistence/GameBinarySaveManager.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/AtomicFile.h"
#include "platform/BoundedRead.h"
#include "platform/JsonLimits.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace Arch::Save {
namespace {

using Engine::AtomicFile;

constexpr std::string_view kDamagedSuffix = ".damaged-";
constexpr std::string_view kNewerSuffix = ".newer-";
// A save is refused above this size anyway, so no more is ever read of one.
const size_t kLargestSave = Engine::JsonLimits::Save().maxBytes;

enum class SlotOutcome { Good, Missing, WrongType, Unusable };

// What the last load of each key gave this process. A game that did not come from loading the
// main file or the backup (a new game because neither could be read) must never push the old
// backup out: that backup may be the only copy of the player's progress.
enum class LoadOrigin { NotLoaded, FromSave, NewGame };

std::mutex& OriginMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, LoadOrigin>& Origins() {
    static std::map<std::string, LoadOrigin> origins;
    return origins;
}
void SetOrigin(const std::string& key, LoadOrigin origin) {
    std::lock_guard lock(OriginMutex());
    Origins()[key] = origin;
}
LoadOrigin OriginOf(const std::string& key) {
    std::lock_guard lock(OriginMutex());
    auto it = Origins().find(key);
    return it == Origins().end() ? LoadOrigin::NotLoaded : it->second;
}

std::map<std::string, GameBinarySaveManager::WriteRecord>& Writes() {
    static std::map<std::string, GameBinarySaveManager::WriteRecord> writes;
    return writes;
}

// The text this process last wrote to each save file, when that write succeeded. Finding exactly
// those bytes there at the next save, the file needs no second check before it becomes the
// backup; any other content (another writer, a damaged disk) takes the full check.
struct LastWrite {
    std::string typeName;
    int version = 0;
    std::string text;
};
std::map<std::string, LastWrite>& LastWrites() {
    static std::map<std::string, LastWrite> writes;
    return writes;
}
bool IsOurLastWrite(const std::string& path, std::string_view text, std::string_view typeName,
                    int version) {
    std::lock_guard lock(OriginMutex());
    auto it = LastWrites().find(path);
    return it != LastWrites().end() && it->second.version == version &&
           it->second.typeName == typeName && it->second.text == text;
}
void RememberWrite(const std::string& path, std::string_view typeName, int version,
                   std::string text) {
    std::lock_guard lock(OriginMutex());
    LastWrites()[path] = LastWrite{std::string(typeName), version, std::move(text)};
}
void ForgetWrite(const std::string& path) {
    std::lock_guard lock(OriginMutex());
    LastWrites().erase(path);
}

struct Slot {
    SlotOutcome outcome = SlotOutcome::Missing;
    std::string reason;  // why it could not be used, for the log line about the backup
};

std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// Keeps a file that cannot be used out of the way of the next save.
std::string KeepAside(const std::string& path, DecodeStatus status) {
    std::string error;
    auto kept = AtomicFile::MoveAside(
        path, status == DecodeStatus::NewerVersion ? kNewerSuffix : kDamagedSuffix, &error);
    if (!kept) {
        GameBinarySaveManager::LogFailure(error);
        return "left in place";
    }
    return "kept as " + Quoted(*kept);
}

Slot TrySlot(const std::string& path,
             const std::function<DecodeStatus(std::string_view, std::string*)>& decode) {
    Slot slot;
    if (!AtomicFile::Exists(path)) return slot;
    Engine::BoundedRead read = Engine::BoundedRead::File(path, kLargestSave);
    using ReadStatus = Engine::BoundedRead::Status;
    if (read.status == ReadStatus::Missing) return slot;
    if (read.status == ReadStatus::NotRegular || read.status == ReadStatus::TooBig) {
        // Nothing a save could be (a FIFO, a device, gigabytes): out of the way like a damaged
        // save, so the next start does not stumble on it again.
        slot.outcome = SlotOutcome::Unusable;
        slot.reason = read.status == ReadStatus::TooBig ? "is damaged" : "is not a regular file";
        const std::string kept = KeepAside(path, DecodeStatus::BadData);
        GameBinarySaveManager::LogFailure("Save " + Quoted(path) + " " + slot.reason + " (" +
                                          read.error + "); " + kept);
        return slot;
    }
    if (!read.ok()) {
        GameBinarySaveManager::LogFailure(read.error);
        slot.outcome = SlotOutcome::Unusable;
        slot.reason = "is unreadable";
        return slot;
    }
    std::string message;
    const DecodeStatus status = decode(read.bytes, &message);
    if (status == DecodeStatus::Ok) {
        slot.outcome = SlotOutcome::Good;
        return slot;
    }
    if (status == DecodeStatus::WrongType) {
        // A sound save of another kind is left in place; the next save keeps it aside.
        GameBinarySaveManager::LogFailure("Save " + Quoted(path) + " " + message);
        slot.outcome = SlotOutcome::WrongType;
        slot.reason = message;
        return slot;
    }
    slot.outcome = SlotOutcome::Unusable;
    slot.reason = status == DecodeStatus::NewerVersion ? "is from a newer build" : "is damaged";
    const std::string kept = KeepAside(path, status);
    GameBinarySaveManager::LogFailure("Save " + Quoted(path) + " " + slot.reason + " (" + message +
                                      "); " + kept);
    return slot;
}

}  // namespace

std::string GameBinarySaveManager::GenerateFilePath(const std::string& keyString) {
    return Engine::Paths::DataDir() + "/" + keyString + ".save";
}

std::string GameBinarySaveManager::BackupFilePath(const std::string& keyString) {
    return GenerateFilePath(keyString) + ".bak";
}

void GameBinarySaveManager::LogFailure(std::string_view description) {
    Engine::Log::Error("Game Error! " + std::string(description));
}

void GameBinarySaveManager::RecordWrite(const std::string& keyString, bool ok,
                                        std::string_view error) {
    std::lock_guard lock(OriginMutex());
    WriteRecord& r = Writes()[keyString];
    if (ok) {
        ++r.written;
        r.lastError.clear();
    } else {
        ++r.failed;
        r.lastError = std::string(error);
    }
    r.lastFailed = !ok;
}

GameBinarySaveManager::WriteRecord GameBinarySaveManager::WritesOf(const std::string& keyString) {
    std::lock_guard lock(OriginMutex());
    auto it = Writes().find(keyString);
    return it == Writes().end() ? WriteRecord{} : it->second;
}

void GameBinarySaveManager::ForgetWrites() {
    std::lock_guard lock(OriginMutex());
    Writes().clear();
}

bool GameBinarySaveManager::WriteDocument(const std::string& keyString, const std::string& text,
                                          std::string_view typeName, int version) {
    std::string failure;
    const bool ok = WriteFile(keyString, text, typeName, version, &failure);
    RecordWrite(keyString, ok, failure);
    return ok;
}

bool GameBinarySaveManager::WriteFile(const std::string& keyString, const std::string& text,
                                      std::string_view typeName, int version,
                                      std::string* failure) {
    const std::string folder = Engine::Paths::DataDir();
    if (!Engine::Paths::EnsureDir(folder)) {
        *failure = "Cannot create the save folder " + folder;
        LogFailure(*failure);
        return false;
    }
    const std::string path = GenerateFilePath(keyString);
    std::string backup;
    if (AtomicFile::Exists(path)) {
        // Only a good save becomes the backup; anything else is kept aside, not overwritten.
        std::string error;
        auto old = AtomicFile::Read(path, kLargestSave, &error);
        auto check = !old || IsOurLastWrite(path, *old, typeName, version)
                         ? EnvelopeCheck{}
                         : OpenDocument(*old, typeName, version);
        if (old && check.status == DecodeStatus::Ok) {
            backup = BackupFilePath(keyString);
            if (OriginOf(keyString) == LoadOrigin::NewGame && AtomicFile::Exists(backup)) {
                // This session's game is not the one the backup holds: keep the backup.
                backup.clear();
            }
        } else {
            const DecodeStatus status = old ? check.status : DecodeStatus::BadData;
            const std::string why = old ? check.message : error;
            std::string kept = KeepAside(path, status);
            LogFailure("Save " + Quoted(path) + " was not a good save (" + why + "); " + kept);
            if (AtomicFile::Exists(path)) {
                *failure = "cannot move " + Quoted(path) + " aside";
                return false;
            }
        }
    }
    ForgetWrite(path);
    if (!AtomicFile::Write(path, text, backup, failure)) {
        LogFailure(*failure);
        return false;
    }
    RememberWrite(path, typeName, version, text);
    return true;
}

bool GameBinarySaveManager::LoadDocument(const std::string& keyString, const Decoder& decode) {
    const std::string path = GenerateFilePath(keyString);
    const Slot main = TrySlot(path, decode);
    if (main.outcome == SlotOutcome::Good) {
        SetOrigin(keyString, LoadOrigin::FromSave);
        return true;
    }

    // Any main file that cannot be used, whatever the reason, falls back to the backup.
    const std::string backup = BackupFilePath(keyString);
    const Slot fallback = TrySlot(backup, decode);
    if (fallback.outcome != SlotOutcome::Good) {
        SetOrigin(keyString, LoadOrigin::NewGame);
        return false;
    }
    SetOrigin(keyString, LoadOrigin::FromSave);
    if (main.outcome == SlotOutcome::Missing) {
        Engine::Log::Info("Loaded the backup save " + Quoted(backup) + " because " + Quoted(path) +
                          " is missing");
    } else {
        LogFailure("Loaded the backup save " + Quoted(backup) + " because " + Quoted(path) + " " +
                   main.reason);
    }
    return true;
}

void GameBinarySaveManager::DeleteFile(const std::string& keyString) {
    SetOrigin(keyString, LoadOrigin::NotLoaded);
    for (const std::string& path : {GenerateFilePath(keyString), BackupFilePath(keyString)}) {
        ForgetWrite(path);
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            LogFailure("Cannot delete " + path + ": " + std::strerror(errno));
    }
}

}  // namespace Arch::Save
