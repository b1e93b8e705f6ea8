// wardly: the game, its headless runner and the designer/support sub-commands.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <fstream>
#include <cmath>
#include <iostream>
#include <unistd.h>

#include "app/Frontend.h"
#include "game/CommandLine.h"
#include "game/GameHost.h"
#include "game/DataCheckCommand.h"
#include "game/GameManager.h"
#include "game/SessionRecording.h"
#include "game/bot/EconomyRecorder.h"
#include "game/bot/PlayerBot.h"
#include "view/input/GestureInput.h"
#include "persistence/GameBinarySaveManager.h"
#include "persistence/KEYS.h"
#include "persistence/SaveSerializer.h"
#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/BoundedRead.h"
#include "platform/JsonLimits.h"
#include "platform/CrashReport.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SessionRecord.h"
#include "platform/SessionTap.h"
#include "platform/Time.h"
#include "services/BugReport.h"
#include "view/ui/UiHolder.h"

namespace {

using Management::CommandLine;

int SaveShow(const CommandLine& cl) {
    if (!cl.dataDir.empty()) Engine::Paths::SetDataDir(cl.dataDir);
    std::string path = Arch::Save::GameBinarySaveManager::GenerateFilePath(
        Management::SaveLoad::KEYS::KEY_MASYER_LOADER);
    // Looked at before it is read: a FIFO, a device or gigabytes are no save.
    Engine::BoundedRead read = Engine::BoundedRead::File(path, Engine::JsonLimits::Save().maxBytes);
    if (read.status == Engine::BoundedRead::Status::Missing) {
        std::fprintf(stderr, "No saved game at %s (%s)\n", path.c_str(), read.error.c_str());
        return 1;
    }
    if (!read.ok()) {
        std::fprintf(stderr, "%s is not a readable save: %s\n", path.c_str(), read.error.c_str());
        return 1;
    }
    std::string problem;
    auto doc = Arch::Save::ShowDocument(read.bytes, &problem);
    if (!doc) {
        std::fprintf(stderr, "%s is not a readable save: %s\n", path.c_str(), problem.c_str());
        return 1;
    }
    std::cout << doc->dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    if (!problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), problem.c_str());
        return 1;
    }
    return 0;
}

int DataCheck(const CommandLine& cl) {
    std::string assets = cl.assetsDir.empty() ? Engine::Paths::AssetsDir() : cl.assetsDir;
    return Management::DataCheckCommand(assets, std::cout);
}

bool WriteStatus(const std::string& path, const nlohmann::json& status) {
    std::string err;
    if (!Engine::AtomicFile::Write(path, status.dump(2) + "\n", &err)) {
        Engine::Log::Error("Could not write the status file " + path + ": " + err);
        return false;
    }
    return true;
}

// The designer data the game cannot start without.
bool HasDesignerData(const std::string& assets) {
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::path(assets) / "data", ec) &&
           std::filesystem::is_directory(std::filesystem::path(assets) / "scenes", ec);
}

// The end of a run whose last save did not reach the disk: say so, and fail.
bool ReportUnsavedEnd() {
    const auto writes = Arch::Save::GameBinarySaveManager::WritesOf(
        Management::SaveLoad::KEYS::KEY_MASYER_LOADER);
    if (!writes.lastFailed) return false;
    std::fprintf(stderr,
                 "wardly: the game could not be saved (%s); %d of %d saves failed and the "
                 "progress since the last good one is lost\n",
                 writes.lastError.c_str(), writes.failed, writes.failed + writes.written);
    return true;
}

