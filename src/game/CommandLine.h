#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Management {

// What the player or a designer asked for on the command line.
struct CommandLine {
    enum class Command { Play, Help, SaveShow, DataCheck, Simulate, Replay, Report };
    Command command = Command::Play;
    bool headless = false;
    double seconds = 60;
    bool secondsGiven = false;
    int fps = 60;
    std::optional<unsigned long long> seed;
    std::string dataDir;
    bool offline = false;
    bool noTutorial = false;
    std::string logFile;
    std::string statusJson;
    std::string assetsDir;
    bool quiet = false;
    bool verbose = false;
    std::string frameStats;  // where the window writes its frame timings when it closes
    bool autoplay = false;     // the player bot plays
    double hours = 6;          // simulate: game hours
    std::string outDir = ".";  // simulate: where economy.csv, economy.svg and pacing.json go
    // simulate: the hospital's own growth and its missions alone, or everything a player takes.
    enum class Player { Passive, Active };
    Player player = Player::Passive;
    // Seconds added to the wall clock the game reads (negative: a clock set back).
    long long clockOffsetSeconds = 0;
    std::string record;         // --record: where this session's record goes (default: rolling)
    std::string replayFile;     // replay: the record to play
    bool show = false;          // replay --show: print the record as JSON lines
    double speed = 1;           // replay in the window: times the recorded pace
    std::optional<long long> until;  // replay: stop after this frame
    std::string reportOut;      // report --out: the archive's path

    // None with a clear message in `error` for unknown options or values out of range.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string* error);
    static std::string Usage();
};

}  // namespace Management
