/*
 * Fills static buffers in normal running so that the signal handler can write a report from memory
 * that already exists. Install fixes the folder, version and alternate stack, SetContext and
 * Remember keep the text current, and Handler reads all of it when a signal arrives. The handler
 * leaves the report's path in a marker file, through which ReportPrevious finds it in a later run
 * with the same folder. A process writes at most one report, because gHandling is set and not
 * cleared.
 */
#include "platform/CrashReport.h"
#include "platform/BoundedRead.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace Engine {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr size_t kPathBytes = 1024;

// Everything the handler touches is here, made before any crash.
char gDir[kPathBytes];
char gVersion[128];
char gContext[CrashReport::kContextBytes];
char gRing[CrashReport::kLogLines][CrashReport::kLineBytes];
// Counts the lines stored so far and is not itself a slot: the slot is this value modulo
// kLogLines, and a value below kLogLines tells that the ring is not yet full.
std::atomic<unsigned> gRingNext{0};
std::atomic<bool> gInstalled{false};
std::atomic<bool> gHandling{false};
struct sigaction gPrevious[sizeof kSignals / sizeof kSignals[0]];
char* gAltStack = nullptr;

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV: return "SIGSEGV (segmentation fault)";
        case SIGBUS: return "SIGBUS (bus error)";
        case SIGILL: return "SIGILL (illegal instruction)";
        case SIGFPE: return "SIGFPE (arithmetic error)";
        case SIGABRT: return "SIGABRT (abort)";
        default: return "unknown signal";
    }
}

// Async-signal-safe text helpers.
void Put(int fd, const char* s) {
    size_t n = std::strlen(s);
    while (n > 0) {
        ssize_t w = ::write(fd, s, n);
        if (w <= 0) return;
        s += w;
        n -= static_cast<size_t>(w);
    }
}

// Digits are stored from right to left: -25 becomes u = 25, then '5', '2' and '-' go in. Negating
// as unsigned keeps the smallest long long from overflowing.
void PutNumber(int fd, long long v) {
    char buf[24];
    int i = 23;
    buf[i] = '\0';
    bool neg = v < 0;
    unsigned long long u = neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
        buf[--i] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u && i > 1);
    if (neg) buf[--i] = '-';
    Put(fd, buf + i);
}

// dst = a + b + c (+ d), cut to the buffer.
void Join(char* dst, size_t cap, const char* a, const char* b, const char* c = "",
          const char* d = "") {
    // The test at + 1 < cap keeps the last byte for the terminator, so a text that is too long is
    // cut but still ends properly.
    size_t at = 0;
    for (const char* part : {a, b, c, d})
        for (const char* p = part; *p && at + 1 < cap; ++p) dst[at++] = *p;
    dst[at] = '\0';
}

void NumberText(char* dst, size_t cap, long long v) {
    char buf[24];
    int i = 23;
    buf[i] = '\0';
    unsigned long long u = v < 0 ? 0 : static_cast<unsigned long long>(v);
    do {
        buf[--i] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u && i > 0);
    Join(dst, cap, buf + i, "");
}

