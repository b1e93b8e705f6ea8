/*
 * Sends each message through one function, Write, which hands it in turn to the capture list, the
 * crash report, the log file and the console. The setters change a single shared state that Write
 * reads on its next call. The level filters the console alone and is applied last, so quieting the
 * console loses nothing elsewhere. The search functions read the capture list, which keeps its
 * lines after capturing stops until it is cleared.
 */
#include "platform/Log.h"

#include "platform/CrashReport.h"

#include "base/Diagnostics.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace Engine {
namespace {

struct LogState {
    Log::Sink sink;
    std::unique_ptr<std::ofstream> file;
    LogLevel consoleLevel = LogLevel::Info;
    bool capturing = false;
    std::vector<LogLine> captured;
};

LogState& State() {
    // Built on first use, so a line logged while other static objects are still being constructed
    // finds it ready.
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    LogLine line{level, std::string(text)};
    if (s.capturing) s.captured.push_back(line);
    const char* tag = level == LogLevel::Error     ? "[error] "
                      : level == LogLevel::Warning ? "[warning] "
                                                   : "[info] ";
    CrashReport::Remember(line.text);
    if (s.file && *s.file) {
        *s.file << tag << line.text << '\n';
        // Flushed per line, so the text has left the stream's buffer if the process dies right
        // after.
        s.file->flush();
    }
    // After SetQuiet(true) a Warning stops here, already captured and filed.
    if (level < s.consoleLevel) return;
    if (s.sink) {
        s.sink(line);
        return;
    }
    std::fprintf(stderr, "%s%s\n", tag, line.text.c_str());
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

namespace {
// The big numbers report through the log once the engine is linked in.
const bool kBaseErrorsToLog = (Base::SetErrorReporter(&Log::Error), true);
}  // namespace
void Log::SetSink(Sink sink) { State().sink = std::move(sink); }
void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
LogLevel Log::ConsoleLevel() { return State().consoleLevel; }
// Turning quiet off goes to Info, not back to the level set before.
void Log::SetQuiet(bool quiet) { State().consoleLevel = quiet ? LogLevel::Error : LogLevel::Info; }

void Log::SetFile(const std::string& path) {
    if (path.empty()) {  // no file any more
        State().file.reset();
        return;
    }
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*file) {
        // A file that was already open stays in use and receives this error too.
        Error("Cannot open log file " + path + ", logging to standard error");
        return;
    }
    State().file = std::move(file);
}

void Log::StartCapture() { State().capturing = true; }
void Log::StopCapture() { State().capturing = false; }
const std::vector<LogLine>& Log::Captured() { return State().captured; }
void Log::ClearCaptured() { State().captured.clear(); }

bool Log::Contains(std::string_view text) {
    for (const auto& l : State().captured)
        if (l.text == text) return true;
    return false;
}

bool Log::ContainsPrefix(std::string_view prefix) {
    // substr stops at the line's end, so a line shorter than the prefix cannot match, while an
    // empty prefix matches any line.
    for (const auto& l : State().captured)
        if (std::string_view(l.text).substr(0, prefix.size()) == prefix) return true;
    return false;
}

std::vector<std::string> Log::CapturedWithPrefix(std::string_view prefix) {
    std::vector<std::string> out;
    for (const auto& l : State().captured)
        if (std::string_view(l.text).substr(0, prefix.size()) == prefix) out.push_back(l.text);
    return out;
}

}  // namespace Engine
