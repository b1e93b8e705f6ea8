/*
 * Turns each event into a log line, an entry in an in-memory list of names and, if the settings
 * allow it, one JSON line in a file. SendEvent drives all three. Write keeps a single file open
 * between events, reopens it when the data folder's path changes and rotates it before a line
 * would pass the size limit. The open handle, its path and its running size are shared state that
 * Close resets.
 */
#include "services/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/WallClock.h"

namespace Management::Services {
namespace {
// A function-local static is built on first use, so an event sent while other globals are still
// being set up finds a ready list.
std::vector<std::string>& Sent() {
    static std::vector<std::string> s;
    return s;
}

// With no file open, the path is empty and the size is 0. The size is counted along with the
// writes, so the file need not be measured at each event.
struct OpenFile {
    std::FILE* file = nullptr;
    std::string path;
    long size = 0;
};
OpenFile& File() {
    static OpenFile f;
    return f;
}

// UTC as "yyyy-MM-ddTHH:mm:ssZ".
std::string UtcText() {
    std::string t = Engine::WallClock::Format(Engine::WallClock::UtcNowTicks());
    if (t.size() > 10) t[10] = 'T';
    return t + "Z";
}

// The last path that could not be opened: said once, not at every event.
std::string& RefusedPath() {
    static std::string path;
    return path;
}

// Always returns false, so that Open can return it directly. The remembered path is cleared by a
// successful open or by Close, after which a new refusal is logged again.
bool Refuse(const std::string& path, const std::string& why) {
    if (RefusedPath() != path)
        Engine::Log::Error("Analytics: " + why + "; events are not written");
    RefusedPath() = path;
    return false;
}

bool Open(OpenFile& f, const std::string& path) {
    // Only a regular file is written: O_NONBLOCK keeps a FIFO from holding the game until
    // someone reads it, and a device (a link to /dev/full, /dev/zero) is refused.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return Refuse(path, path + " is not a regular file");
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC |
                                            O_NOCTTY, 0644);
    if (fd < 0) return Refuse(path, "cannot open " + path + " (" + std::strerror(errno) + ")");
    // The path may have come to name something else since the stat above, so the file actually
    // opened is checked as well.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Refuse(path, path + " is not a regular file");
    }
    f.file = ::fdopen(fd, "ab");
    if (!f.file) {
        ::close(fd);
        return Refuse(path, "cannot open " + path);
    }
    RefusedPath().clear();
    f.path = path;
    // The initial position of an append stream is not certain to be the end; without the seek,
    // ftell could miss the lines already there.
    std::fseek(f.file, 0, SEEK_END);
    f.size = std::ftell(f.file);
    return true;
}

void Write(const std::string& line) {
    OpenFile& f = File();
    const std::string path = Analytics::FilePath();
    if (f.file && f.path != path) Analytics::Close();
    if (!f.file && !Open(f, path)) return;
    const long max = Engine::Settings::AnalyticsMaxBytes();
    // The 1 is the newline. With a limit of 1000 and a size of 990, a line of 9 characters makes
    // exactly 1000 and fits, while one of 10 makes 1001 and rotates first. An empty file takes
    // even a line longer than the limit, since rotating would not help.
    if (f.size > 0 && f.size + static_cast<long>(line.size()) + 1 > max) {
        // Keep one older file: the newest events and the ones before them, never more.
        Analytics::Close();
        std::error_code ec;
        std::filesystem::rename(path, Analytics::RotatedPath(), ec);
        if (ec) Engine::Log::Error("Analytics: cannot rotate " + path + ": " + ec.message());
        if (!Open(f, path)) return;
        if (ec) {  // could not rotate: start the file again rather than grow without end
            // The file was opened for appending, so after the cut the next write lands at offset
            // 0.
            if (::ftruncate(::fileno(f.file), 0) != 0) {
                Analytics::Close();
                return;
            }
            f.size = 0;
        }
    }
    std::fputs(line.c_str(), f.file);
    std::fputc('\n', f.file);
    // Hands each line to the system at once, so a later crash of the game does not lose it.
    std::fflush(f.file);
    f.size += static_cast<long>(line.size()) + 1;
}
}  // namespace

std::string Analytics::FilePath() { return Engine::Paths::DataDir() + "/analytics.jsonl"; }
std::string Analytics::RotatedPath() { return Engine::Paths::DataDir() + "/analytics.1.jsonl"; }

void Analytics::Close() {
    OpenFile& f = File();
    if (f.file) std::fclose(f.file);
    f = OpenFile{};
    RefusedPath().clear();
}

std::string Analytics::Line(const std::string& name, const Params& params, double gameSeconds,
                            const std::string& wallTime) {
    nlohmann::json j;
    j["event"] = name;
    j["params"] = nlohmann::json::object();
    for (auto& [k, v] : params) j["params"][k] = v;
    j["gameTime"] = gameSeconds;
    j["wallTime"] = wallTime;
    // Without indentation, and with line breaks in strings escaped, an event stays on one line.
    // Invalid UTF-8 is replaced; the default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Analytics::SendEvent(const std::string& name, const Params& params) {
    std::string line = "Analytics: " + name;
    for (auto& [k, v] : params) line += " " + k + "=" + v;
    Engine::Log::Info(line);
    // Recorded even when writing to the file is switched off.
    Sent().push_back(name);
    if (Engine::Settings::AnalyticsEnabled())
        Write(Line(name, params, Engine::Time::TimeSeconds(), UtcText()));
}

const std::vector<std::string>& Analytics::SentEvents() { return Sent(); }
void Analytics::ClearSent() { Sent().clear(); }

}  // namespace Management::Services