void Handler(int sig) {
    if (gHandling.exchange(true)) {  // a crash inside the report: give up at once
        ::signal(sig, SIG_DFL);
        ::raise(sig);
        return;
    }
    char when[24], pid[24], path[kPathBytes], marker[kPathBytes];
    NumberText(when, sizeof when, static_cast<long long>(::time(nullptr)));
    NumberText(pid, sizeof pid, static_cast<long long>(::getpid()));
    char name[64];
    // Time 1700000000 and process 42 give "/crash-1700000000-42", to which gDir and ".txt" are
    // added.
    Join(name, sizeof name, "/crash-", when, "-", pid);
    Join(path, sizeof path, gDir, name, ".txt");
    int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        Put(fd, "Wardly crash report\nSignal: ");
        Put(fd, SignalName(sig));
        Put(fd, " [");
        PutNumber(fd, sig);
        Put(fd, "]\nVersion: ");
        Put(fd, gVersion);
        Put(fd, "\nTime (Unix seconds): ");
        Put(fd, when);
        if (gContext[0]) {
            Put(fd, "\n");
            Put(fd, gContext);
        }
        Put(fd, "\n\nBacktrace:\n");
        void* frames[64];
        int n = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, n, fd);
        Put(fd, "\nLast log lines:\n");
        const unsigned next = gRingNext.load();
        // With next at 45, count is 40 and i runs from 5 to 44, which reads slots 5 to 39 and then
        // 0 to 4, oldest line first. With next at 3, only slots 0 to 2 are read.
        const unsigned count = next < CrashReport::kLogLines ? next : CrashReport::kLogLines;
        for (unsigned i = next - count; i != next; ++i) {
            Put(fd, gRing[i % CrashReport::kLogLines]);
            Put(fd, "\n");
        }
        ::fsync(fd);
        ::close(fd);
        // The marker comes after the report is flushed and closed, so a crash during the report
        // writes no marker for a half-written file.
        Join(marker, sizeof marker, gDir, "/last-crash");
        int m = ::open(marker, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (m >= 0) {
            Put(m, path);
            ::fsync(m);
            ::close(m);
        }
    }
    // Let the signal do what it would have done.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

}  // namespace

void CrashReport::Remember(std::string_view line) {
    const unsigned slot = gRingNext.load(std::memory_order_relaxed) % kLogLines;
    // A line keeps at most 239 bytes; the last byte is for the terminator that Put relies on.
    const size_t n = line.size() < kLineBytes - 1 ? line.size() : kLineBytes - 1;
    std::memcpy(gRing[slot], line.data(), n);
    gRing[slot][n] = '\0';
    gRingNext.fetch_add(1, std::memory_order_release);
}

bool CrashReport::Install(const std::string& dir, const std::string& version) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The 64 spare bytes hold the longest report name, so the paths built in the handler are not
    // cut.
    if (ec || dir.size() + 64 >= kPathBytes) {
        Log::Error("Crash reports: cannot use the folder " + dir);
        return false;
    }
    Join(gDir, sizeof gDir, dir.c_str(), "");
    Join(gVersion, sizeof gVersion, version.c_str(), "");
    // The first backtrace loads the unwinder, which allocates: do it now, not in the handler.
    void* warm[4];
    (void)::backtrace(warm, 4);
    // Its own stack, so that a stack overflow can still be reported.
    if (!gAltStack) {
        const size_t size = 64 * 1024;
        gAltStack = new char[size];
        stack_t ss{};
        ss.ss_sp = gAltStack;
        ss.ss_size = size;
        ::sigaltstack(&ss, nullptr);
    }
    struct sigaction sa {};
    sa.sa_handler = Handler;
    // The empty mask lets another of these signals in while a report is being written; it then
    // meets the gHandling check and ends the program.
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_ONSTACK;
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
        ::sigaction(kSignals[i], &sa, &gPrevious[i]);
    gInstalled = true;
    return true;
}

void CrashReport::Uninstall() {
    if (!gInstalled) return;
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
        ::sigaction(kSignals[i], &gPrevious[i], nullptr);
    gInstalled = false;
}

bool CrashReport::Installed() { return gInstalled; }

void CrashReport::SetContext(const std::string& text) {
    // Written while no crash is being handled: the handler only reads it.
    Join(gContext, sizeof gContext, text.c_str(), "");
}

std::optional<std::string> CrashReport::ReportPrevious(const std::string& dir) {
    const std::string marker = dir + "/last-crash";
    // The marker holds one path; anything longer is not ours.
    BoundedRead read = BoundedRead::File(marker, 4096);
    if (read.status == BoundedRead::Status::Missing) return std::nullopt;
    std::error_code ec;
    // Removed before the result is judged, so a marker that is too big or unreadable is reported
    // once and not again at each later start.
    std::filesystem::remove(marker, ec);
    if (!read.ok()) {
        Log::Error("The crash marker of the last run was not read: " + read.error);
        return std::nullopt;
    }
    std::string path = std::move(read.bytes);
    // The handler creates the marker before it writes the path into it, so an empty one is
    // possible and names no report.
    if (path.empty()) return std::nullopt;
    Log::Error("Crash report from the last run: " + path);
    return path;
}

}  // namespace Engine
