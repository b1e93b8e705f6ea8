#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Ordered by weight: a console shows the lines at or above its level.
enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The debug log. Every line goes to the log file when one is set, to the console (the sink, or
// standard error by default) when it is at or above the console's level, and, while a capture is
// running, into the captured list so tests can read exact texts.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    using Sink = std::function<void(const LogLine&)>;
    static void SetSink(Sink sink);  // empty sink restores standard error
    // Every line, whatever the console shows, is appended to the file; an empty path closes it.
    static void SetFile(const std::string& path);
    // Lines below this level are not shown on the console (files and captures still get them).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
    static void SetQuiet(bool quiet);  // console level Error, or back to Info

    static void StartCapture();
    static void StopCapture();
    static const std::vector<LogLine>& Captured();
    static void ClearCaptured();
    static bool Contains(std::string_view text);         // any captured line equal to text
    static bool ContainsPrefix(std::string_view prefix);  // any captured line starting with it
    static std::vector<std::string> CapturedWithPrefix(std::string_view prefix);
};

// RAII capture for tests.
class LogCapture {
public:
    LogCapture() {
        Log::ClearCaptured();
        Log::StartCapture();
    }
    ~LogCapture() { Log::StopCapture(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogLine>& Lines() const { return Log::Captured(); }
};

}  // namespace Engine