// A quit asked by a signal says which: the log then tells a session's end from a crash.
void ReportQuitSignal() {
    if (const int sig = Engine::Application::QuitSignal())
        Engine::Log::Warning("Quitting on signal " + std::to_string(sig) + " (" +
                             strsignal(sig) + ")");
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// The designer's balance run: the bot plays a fresh game headless and the economy of every game
// minute is written out.
int Simulate(const CommandLine& cl) {
    if (!cl.logFile.empty()) Engine::Log::SetFile(cl.logFile);
    Engine::Log::SetQuiet(true);
    std::string dataDir = cl.dataDir;
    bool temporary = false;
    if (dataDir.empty()) {
        char tmpl[] = "/tmp/wardly-simulate-XXXXXX";
        if (!mkdtemp(tmpl)) {
            std::fprintf(stderr, "wardly simulate: no temporary data folder could be made\n");
            return 1;
        }
        dataDir = tmpl;
        temporary = true;
    }
    std::error_code ec;
    std::filesystem::create_directories(cl.outDir, ec);
    if (ec) {
        std::fprintf(stderr, "wardly simulate: cannot make the folder %s: %s\n", cl.outDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    auto o = Management::GameHost::Options::Headless(dataDir, cl.seed.value_or(1));
    o.assetsDir = cl.assetsDir;
    o.offline = cl.offline;
    o.answerPopups = true;
    Management::GameHost host(o);
    if (!host.Boot()) {
        std::fprintf(stderr, "wardly simulate: %s\n", host.BootError().c_str());
        return 3;
    }
    // The passive player plays the hospital's own growth and its missions; the active one also
    // takes every booster, the investor and the campaign, buys mega upgrades and moves on.
    const bool active = cl.player == CommandLine::Player::Active;
    Management::Bot::PlayerBot::Options botOptions;
    botOptions.takeShortTermOffers = active;
    botOptions.buyMegaUpgrades = active;
    botOptions.travel = active;
    botOptions.buyRunsToStage = active;
    // While it saves for the next clinic, the passive player still spends up to 40 % of what
    // comes in on upgrades that add at least 1 % to its income, as a player does between big
    // purchases.
    if (!active) botOptions.spareShare = 0.4;
    Management::Bot::PlayerBot bot(botOptions);
    Management::Bot::EconomyRecorder recorder;
    bot.OnPurchase([&recorder](double gain, double income) {
        recorder.NotePurchase(Engine::Time::TimeSeconds(), gain, income);
    });
    host.SetBeforeFrame([&bot] {
        bot.Tick();
        Management::GestureInput::Main().BeginFrame();
    });
    const auto wallStart = std::chrono::steady_clock::now();
    std::fprintf(stderr, "[simulate] %.1f game hours, seed %llu, %s player, data in %s\n", cl.hours,
                 static_cast<unsigned long long>(o.seed), active ? "active" : "passive",
                 dataDir.c_str());
    host.Run(cl.hours * 3600.0, cl.fps, [&](double gameSeconds) {
        const int minute = static_cast<int>(std::lround(gameSeconds / 60.0));
        if (auto* gm = host.FindGameManager(); gm && gm->Session().HasMasterLoader())
            recorder.Sample(minute, *gm);
        if (minute % 30 == 0 && !recorder.Rows().empty()) {
            const auto& r = recorder.Rows().back();
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            std::fprintf(stderr,
                         "[simulate] %d min: %d departments, cash %.3g, %.3g per minute, %.1f s wall\n",
                         minute, r.departmentsOpen, r.cash, r.incomePerMin, wall);
        }
    });
    host.Shutdown();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    auto status = host.Status(wall);
    std::string error;
    const bool written = recorder.Write(cl.outDir, &error);
    if (temporary) std::filesystem::remove_all(dataDir, ec);
    if (!cl.statusJson.empty()) WriteStatus(cl.statusJson, status);
    if (!written) {
        std::fprintf(stderr, "wardly simulate: %s\n", error.c_str());
        return 1;
    }
    std::fprintf(stderr, "[simulate] wrote economy.csv, economy.svg and pacing.json in %s (%zu minutes), %d departments open, %.1f s wall\n%s",
                 cl.outDir.c_str(), recorder.Rows().size(), status.value("departmentsOpen", 0), wall,
                 recorder.Report().Table().c_str());
    return 0;
}

// Every game keeps its log in the data folder (the run before as ".1"), for bug reports.
void KeepLogInDataFolder() {
    const std::string path = Management::Services::BugReport::LogPath(Engine::Paths::DataDir());
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, path + ".1", ec);
    Engine::Log::SetFile(path);
}

std::string StartLine(const std::string& record) {
    if (record.empty()) return "";
    const std::string start = record + ".start.save";
    std::error_code ec;
    return "Session record: " + record + "\nStarted from: " +
           (std::filesystem::exists(start, ec) ? start : std::string("a new game"));
}

int Report(const CommandLine& cl) {
    const std::string dataDir = cl.dataDir.empty() ? Engine::Paths::DataDir() : cl.dataDir;
    const std::string configDir = cl.dataDir.empty() ? Engine::Paths::ConfigDir() : cl.dataDir + "/config";
    std::string error;
    auto r = Management::Services::BugReport::Write(dataDir, configDir, cl.reportOut, &error);
    if (!r) {
        std::fprintf(stderr, "wardly report: the report could not be written: %s\n", error.c_str());
        return 1;
    }
    std::printf("Report written to %s (%zu files)\n", r->path.c_str(), r->files.size());
    for (const std::string& f : r->files) std::printf("  %s\n", f.c_str());
    return 0;
}

int Replay(const CommandLine& cl) {
    using namespace Management::SessionRecording;
    std::string error;
    auto loaded = Engine::Record::Load(cl.replayFile, &error);
    if (!loaded) {
        std::fprintf(stderr, "wardly replay: %s: %s\n", cl.replayFile.c_str(), error.c_str());
        return 1;
    }
    if (cl.show) {
        std::string out;
        Engine::Record::ShowLines(*loaded, out);
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
    }
    if (!cl.logFile.empty()) Engine::Log::SetFile(cl.logFile);
    Engine::Log::SetConsoleLevel(cl.verbose ? Engine::LogLevel::Info
                                 : cl.quiet ? Engine::LogLevel::Error
                                            : Engine::LogLevel::Warning);
    auto session = std::make_shared<const Engine::Record::Session>(std::move(*loaded));
    const std::string recorded = session->header.value("version", std::string("?"));
    if (recorded != Engine::Application::version())
        std::fprintf(stderr,
                     "wardly replay: the record was made by wardly %s, this is %s: it may leave "
                     "the record\n",
                     recorded.c_str(), Engine::Application::version().c_str());
    std::string dataDir = cl.dataDir;
    bool temporary = false;
    if (dataDir.empty()) {
        char tmpl[] = "/tmp/wardly-replay-XXXXXX";
        if (!mkdtemp(tmpl)) {
            std::fprintf(stderr, "wardly replay: no temporary data folder could be made\n");
            return 1;
        }
        dataDir = tmpl;
        temporary = true;
    }
    Replayer replayer(session, dataDir, cl.until, cl.assetsDir);
    if (!replayer.Begin(&error)) {
        std::fprintf(stderr, "wardly replay: %s\n", error.c_str());
        if (temporary) {
            std::error_code ec;
            std::filesystem::remove_all(dataDir, ec);
        }
        return 1;
    }
    const bool headless = cl.headless || !HasDisplay();
    const auto wallStart = std::chrono::steady_clock::now();
    std::fprintf(stderr, "[replay] %s: %lld frames, %s, data in %s\n", cl.replayFile.c_str(),
                 static_cast<long long>(Engine::SessionTap::ReplayFrames()),
                 headless ? "headless" : "in the window", dataDir.c_str());
    bool played = false;
    if (!headless) {
        WardlyApp::ReplayWindowOptions wo;
        wo.speed = cl.speed;
        if (auto it = session->header.find("screen"); it != session->header.end() && it->is_array() &&
                                                      it->size() == 2 && (*it)[0].is_number_integer() &&
                                                      (*it)[1].is_number_integer()) {
            wo.width = (*it)[0].get<int>();
            wo.height = (*it)[1].get<int>();
        }
        for (const TapMark& m : TapMarks(*session)) wo.marks.push_back({m.frame, m.x, m.y});
        wo.lastFrame = replayer.LastFrame();
        wo.step = [&replayer] { return replayer.Step(); };
        wo.nextFrameMicros = [] { return Engine::SessionTap::NextFrameMicros(); };
        wo.frame = [&replayer] { return replayer.Frames(); };
        if (const char* hold = std::getenv("WARDLY_REPLAY_HOLD_SECONDS")) wo.holdAtEndSeconds = std::atof(hold);
        std::string reason;
        played = WardlyApp::RunReplayWindow(replayer.Host(), wo, &reason);
        if (!played) Engine::Log::Warning("No window could be opened (" + reason + "): replaying headless");
    }
    if (!played)
        while (replayer.Step()) {
        }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const auto outcome = replayer.Finish(wall);
    if (temporary) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    if (!cl.statusJson.empty() && !WriteStatus(cl.statusJson, outcome.status)) return 1;
    if (outcome.exitCode != 0) {
        std::fprintf(stderr, "wardly replay: %s\n", outcome.message.c_str());
        return outcome.exitCode;
    }
    std::fprintf(stderr, "[replay] %s, %.1f s wall\n", outcome.message.c_str(), wall);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = CommandLine::Parse(args, &error);
    if (!parsed) {
        std::fprintf(stderr, "wardly: %s\n\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    CommandLine cl = *parsed;
    switch (cl.command) {
        case CommandLine::Command::Help:
            std::cout << CommandLine::Usage();
            return 0;
        case CommandLine::Command::SaveShow:
            return SaveShow(cl);
        case CommandLine::Command::DataCheck:
            return DataCheck(cl);
        case CommandLine::Command::Simulate:
            return Simulate(cl);
        case CommandLine::Command::Replay:
            return Replay(cl);
        case CommandLine::Command::Report:
            return Report(cl);
        case CommandLine::Command::Play:
            break;
    }
    // Before the window's library starts: it leaves handlers it finds in place, so the window
    // and the headless run quit alike.
    Engine::Application::QuitOnSignals();
    if (!cl.logFile.empty()) Engine::Log::SetFile(cl.logFile);
    Engine::Log::SetConsoleLevel(cl.verbose ? Engine::LogLevel::Info
                                 : cl.quiet ? Engine::LogLevel::Error
                                            : Engine::LogLevel::Warning);

    bool headless = cl.headless;
    if (!headless && !HasDisplay()) {
        Engine::Log::Warning(
            "No display found: running headless (use --headless to silence this note)");
        headless = true;
    }

    const std::string assets = cl.assetsDir.empty() ? Engine::Paths::AssetsDir() : cl.assetsDir;
    if (!HasDesignerData(assets)) {
        std::fprintf(stderr, "wardly: no designer data in %s (it needs data/ and scenes/)\n",
                     assets.c_str());
        return 2;
    }

    Management::GameHost::Options o;
    o.dataDir = cl.dataDir;
    o.assetsDir = cl.assetsDir;
    o.seedGiven = cl.seed.has_value();
    o.seed = cl.seed.value_or(0);
    o.offline = cl.offline;
    o.noTutorial = cl.noTutorial;
    if (headless && !cl.noTutorial && !cl.autoplay) {
        // Nobody is there to tap through the tutorial (the bot follows it when it plays): a new
        // game starts with it finished.
        Engine::Log::Info("Headless run: new games start with the tutorial finished");
        o.noTutorial = true;
    }
    o.clockOffsetSeconds = cl.clockOffsetSeconds;
    o.answerPopups = headless;
    o.manualClock = headless;
    o.synchronousServices = headless;
    o.refuseUnsavableDataFolder = headless;
    Management::GameHost host(o);
    // Everything that enters this session is recorded: in --record's file, or in the rolling
    // record of the data folder.
    Management::SessionRecording::RunInfo recordInfo;
    recordInfo.window = !headless;
    recordInfo.autoplay = cl.autoplay;
    recordInfo.fps = cl.fps;
    Management::SessionRecording::RecordFromBoot(host, cl.record, recordInfo);
    if (!host.Boot()) {
        std::fprintf(stderr, "wardly: %s\n", host.BootError().c_str());
        // 4, as a run whose saves failed: the folder can hold no save.
        return host.DataFolderProblem().empty() ? 3 : 4;
    }
    if (cl.logFile.empty()) KeepLogInDataFolder();
    // A crash leaves a report in the data folder; the next start says where it is.
    const std::string crashDir = Engine::Paths::DataDir() + "/crash-reports";
    Engine::CrashReport::ReportPrevious(crashDir);
    Engine::CrashReport::SetContext(StartLine(Engine::SessionTap::RecordPath()));
    Engine::CrashReport::Install(crashDir, Engine::Application::version());
    auto finishRecord = [&host] {
        const uint64_t poses = host.PoseHash(), state = host.StateHash();
        host.Shutdown();
        Management::SessionRecording::FinishRecord(host, poses, state);
    };
    Management::Bot::PlayerBot::Options botOptions;
    botOptions.takeShortTermOffers = true;
    botOptions.buyMegaUpgrades = true;
    botOptions.travel = true;
    botOptions.buyRunsToStage = true;
    Management::Bot::PlayerBot bot(botOptions);
    if (cl.autoplay)
        host.SetBeforeFrame([&bot, headless] {
            bot.Tick();
            // The window reads its input itself; headless, the frame's input is read here.
            if (headless) Management::GestureInput::Main().BeginFrame();
        });

    const auto wallStart = std::chrono::steady_clock::now();
    auto wall = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    };

    if (!headless) {
        std::string reason;
        WardlyApp::WindowOptions wo;
        wo.frameStatsPath = cl.frameStats;
        if (cl.autoplay) wo.botTaps = [&bot] { return int64_t{bot.Taps()}; };
        if (const char* env = std::getenv("WARDLY_FRAME_STATS"); wo.frameStatsPath.empty() && env)
            wo.frameStatsPath = env;
        if (WardlyApp::RunWindow(host, wo, &reason)) {
            ReportQuitSignal();
            finishRecord();
            if (!cl.statusJson.empty()) WriteStatus(cl.statusJson, host.Status(wall()));
            return ReportUnsavedEnd() ? 4 : 0;
        }
        Engine::Log::Warning("No window could be opened (" + reason + "): running headless");
        if (!host.DataFolderProblem().empty()) {
            std::fprintf(stderr, "wardly: the game cannot be saved: %s\n",
                         host.DataFolderProblem().c_str());
            return 4;
        }
        // The window never stepped the game, so the headless run starts from the same boot.
    }

    host.Run(cl.seconds, cl.fps, [&](double gameSeconds) {
        auto s = host.Status(wall());
        std::fprintf(stderr,
                     "[progress] %.0f min of game time: %s, cash %s, treated %d, %.1f s wall\n",
                     gameSeconds / 60.0, s.value("subState", "?").c_str(),
                     s.value("cashText", "0").c_str(), s.value("patientsTreated", 0), wall());
    });
    ReportQuitSignal();
    finishRecord();
    auto status = host.Status(wall());
    std::fprintf(stderr, "[done] %s after %lld frames, cash %s, save #%d\n",
                 status.value("subState", "?").c_str(), static_cast<long long>(host.Frames()),
                 status.value("cashText", "0").c_str(), status.value("saveAttempt", 0));
    if (!cl.statusJson.empty() && !WriteStatus(cl.statusJson, status)) return 1;
    return ReportUnsavedEnd() ? 4 : 0;
}
