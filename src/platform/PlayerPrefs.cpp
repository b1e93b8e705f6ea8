/*
 * Mirrors prefs.json in one in-memory JSON object that all calls share. The first access loads the
 * file through Values(); setters and deletion change the object first and then rewrite the whole
 * file, but only if something really changed. A file that cannot be used leaves an empty store,
 * and a failed write is only logged, so callers see defaults rather than errors and memory may be
 * ahead of the disk.
 */
#include "platform/PlayerPrefs.h"

#include "platform/JsonLimits.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/AtomicFile.h"
#include "platform/BoundedRead.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace Engine {
namespace {

struct PrefsState {
    bool loaded = false;
    nlohmann::json values = nlohmann::json::object();  // key -> integer or text
};

PrefsState& State() {
    static PrefsState s;
    return s;
}

// Moving the file away matters because the next change writes a new prefs.json at the same path.
// If the move fails, that is only logged and loading still ends with an empty store.
void KeepDamagedFile(const std::string& path, const std::string& why) {
    std::string error;
    auto kept = AtomicFile::MoveAside(path, ".damaged-", &error);
    Log::Error("Preferences file '" + path + "' is damaged (" + why + "); " +
               (kept ? "kept as '" + *kept + "'" : "could not keep it aside: " + error) +
               "; starting with default settings");
}

// Only whole numbers in the 32-bit range and texts are preferences; anything else is dropped.
bool IsPreferenceValue(const nlohmann::json& v) {
    if (v.is_string()) return true;
    if (!v.is_number_integer()) return false;
    // Unsigned values are tested before any conversion: 2^64 - 1 read as int64_t would become -1
    // and pass the signed range check below.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(INT32_MAX);
    const int64_t n = v.get<int64_t>();
    return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
}

void LoadFromFile() {
    PrefsState& s = State();
    // Set before reading, so every early return below counts as loaded and Values() does not try
    // the file again; only Reload() does.
    s.loaded = true;
    s.values = nlohmann::json::object();
    const std::string path = PlayerPrefs::FilePath();
    BoundedRead read = BoundedRead::File(path, JsonLimits::Save().maxBytes);
    if (read.status == BoundedRead::Status::Missing) return;
    if (read.status == BoundedRead::Status::NotRegular ||
        read.status == BoundedRead::Status::TooBig)
        return KeepDamagedFile(path, read.error);
    // Other read failures say nothing about the contents, so the file stays where it is.
    if (!read.ok()) {
        Log::Error("Cannot read preferences (" + read.error + "); starting with default settings");
        return;
    }
    const std::string& text = read.bytes;
    // Runs ahead of the parser, so text over the shape limits never reaches it.
    if (auto problem = JsonShapeProblem(text, JsonLimits::Save()))
        return KeepDamagedFile(path, *problem);
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The position, not the parser's text: that quotes the raw bytes it choked on.
        return KeepDamagedFile(path, "not valid JSON at byte " + std::to_string(e.byte));
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double (out_of_range), and whatever else the parser refuses.
        return KeepDamagedFile(path, e.id == 406 ? "a number too large for a double"
                                                 : "not usable JSON (error " +
                                                       std::to_string(e.id) + ")");
    }
    if (!doc.is_object()) return KeepDamagedFile(path, "not a JSON object");
    for (auto& [key, value] : doc.items()) {
        if (IsPreferenceValue(value)) {
            s.values[key] = value;
            continue;
        }
        Log::Error("Preference '" + key + "' has an unusable value and was dropped");
    }
}

nlohmann::json& Values() {
    if (!State().loaded) LoadFromFile();
    return State().values;
}

void WriteFile() {
    const std::string folder = Paths::ConfigDir();
    if (!Paths::EnsureDir(folder)) {
        Log::Error("Cannot save preferences: cannot create " + folder);
        return;
    }
    std::string error;
    // Values() loads first if nothing has yet, so an early Save() writes the stored values back,
    // not an empty object. The replace handler turns invalid UTF-8 into U+FFFD where the default
    // one would throw.
    const std::string text =
        Values().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!AtomicFile::Write(PlayerPrefs::FilePath(), text, &error))
        Log::Error("Cannot save preferences: " + error);
}

void Set(const std::string& key, nlohmann::json value) {
    auto& values = Values();
    auto it = values.find(key);
    // Numbers compare by value: a 5 loaded as unsigned equals the signed 5 from SetInt(), so
    // setting it again does not touch the disk.
    if (it != values.end() && *it == value) return;
    values[key] = std::move(value);
    WriteFile();
}

}  // namespace

std::string PlayerPrefs::FilePath() {
    return Paths::ConfigDir() + "/prefs.json";
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const auto& values = Values();
    auto it = values.find(key);
    if (it == values.end() || !it->is_number_integer()) return defaultValue;
    // Cannot truncate, since loading admits only 32-bit integers and SetInt() takes an int.
    return static_cast<int>(it->get<int64_t>());
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto& values = Values();
    auto it = values.find(key);
    if (it == values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Values().contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    // erase() returns 0 for an absent key, which then costs no write.
    if (Values().erase(key) > 0) WriteFile();
}

void PlayerPrefs::Save() {
    WriteFile();
}

void PlayerPrefs::Reload() {
    LoadFromFile();
}

}  // namespace Engine
