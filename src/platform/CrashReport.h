#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Crash reports: on a fatal signal (segmentation fault, bus error, illegal instruction, floating
// point error, abort) the handler writes the signal, a backtrace, the game's version and the
// last log lines into a new file of the reports folder, then lets the signal end the program.
// The handler allocates nothing: every buffer is made when the handlers are installed. The next
// start names the report in the log.
class CrashReport {
public:
    static constexpr int kLogLines = 40;
    static constexpr int kLineBytes = 240;

    // Installs the handlers; reports go into `dir` (created). False when it cannot.
    static bool Install(const std::string& dir, const std::string& version);
    static void Uninstall();
    static bool Installed();
    // The report left by the last run, once: its path is logged ("Crash report from the last
    // run: <path>") and the marker removed.
    static std::optional<std::string> ReportPrevious(const std::string& dir);
    // Lines every report carries (the session record and the save it started from); cut at
    // kContextBytes.
    static constexpr size_t kContextBytes = 2048;
    static void SetContext(const std::string& text);
    // Keeps a log line for the next report (the log calls it for every line).
    static void Remember(std::string_view line);
};

}  // namespace Engine
