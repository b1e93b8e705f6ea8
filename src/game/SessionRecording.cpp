/*
 * Captures a run of the game as a record and plays such a record again to see that it ends in the
 * same state. On the recording side a boot hook gathers the header, the starting files and a copy
 * of the starting save before SessionTap begins, and FinishRecord closes the record with the final
 * hashes. On the replay side PrepareReplay writes those files into a folder without saves and
 * rebuilds the host options; Replayer then boots a host there and steps it with the recorded
 * input. Callers go Begin, Step until it returns false, Finish. SessionTap and the screen size are
 * process-wide state that both sides share.
 */
#include "game/SessionRecording.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "game/StateController.h"
#include "persistence/GameBinarySaveManager.h"
#include "persistence/KEYS.h"
#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/JsonLimits.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/SessionTap.h"
#include "platform/Time.h"
#include "platform/UIScreen.h"
#include "platform/WallClock.h"
#include "services/BugReport.h"
#include "platform/World.h"
#include "view/input/GestureInput.h"
#include "view/input/InputRouter.h"
#include "view/input/PlayerInputManager.h"
#include "view/ui/UiHolder.h"

namespace Management::SessionRecording {
namespace fs = std::filesystem;
using Engine::Record::InputKind;
using Engine::SessionTap;

namespace {

constexpr const char* kRecordExtension = ".wrec";
// Added to the whole record path, so the copy ends in ".wrec.start.save". Its extension is then
// ".save", and the listing that prunes records does not take it for a record.
constexpr const char* kStartSaveSuffix = ".start.save";

// A file name the game writes itself: letters, digits, '_', '-', '.', not hidden.
bool PlainName(const std::string& n) {
    // A slash is not in the accepted set and a leading dot is refused, so "a/b" and ".." fail
    // while "prefs.json" passes. The empty name fails too, which is what PrepareReplay gets from
    // an entry without a folder.
    if (n.empty() || n.size() > 100 || n[0] == '.') return false;
    for (char c : n)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

std::optional<std::string> ReadIfThere(const std::string& path) {
    std::string err;
    if (!Engine::AtomicFile::Exists(path)) return std::nullopt;
    // A starting file is a save or a settings document: the save's bound holds for all of them.
    return Engine::AtomicFile::Read(path, Engine::JsonLimits::Save().maxBytes, &err);
}

bool IsSaveName(const std::string& n) {
    auto ends = [&n](const std::string& s) {
        // The length test must come first: the subtraction is unsigned and would wrap for a name
        // shorter than the suffix. For "a.save" it gives 6 - 5 = 1, and the text from index 1 is
        // compared.
        return n.size() >= s.size() && n.compare(n.size() - s.size(), s.size(), s) == 0;
    };
    return ends(".save") || ends(".save.bak");
}

// The files the game reads when it starts: every save and its backup, the preferences, and the
// settings without what a replay must not use (the cloud folder, the addresses: the services'
// answers come from the record).
std::vector<Engine::Record::StartFile> StartFiles() {
    std::vector<Engine::Record::StartFile> files;
    std::error_code ec;
    std::vector<std::string> names;
    // With the error code a missing folder gives an empty list instead of an exception. The walk
    // does not go into subfolders, so the save copies kept in the records folder are not picked up
    // as starting files.
    for (const auto& e : fs::directory_iterator(Engine::Paths::DataDir(), ec))
        if (e.is_regular_file(ec) && IsSaveName(e.path().filename().string()))
            names.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting gives the same set of files the same order in each
    // record.
    std::sort(names.begin(), names.end());
    // The "data/" and "config/" prefixes are names inside the record, not real paths.
    // PrepareReplay maps them back: "data/x.save" goes to the top of its folder and
    // "config/prefs.json" to the config folder below it.
    for (const std::string& n : names)
        if (auto bytes = ReadIfThere(Engine::Paths::DataDir() + "/" + n))
            files.push_back({"data/" + n, std::move(*bytes)});
    if (auto prefs = ReadIfThere(Engine::Paths::ConfigDir() + "/prefs.json"))
        files.push_back({"config/prefs.json", std::move(*prefs)});
    if (auto settings = ReadIfThere(Engine::Paths::ConfigDir() + "/settings.json")) {
        nlohmann::json safe = SafeSettings(*settings);
        for (const char* key : {"cloudDir", "internetCheckUrl", "supportUrl"}) safe.erase(key);
        files.push_back({"config/settings.json", safe.dump(2)});
    }
    return files;
}

// PrepareReplay and RunInfoOf read these keys back by name, so a renamed key must change there as
// well; otherwise the replay silently takes a default. The version and recordedAt entries are not
// read by either.
nlohmann::json Header(const GameHost::Options& o, const RunInfo& info) {
    return {{"game", "wardly"},
            {"version", Engine::Application::version()},
            {"seed", o.seed},
            {"seedGiven", o.seedGiven},
            {"offline", o.offline},
            {"noTutorial", o.noTutorial},
            {"answerPopups", o.answerPopups},
            {"manualClock", o.manualClock},
            {"startTicks", o.startTicks},
            {"clockOffsetSeconds", o.clockOffsetSeconds},
            {"synchronousServices", o.synchronousServices},
            {"window", info.window},
            {"autoplay", info.autoplay},
            {"fps", info.fps},
            {"screen", {Engine::UIScreen::Width(), Engine::UIScreen::Height()}},
            {"recordedAt", Engine::WallClock::Format(Engine::WallClock::UtcNowTicks()) + " UTC"}};
}

}  // namespace

std::string HashText(uint64_t hash) {
    // Sixteen digits and the terminator need 17 bytes. The zero padding matters because hashes are
    // compared as text: 255 becomes "00000000000000ff".
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

nlohmann::json SafeSettings(const std::string& settingsText) {
    // Shares the bug report's filter, so a record and a report keep the same settings.
    return Services::BugReport::SafeSettings(settingsText);
}

void RecordFromBoot(GameHost& host, const std::string& given, const RunInfo& info) {
    // The hook runs later, in the boot, so the path and the run info are captured by value. The
    // host is captured by reference and must outlive both the hook and the recording, whose hash
    // callback uses it too.
    host.SetBootHook([&host, given, info] {
        // Asking for a rolling path also prunes older records; a path given by the caller leaves
        // them alone.
        const std::string path = given.empty() ? NewRollingRecordPath(Engine::Paths::DataDir()) : given;
        SessionTap::RecordOptions ro;
        ro.path = path;
        ro.header = Header(host.GetOptions(), info);
        ro.files = StartFiles();
        ro.stateHash = [&host] { return host.StateHash(); };
        // Text that is not a number reads as 0, so "abc", "0" and "-5" keep the default interval,
        // while "600" sets it to 600 frames.
        if (const char* every = std::getenv("WARDLY_RECORD_CHECKPOINT_FRAMES"); every && std::atoi(every) > 0)
            ro.checkpointFrames = std::atoi(every);
        // The save it starts from, beside the record, for a bug report (or "new game").
        const std::string save = Arch::Save::GameBinarySaveManager::GenerateFilePath(
            SaveLoad::KEYS::KEY_MASYER_LOADER);
        std::string err;
        std::error_code ec;
        // A given path may be used twice. When this run starts without a save, the copy left by
        // the earlier run is removed, or it would pass for the start of this one.
        if (auto bytes = ReadIfThere(save))
            Engine::AtomicFile::Write(path + kStartSaveSuffix, *bytes, &err);
        else
            std::filesystem::remove(path + kStartSaveSuffix, ec);
        // A failure is logged and the boot goes on, so the game can be played without a record.
        // The options are moved away here; the messages use the separate path.
        if (!SessionTap::StartRecording(std::move(ro), &err))
            Engine::Log::Error("This session is not recorded: " + err);
        else
            Engine::Log::Info("Recording this session in " + path);
    });
}

void FinishRecord(const GameHost& host, uint64_t poseHash, uint64_t stateHash) {
    // Nothing is open when recording was never asked for or could not start, so callers need not
    // check first.
    if (!SessionTap::Recording()) return;
    // The two hashes are stored as text under the keys that Replayer::Finish looks up and
    // compares.
    SessionTap::StopRecording({{"poseHash", HashText(poseHash)},
                               {"stateHash", HashText(stateHash)},
                               {"gameSeconds", host.Status(0).value("gameSeconds", 0.0)},
                               {"hostFrames", host.Frames()},
                               {"seed", Engine::Random::Seed()}});
}

std::string RecordsFolder(const std::string& dataDir) { return dataDir + "/records"; }

std::string NewRollingRecordPath(const std::string& dataDir) {
    const std::string folder = RecordsFolder(dataDir);
    Engine::Paths::EnsureDir(folder);
    // Pruning happens before the new file exists, so the limits cover the older records and the
    // new session comes on top of them.
    PruneRollingRecords(folder, kRollingSeconds, kRollingBytes);
    int y, mo, d, h, mi, s;
    Engine::WallClock::ToCivil(Engine::WallClock::UtcNowTicks(), y, mo, d, h, mi, s);
    char name[80];
    // The zero padding makes text order equal time order: month 3 is written "03" and sorts before
    // "10", where a bare "3" would sort after it. The process id separates two games started in
    // the same second.
    std::snprintf(name, sizeof name, "/session-%04d%02d%02d-%02d%02d%02d-%d%s", y, mo, d, h, mi, s,
                  static_cast<int>(::getpid()), kRecordExtension);
    return folder + name;
}

namespace {

std::vector<fs::path> RecordsNewestFirst(const std::string& folder) {
    std::vector<fs::path> records;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file(ec) && e.path().extension() == kRecordExtension)
            records.push_back(e.path());
    // The names start with the time they were made.
    std::sort(records.begin(), records.end(), [](const fs::path& a, const fs::path& b) {
        // Greater names first puts the newest record at the front, the order in which pruning
        // counts.
        return a.filename().string() > b.filename().string();
    });
    return records;
}

}  // namespace

void PruneRollingRecords(const std::string& folder, double keepSeconds, uint64_t maxBytes) {
    double covered = 0;
    uint64_t bytes = 0;
    bool dropping = false;
    for (const fs::path& p : RecordsNewestFirst(folder)) {
        std::error_code ec;
        const uint64_t size = fs::file_size(p, ec);
        // The time test looks at the newer records alone, so the one that crosses the limit is
        // kept: with 1800 s to keep and sessions of 1000, 1000 and 500 s, the first two stay and
        // the third goes at 2000. The size test includes the current record: 40 MiB and then 30
        // MiB against 64 drops the second. Once set, the flag stays set, so a small older record
        // is not kept behind a dropped one.
        if (!dropping && (covered >= keepSeconds || bytes + size > maxBytes)) dropping = true;
        if (dropping) {
            fs::remove(p, ec);
            // The save copy goes with its record. Removing a file that is not there is no error.
            fs::remove(p.string() + kStartSaveSuffix, ec);
            continue;
        }
        bytes += size;
        std::string err;
        // A record that cannot be loaded still counts by its size but adds no play time.
        if (auto s = Engine::Record::Load(p.string(), &err)) {
            int64_t micros = 0;
            for (const auto& e : s->ops)
                if (e.op == Engine::Record::Op::Step) micros += e.frameMicros;
            // The microseconds are summed as integers and divided once: 1,500,000 adds 1.5
            // seconds.
            covered += micros / 1e6;
        }
    }
}

std::optional<std::string> LatestRecord(const std::string& dataDir) {
    // Taking the front relies on the list coming newest first.
    auto records = Services::BugReport::Records(dataDir);
    if (records.empty()) return std::nullopt;
    return records.front();
}

RunInfo RunInfoOf(const Engine::Record::Session& session) {
    RunInfo info;
    // A header without one of these keys gives the same defaults as RunInfo itself: no window, no
    // autoplay, 60 frames a second.
    info.window = session.header.value("window", false);
    info.autoplay = session.header.value("autoplay", false);
    info.fps = session.header.value("fps", 60);
    return info;
}

std::optional<GameHost::Options> PrepareReplay(const Engine::Record::Session& session,
                                               const std::string& dataDir, std::string* error) {
    auto fail = [&](const std::string& m) -> std::optional<GameHost::Options> {
        if (error) *error = m;
        return std::nullopt;
    };
    const nlohmann::json& h = session.header;
    // Checked before the disk is touched, so a foreign record leaves no folder behind.
    if (h.value("game", std::string()) != "wardly") return fail("the record is not of this game");
    std::error_code ec;
    if (!Engine::Paths::EnsureDir(dataDir) || !Engine::Paths::EnsureDir(dataDir + "/config"))
        return fail("cannot make the folder " + dataDir);
    // The recorded files would overwrite a save here, and a save the record does not have would
    // change what the game boots from. The test covers save names at the top level; other entries
    // do not stop the replay.
    for (const auto& e : fs::directory_iterator(dataDir, ec))
        if (IsSaveName(e.path().filename().string()))
            return fail(dataDir + " holds a saved game; a replay needs a new or empty folder");
    for (const Engine::Record::StartFile& f : session.files) {
        // Splits at the first slash: "data/a.save" gives "data" and "a.save". Without a slash the
        // name is empty and is refused below; "config/a/b" leaves "a/b", refused for its slash.
        const size_t slash = f.name.find('/');
        const std::string folder = f.name.substr(0, slash);
        const std::string name = slash == std::string::npos ? "" : f.name.substr(slash + 1);
        if ((folder != "data" && folder != "config") || !PlainName(name))
            return fail("the record holds a file of an unexpected name: " + f.name);
        const std::string target = dataDir + (folder == "config" ? "/config/" : "/") + name;
        std::string err;
        // Files already written stay in the folder when a later one fails.
        if (!Engine::AtomicFile::Write(target, f.bytes, &err)) return fail(err);
    }
    GameHost::Options o;
    o.dataDir = dataDir;
    // A missing key or a value of another type gives 0 instead of throwing; flag does the same
    // with false.
    auto num = [&h](const char* key) -> int64_t {
        auto it = h.find(key);
        return it != h.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
    };
    auto flag = [&h](const char* key) {
        auto it = h.find(key);
        return it != h.end() && it->is_boolean() && it->get<bool>();
    };
    // The seed uses the full unsigned 64-bit range, so it does not go through num, whose signed
    // result cannot hold the upper half. A missing or negative seed leaves the option's default.
    if (auto it = h.find("seed"); it != h.end() && it->is_number_unsigned()) o.seed = it->get<uint64_t>();
    o.seedGiven = flag("seedGiven");
    o.offline = flag("offline");
    o.noTutorial = flag("noTutorial");
    o.answerPopups = flag("answerPopups");
    o.manualClock = flag("manualClock");
    o.startTicks = num("startTicks");
    o.clockOffsetSeconds = num("clockOffsetSeconds");
    o.synchronousServices = flag("synchronousServices");
    // The size is not part of the options; it is set at once, which in Begin is before the host is
    // built and booted. It must be exactly two integers, or the current size stays.
    if (auto it = h.find("screen"); it != h.end() && it->is_array() && it->size() == 2 &&
                                    (*it)[0].is_number_integer() && (*it)[1].is_number_integer())
        Engine::UIScreen::SetSize((*it)[0].get<int>(), (*it)[1].get<int>());
    return o;
}

void ApplyInput(const Engine::Record::InputEvent& e) {
    InputRouter& in = InputRouter::Main();
    const Engine::Vector2 at{e.x, e.y};
    switch (e.kind) {
        case InputKind::PointerDown: in.PointerDown(e.id, at); break;
        case InputKind::PointerMove: in.PointerMove(e.id, at); break;
        case InputKind::PointerUp: in.PointerUp(e.id, at); break;
        case InputKind::Wheel: in.Wheel(at, e.value); break;
        // The numeric value serves as a flag here and for Focus: anything but 0 means true.
        case InputKind::BackKey: in.BackKey(e.value != 0); break;
        case InputKind::Text: in.TextInput(e.text); break;
        case InputKind::Backspace: in.Backspace(); break;
        case InputKind::Submit: in.Submit(); break;
        case InputKind::FocusLost: in.FocusLost(); break;
        case InputKind::BeginFrame: GestureInput::Main().BeginFrame(); break;
        case InputKind::Reset: GestureInput::Main().Reset(); break;
        // The event's fields are reused: the id holds the width and the value the height, so id
        // 1280 with value 720 sets 1280 by 720.
        case InputKind::ScreenSize: Engine::UIScreen::SetSize(e.id, static_cast<int>(e.value)); break;
        case InputKind::Focus: Engine::Application::SetFocus(e.value != 0); break;
        case InputKind::Quit: Engine::Application::Quit(); break;
        case InputKind::CameraTo: {
            // Looked up for each event, as a scene load can replace the controller. In a scene
            // without one, or without an input manager, the event does nothing.
            auto* sc = Engine::World::Get().FindObjectOfType<Arch::Core::StateController>(true);
            if (auto* pim = sc ? sc->PlayerInputManager() : nullptr) {
                SessionTap::GameScope scope;
                pim->UpdateCameraPositionImmediately({e.x, e.y, e.z});
            }
            break;
        }
    }
}

std::vector<TapMark> TapMarks(const Engine::Record::Session& session) {
    std::vector<TapMark> marks;
    int64_t frame = 0;
    for (const auto& e : session.ops) {
        // The count is of steps already passed: a press before the first step is marked with frame
        // 0, one after two steps with frame 2.
        if (e.op == Engine::Record::Op::Step) ++frame;
        if (e.op == Engine::Record::Op::Input && e.input.kind == InputKind::PointerDown)
            marks.push_back({frame, e.input.x, e.input.y});
    }
    return marks;
}

Replayer::Replayer(std::shared_ptr<const Engine::Record::Session> s, std::string dir,
                   std::optional<int64_t> u, std::string assets)
    : session(std::move(s)), dataDir(std::move(dir)), until(u), assetsDir(std::move(assets)) {}

Replayer::~Replayer() {
    // A replay that began but was not finished still has to shut its host down and put the
    // process-wide settings back. After a failed Begin there is no host and nothing to undo.
    if (host && !finished) Finish(0);
}

int64_t Replayer::Frames() const { return host ? host->Frames() : 0; }

bool Replayer::Begin(std::string* error) {
    auto options = PrepareReplay(*session, dataDir, error);
    if (!options) return false;
    if (!assetsDir.empty()) options->assetsDir = assetsDir;
    const RunInfo info = RunInfoOf(*session);
    // The order matters: the hash callback reads the host, so the host is built first, and the
    // replay starts before Boot so that the boot itself already runs against the record.
    host = std::make_unique<GameHost>(*options);
    SessionTap::StartReplay(session, [this] { return host->StateHash(); });
    // The window's own setting of the game, as it had it.
    UI::UiHolder::SetOfferQuitOnBack(info.window);
    if (!host->Boot()) {
        // The reason is read while the host still exists, and the replay stops before the host
        // goes, since its callback points at it.
        if (error) *error = host->BootError();
        SessionTap::StopReplay();
        host.reset();
        return false;
    }
    // The window reads the real clock from its first frame on.
    Engine::Time::UseRealClock(info.window);
    // Feeds each frame's recorded input through ApplyInput before the frame runs.
    host->SetBeforeFrame([] { SessionTap::BeginReplayFrame(ApplyInput); });
    const int64_t frames = SessionTap::ReplayFrames();
    // A limit past the end is cut to the record: 500 asked of 300 frames gives 300, 100 gives 100.
    last = until ? std::min<int64_t>(*until, frames) : frames;
    return true;
}

bool Replayer::Step() {
    if (!host || finished || host->Frames() >= last || SessionTap::Diverged()) return false;
    host->Step(SessionTap::NextFrameMicros());
    // Already false on the step that reaches the last frame: with three frames the third call
    // plays its frame and returns false, so a plain while loop plays all three.
    return host->Frames() < last && !SessionTap::Diverged();
}

Replayer::Outcome Replayer::Finish(double wallSeconds) {
    Outcome out;
    // A second call, or one without a successful Begin, reports failure and leaves the shared
    // state alone.
    if (!host || finished) {
        out.exitCode = 1;
        out.message = "the replay never started";
        return out;
    }
    // Set before the teardown so the destructor does not run it again.
    finished = true;
    const int64_t frames = SessionTap::ReplayFrames();
    // Measured against the whole record, not against the limit, so a replay stopped early does not
    // count as ended.
    const bool reachedEnd = host->Frames() == frames && !SessionTap::Diverged();
    // Taken before Shutdown, so they describe the game as the last frame left it.
    const uint64_t poseHash = host->PoseHash(), stateHash = host->StateHash();
    // Short of the record's end, or past a record that has none, the quit is not in it.
    if (!reachedEnd || !session->end) SessionTap::LeaveRecord();
    host->Shutdown();
    Engine::Time::UseRealClock(false);
    UI::UiHolder::SetOfferQuitOnBack(false);
    out.status = host->Status(wallSeconds);
    out.frames = host->Frames();
    // Read after Shutdown, so a divergence during a recorded quit counts, and before StopReplay
    // ends the replay it belongs to.
    const auto diverged = SessionTap::Diverged();
    SessionTap::StopReplay();
    char line[400];
    // The cases go from the strongest finding down: a divergence fails, even in a replay with a
    // limit; an early stop without one keeps code 0; a record without an end fails; and the hashes
    // are compared when the end was reached.
    if (diverged) {
        out.exitCode = 1;
        out.message = "the game left the record at frame " + std::to_string(diverged->frame) +
                      ": " + diverged->what;
    } else if (!reachedEnd) {
        std::snprintf(line, sizeof line, "stopped at frame %lld of %lld as asked, the same as recorded",
                      static_cast<long long>(out.frames), static_cast<long long>(frames));
        out.message = line;
    } else if (!session->end) {
        out.exitCode = 1;
        out.message = "the record is cut short after frame " + std::to_string(frames) +
                      ": it has no end (the game did not quit normally, or the file was cut); "
                      "played the same up to there";
    } else {
        // An end without these keys gives empty texts, which cannot equal sixteen digits, so it is
        // reported as a mismatch.
        const std::string poses = session->end->value("poseHash", std::string());
        const std::string state = session->end->value("stateHash", std::string());
        if (poses != HashText(poseHash) || state != HashText(stateHash)) {
            out.exitCode = 1;
            std::snprintf(line, sizeof line,
                          "the game left the record at its end (frame %lld): poses %s and state %s "
                          "where the record has %s and %s",
                          static_cast<long long>(frames), HashText(poseHash).c_str(),
                          HashText(stateHash).c_str(), poses.c_str(), state.c_str());
            out.message = line;
        } else {
            std::snprintf(line, sizeof line,
                          "%lld frames played as recorded; final poses %s and state %s match",
                          static_cast<long long>(frames), poses.c_str(), state.c_str());
            out.message = line;
        }
    }
    return out;
}

}  // namespace Management::SessionRecording
