/*
 * Turns the words after the program's name into a CommandLine value, or into nothing plus a
 * message for the player. The leading words pick the command, then one loop reads the options from
 * left to right, and rules that need the whole line are checked after it. Numbers pass a strict
 * look at their text before the C library converts them, so a value that is only partly a number
 * is refused. The help text repeats the options, defaults and ranges by hand, so a change to the
 * loop or to the header's defaults has to be made there too.
 */
#include "game/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace Management {
namespace {

// A plain decimal number: digits, one point, an exponent; no hex, infinities or blanks.
bool PlainDecimal(const std::string& s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // Digits may stand on either side of the point: "5." and ".5" pass, while "." and "-" have
    // none and fail.
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            // A second point ends the number here as well: "1.2.3" stops at its second point and
            // fails the length test at the end.
            break;
        }
    }
    if (!digits) return false;
    // An exponent needs at least one digit of its own: "1e3" and "1e-3" pass, "1e" and "1e+" do
    // not.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i == start) return false;
    }
    // Text left over refuses the whole word: "0x10" stops at the x, with one character of four
    // read.
    return i == s.size();
}

// An optional sign, then digits to the end. The sign is skipped only when something follows it, so
// a lone "+" reaches the digit loop and fails there.
bool PlainWhole(const std::string& s) {
    size_t i = s.size() > 1 && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (i >= s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// strtod alone would also take leading blanks, hex, "inf" and "nan", so the text is checked first.
// errno is cleared because strtod sets it on a range error but does not reset it: "1e999" is
// refused that way. The test of end catches a locale whose decimal sign is not a point. `out` may
// have been written even when the result is false.
bool ParseDouble(const std::string& s, double& out) {
    if (!PlainDecimal(s)) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

// strtoll clamps a number that is too big and reports it only through errno, so
// 9223372036854775808 is refused instead of becoming one less.
bool ParseInt(const std::string& s, long long& out) {
    if (!PlainWhole(s)) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(s.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

// strtoull accepts a minus and wraps, turning "-1" into 18446744073709551615, so the sign is
// refused beforehand. PlainWhole runs first and rejects an empty string, so s[0] exists.
bool ParseUnsigned(const std::string& s, unsigned long long& out) {
    if (!PlainWhole(s) || s[0] == '-') return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoull(s.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

}  // namespace

std::string CommandLine::Usage() {
    return "Usage: wardly [options]\n"
           "       wardly save show      print the local saved game as one JSON document\n"
           "       wardly data check     validate every designer document\n"
           "       wardly simulate [--hours H] [--seed N] [--out DIR] [--player passive|active]\n"
           "                             the player bot plays H game hours (default 6) headless in a\n"
           "                             fresh data folder (or --data-dir) and writes economy.csv,\n"
           "                             economy.svg and pacing.json into DIR (default: here);\n"
           "                             passive: the hospital's growth and missions, active: also\n"
           "                             boosters, campaign, investor, mega upgrades and moves\n"
           "       wardly replay FILE [--headless] [--speed N] [--until FRAME] [--status-json F]\n"
           "                    [--data-dir D]\n"
           "                             play a session record again (in a temporary data folder\n"
           "                             unless --data-dir); stops with an error where the game\n"
           "                             leaves the record\n"
           "       wardly replay --show FILE  print a session record as JSON lines\n"
           "       wardly report [--data-dir DIR] [--out FILE]\n"
           "                             pack the last session record, its starting save, the\n"
           "                             saved game, the log, the settings and the crash reports\n"
           "                             into one archive to send\n"
           "\n"
           "Options:\n"
           "  --headless           run without a window (also used when no display exists)\n"
           "  --seconds S          game seconds to run headless (default 60)\n"
           "  --fps N              fixed frame rate of the headless run (default 60, 5-1000)\n"
           "  --seed N             seed of the game's random numbers\n"
           "  --data-dir DIR       folder of saves and settings (default $XDG_DATA_HOME/wardly)\n"
           "  --assets DIR         folder of the designer data (default: found automatically)\n"
           "  --offline            Play Games unavailable: sign-in fails, play offline\n"
           "  --no-tutorial        a new game starts with the tutorial finished\n"
           "  --clock-offset S     shift the wall clock the game reads by S seconds (may be\n"
           "                       negative; at most 100 years either way)\n"
           "  --log FILE           keep every log line in FILE (appended)\n"
           "  --verbose            show every log line on the console (default: warnings,\n"
           "                       errors and progress lines)\n"
           "  --quiet              show only error lines on the console\n"
           "  --frame-stats FILE   the window writes its frame timings to FILE (JSON) when it\n"
           "                       closes; also taken from $WARDLY_FRAME_STATS\n"
           "  --status-json FILE   write a summary of the run to FILE at the end\n"
           "  --autoplay           the player bot plays (in the window or headless)\n"
           "  --record FILE        record this session in FILE (default: the rolling record of\n"
           "                       the last 30 minutes in <data-dir>/records)\n"
           "  --help               this text\n";
}

// `args` must not contain the program's own name, since args[0] is compared with the commands. The
// first bad word ends the parse; when an option is repeated, the last value stands. `error` may be
// null and is written only on failure.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string* error) {
    CommandLine cl;
    auto fail = [&](const std::string& m) -> std::optional<CommandLine> {
        if (error) *error = m;
        return std::nullopt;
    };
    size_t i = 0;
    // Name of the last option seen that only simulate takes, kept so the check after the loop can
    // name it in its message.
    std::string simulateOnly;
    if (args.size() >= 2 && args[0] == "save" && args[1] == "show") {
        cl.command = Command::SaveShow;
        i = 2;
    } else if (args.size() >= 2 && args[0] == "data" && args[1] == "check") {
        cl.command = Command::DataCheck;
        i = 2;
    } else if (!args.empty() && args[0] == "simulate") {
        // These three are switched on by the command itself, and no option switches them off
        // again.
        cl.command = Command::Simulate;
        cl.headless = true;
        cl.autoplay = true;
        cl.noTutorial = true;
        i = 1;
    } else if (!args.empty() && args[0] == "replay") {
        // Only the command word is consumed: the record's file name is picked up in the loop, so
        // it may stand before or after the options.
        cl.command = Command::Replay;
        i = 1;
    } else if (!args.empty() && args[0] == "report") {
        cl.command = Command::Report;
        i = 1;
    } else if (!args.empty() && (args[0] == "save" || args[0] == "data")) {
        // Without this branch a bare "save" would be reported as an unknown option, with no hint
        // of the second word it needs.
        return fail("unknown command '" + args[0] + (args.size() > 1 ? " " + args[1] : "") +
                    "' (try 'save show' or 'data check')");
    }
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word and moves i past it, so the loop does not read it as an option. The
        // word is taken whatever it looks like, which lets `--clock-offset -3600` have its
        // negative number.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        // Fresh for each option, so a missing value shows as '' in the message and not as the
        // previous option's value.
        std::string v;
        if (a == "--help" || a == "-h") {
            cl.command = Command::Help;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--offline") {
            cl.offline = true;
        } else if (a == "--no-tutorial") {
            cl.noTutorial = true;
        } else if (a == "--quiet") {
            cl.quiet = true;
        } else if (a == "--verbose") {
            cl.verbose = true;
        } else if (a == "--autoplay") {
            cl.autoplay = true;
        } else if (a == "--hours") {
            double h = 0;
            if (!value(v) || !ParseDouble(v, h) || h <= 0 || h > 1000)
                return fail("--hours needs a number of game hours above 0 and up to 1000, got '" + v + "'");
            cl.hours = h;
            simulateOnly = "--hours";
        } else if (a == "--out" && cl.command == Command::Report) {
            // Must be tested before the general --out below: for a report it names a file, and it
            // must not be marked as belonging to simulate.
            if (!value(cl.reportOut) || cl.reportOut.empty()) return fail("--out needs a file name");
        } else if (a == "--player") {
            if (!value(v) || (v != "passive" && v != "active"))
                return fail("--player needs 'passive' or 'active', got '" + v + "'");
            cl.player = v == "active" ? Player::Active : Player::Passive;
            simulateOnly = "--player";
        } else if (a == "--out") {
            if (!value(cl.outDir) || cl.outDir.empty()) return fail("--out needs a folder");
            simulateOnly = "--out";
        } else if (a == "--record") {
            if (!value(cl.record) || cl.record.empty()) return fail("--record needs a file name");
        } else if (a == "--show" && cl.command == Command::Replay) {
            // --show, --speed and --until are matched only for a replay; with other commands they
            // fall through to the unknown option message.
            cl.show = true;
        } else if (a == "--speed" && cl.command == Command::Replay) {
            double s = 0;
            if (!value(v) || !ParseDouble(v, s) || s < 0.1 || s > 1000)
                return fail("--speed needs a number from 0.1 to 1000, got '" + v + "'");
            cl.speed = s;
        } else if (a == "--until" && cl.command == Command::Replay) {
            long long n = 0;
            if (!value(v) || !ParseInt(v, n) || n < 0)
                return fail("--until needs a frame number of 0 or more, got '" + v + "'");
            cl.until = n;
        } else if (cl.command == Command::Replay && cl.replayFile.empty() && !a.empty() && a[0] != '-') {
            // The first bare word is the record. A second one finds the name already filled and
            // ends up as an unknown option.
            cl.replayFile = a;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v) || !ParseDouble(v, s) || s < 0 || s > 1e7)
                return fail("--seconds needs a number of seconds from 0 to 10000000, got '" + v + "'");
            cl.seconds = s;
            // Tells an explicit `--seconds 60` from the default of 60.
            cl.secondsGiven = true;
        } else if (a == "--fps") {
            long long n = 0;
            // Below 5 frames a second a car's step is longer than its parking place's reach.
            if (!value(v) || !ParseInt(v, n) || n < 5 || n > 1000)
                return fail("--fps needs a whole number from 5 to 1000, got '" + v + "'");
            cl.fps = static_cast<int>(n);
        } else if (a == "--seed") {
            unsigned long long n = 0;
            if (!value(v) || !ParseUnsigned(v, n))
                return fail("--seed needs a whole number of 0 or more, got '" + v + "'");
            // The seed is optional, so a given 0 stays distinct from no seed at all.
            cl.seed = n;
        } else if (a == "--clock-offset") {
            long long n = 0;
            // Counts 366 days in each year, so 100 calendar years always fit: 3162240000 seconds.
            // That is beyond a 32-bit int, hence the LL on the first factor.
            constexpr long long kCentury = 100LL * 366 * 24 * 3600;
            if (!value(v) || !ParseInt(v, n) || n < -kCentury || n > kCentury)
                return fail("--clock-offset needs a whole number of seconds within 100 years, got '" +
                            v + "'");
            cl.clockOffsetSeconds = n;
        } else if (a == "--data-dir") {
            // An empty value is refused here and for the other paths, because an empty field is
            // how CommandLine says the option was not given.
            if (!value(cl.dataDir) || cl.dataDir.empty()) return fail("--data-dir needs a folder");
        } else if (a == "--assets") {
            if (!value(cl.assetsDir) || cl.assetsDir.empty()) return fail("--assets needs a folder");
        } else if (a == "--log") {
            if (!value(cl.logFile) || cl.logFile.empty()) return fail("--log needs a file name");
        } else if (a == "--frame-stats") {
            if (!value(cl.frameStats) || cl.frameStats.empty())
                return fail("--frame-stats needs a file name");
        } else if (a == "--status-json") {
            if (!value(cl.statusJson) || cl.statusJson.empty())
                return fail("--status-json needs a file name");
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    // Checked only now because options come in any order, and either of the two may be first.
    if (cl.quiet && cl.verbose) return fail("--quiet and --verbose cannot be used together");
    // --help has replaced the command by this point, so `wardly replay --help` needs no file.
    if (cl.command == Command::Replay && cl.replayFile.empty())
        return fail("replay needs the record to play: wardly replay FILE");
    if (cl.command == Command::Replay && !cl.record.empty())
        return fail("--record belongs to a game, not to a replay");
    // For example `wardly --hours 3` parses its number, then fails here because the command is
    // still Play.
    if (!simulateOnly.empty() && cl.command != Command::Simulate)
        return fail(simulateOnly + " belongs to 'wardly simulate'");
    return cl;
}

}  // namespace Management
