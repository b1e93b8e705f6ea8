#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The debug log. Every line goes to the sink (standard error by default, or a file) and, while a
// capture is running, into the captured list so tests can read exact texts.
class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);

    using Sink = std::function<void(const LogLine&)>;
    static void SetSink(Sink sink);  // empty sink restores standard error
    static void SetFile(const std::string& path);
    static void SetQuiet(bool quiet);  // drop info lines from the sink (captures still get them)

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
