#include "platform/PlayGames.h"

#include "platform/JsonLimits.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/SessionTap.h"
#include "platform/Settings.h"

namespace Engine {
namespace {

std::string MetaPath(const std::string& path) { return path + ".meta"; }

// A thousand years of play.
constexpr uint64_t kLongestPlayedTimeMillis = 1000ULL * 366 * 24 * 3600 * 1000;

// One background thread runs the file work in order.
class Worker {
public:
    void Post(std::function<void()> job) {
        if (sync_) {
            job();
            return;
        }
        std::unique_lock lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
        jobs_.push_back(std::move(job));
        cv_.notify_all();
    }
    bool DrainUntil(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        return idle_.wait_until(lock, deadline, [this] { return jobs_.empty() && !busy_; });
    }
    void SetSync(bool s) { sync_ = s; }
    bool Synchronous() const { return sync_; }

private:
    void Loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty() && stop_) return;
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            lock.unlock();
            job();
            lock.lock();
            busy_ = false;
            if (jobs_.empty()) idle_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable cv_, idle_;
    std::deque<std::function<void()>> jobs_;
    std::thread thread_;
    bool stop_ = false, busy_ = false, sync_ = false;
};

// Never destroyed: a job stuck in a stalled synced folder must not hold up the exit, and the
// thread keeps running on memory that stays valid until the process is gone.
Worker& TheWorker() {
    static Worker* w = new Worker();
    return *w;
}

// The cloud copy's writes, on a thread of their own (a real service keeps committing in the
// background and tells the caller nothing unless asked). Commits of one saved game reach the
// folder in the order they were made; one still waiting its turn is replaced by a newer commit of
// the same game, since only the newest copy matters. Until a commit is on disk, opening and
// reading its game answer from it, as the service's own cache would, so nothing waits for the
// folder and nothing older than the last commit is ever seen. The thread only ever sees paths
// and bytes.
class CommitWriter {
public:
    struct Commit {
        std::string folder;
        std::string path;
        std::string bytes;
        std::string meta;
        int64_t playedTimeMillis = 0;
        std::string description;
        // Every caller whose bytes this write carries (several when commits were folded into one).
        std::vector<std::function<void(PlayGames::Status)>> done;
    };

    void Post(Commit commit) {
        std::unique_lock lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
        for (Queued& q : queue_) {
            if (q.commit.path != commit.path) continue;
            q.commit.folder = std::move(commit.folder);
            q.commit.bytes = std::move(commit.bytes);
            q.commit.meta = std::move(commit.meta);
            q.commit.playedTimeMillis = commit.playedTimeMillis;
            q.commit.description = std::move(commit.description);
            for (auto& cb : commit.done) q.commit.done.push_back(std::move(cb));
            return;
        }
        queue_.push_back(Queued{std::move(commit)});
        cv_.notify_all();
    }

    // Until no commit of `path` is queued or being written.
    void WaitFor(const std::string& path) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return !Pending(path); });
    }

    struct Copy {
        std::string bytes;
        int64_t playedTimeMillis = 0;
        std::string description;
    };
    // The newest commit of `path` that is not on disk yet, if any.
    std::optional<Copy> Unwritten(const std::string& path) {
        std::unique_lock lock(mutex_);
        const Commit* newest = busy_ && writing_->path == path ? writing_ : nullptr;
        for (const Queued& q : queue_)
            if (q.commit.path == path) newest = &q.commit;
        if (!newest) return std::nullopt;
        return Copy{newest->bytes, newest->playedTimeMillis, newest->description};
    }

    bool DrainUntil(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        return done_.wait_until(lock, deadline, [this] { return queue_.empty() && !busy_; });
    }

private:
    struct Queued {
        Commit commit;
    };

    bool Pending(const std::string& path) const {
        if (busy_ && writing_->path == path) return true;
        for (const Queued& q : queue_)
            if (q.commit.path == path) return true;
        return false;
    }

    static void Write(Commit& c) {
        std::string err;
        PlayGames::Status st = PlayGames::Status::Success;
        if (!Paths::EnsureDir(c.folder)) {
            st = PlayGames::Status::InternalError;
            err = "cannot create the folder " + c.folder;
        } else if (!AtomicFile::Write(c.path, c.bytes, &err) ||
                   !AtomicFile::Write(MetaPath(c.path), c.meta, &err)) {
            st = PlayGames::Status::InternalError;
        }
        if (st != PlayGames::Status::Success)
            MainThread::Post([err] { Log::Error("Cloud save could not be written: " + err); });
        for (auto& cb : c.done)
            if (cb) MainThread::Post([st, cb = std::move(cb)] { cb(st); });
    }

    void Loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            cv_.wait(lock, [this] { return !queue_.empty(); });
            Queued q = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            writing_ = &q.commit;  // read by Unwritten while it is written, never changed
            lock.unlock();
            Write(q.commit);
            lock.lock();
            busy_ = false;
            writing_ = nullptr;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable cv_, done_;
    std::deque<Queued> queue_;
    std::thread thread_;
    bool busy_ = false;
    const Commit* writing_ = nullptr;
};

CommitWriter& TheWriter() {
    static CommitWriter* w = new CommitWriter();
    return *w;
}

struct Session {
    bool authenticated = false;
    std::string userName;
};

Session& TheSession() {
    static Session s;
    return s;
}

std::string DefaultUserName() {
    const char* u = std::getenv("USER");
    return u && *u ? u : "Player";
}

struct Profile {
    bool exists = false;
    bool signedIn = false;
    std::string player;
};

Profile ReadProfile() {
    Profile p;
    std::string err;
    auto text = AtomicFile::Read(PlayGames::ProfilePath(), JsonLimits::Save().maxBytes, &err);
    if (!text) return p;
    auto doc = ParseJson(*text, JsonLimits::Save(), &err);
    if (!doc || !doc->is_object()) {
        Log::Error("Play Games profile is damaged; sign in again");
        return p;
    }
    p.exists = true;
    auto signedIn = doc->find("signedIn");
    p.signedIn = signedIn != doc->end() && signedIn->is_boolean() && signedIn->get<bool>();
    auto player = doc->find("player");
    p.player = player != doc->end() && player->is_string() ? player->get<std::string>()
                                                           : DefaultUserName();
    return p;
}

bool WriteProfile(const Profile& p, std::string* err) {
    Paths::EnsureDir(Paths::DataDir() + "/playgames");
    nlohmann::json doc{{"player", p.player}, {"signedIn", p.signedIn}};
    return AtomicFile::Write(PlayGames::ProfilePath(), doc.dump(2), err);
}

std::string SavedGamePath(const std::string& folder, const std::string& name) {
    // Names are ours ("KEY_MASYER_LOADER"), but keep them to a safe file name anyway.
    std::string safe;
    for (char c : name) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '_') ? c : '_';
    return folder + "/" + safe + ".cloudsave";
}

// The answers as a session record keeps them.
using Record::Payload;
using Record::Service;

std::string SavedGameAnswer(PlayGames::Status st, const PlayGames::SavedGame& g) {
    // Texts the way a replay reads them back (a big one may stand for an earlier one).
    Payload p;
    p.Int(static_cast<int>(st));
    SessionTap::PutText(p, g.name);
    SessionTap::PutText(p, g.path);
    p.Int(g.playedTimeMillis);
    SessionTap::PutText(p, g.description);
    p.Bool(g.exists);
    return p.Bytes();
}

bool ReadStatus(Payload& p, PlayGames::Status& st) {
    int64_t v = 0;
    if (!p.GetInt(v) || v < 0 || v > static_cast<int>(PlayGames::Status::NotFound)) return false;
    st = static_cast<PlayGames::Status>(v);
    return true;
}

bool ReadSavedGameAnswer(const std::string& payload, PlayGames::Status& st, PlayGames::SavedGame& g) {
    Payload p(payload);
    std::optional<std::string> name, path, description;
    int64_t played = 0;
    if (!ReadStatus(p, st) || !SessionTap::GetText(p, name) || !SessionTap::GetText(p, path) ||
        !p.GetInt(played) || !SessionTap::GetText(p, description) || !p.GetBool(g.exists))
        return false;
    g.name = name.value_or("");
    g.path = path.value_or("");
    g.description = description.value_or("");
    g.playedTimeMillis = played;
    return true;
}

void Unreadable(Service s) {
    Log::Error(std::string("The record's answer of ") + Record::ServiceName(s) + " is unreadable");
}

}  // namespace

std::string PlayGames::ProfilePath() { return Paths::DataDir() + "/playgames/profile.json"; }

void PlayGames::Activate() {}

void PlayGames::SetSynchronous(bool sync) { TheWorker().SetSync(sync); }
bool PlayGames::Drain(double maxSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<
        std::chrono::steady_clock::duration>(std::chrono::duration<double>(maxSeconds));
    // Reads wait for the commits of their game, so the worker is drained first.
    return TheWorker().DrainUntil(deadline) && TheWriter().DrainUntil(deadline);
}
void PlayGames::ResetSession() { TheSession() = Session{}; }

bool PlayGames::IsAuthenticated() { return TheSession().authenticated; }
std::string PlayGames::UserName() { return TheSession().userName; }

void PlayGames::Authenticate(bool silent, std::function<void(bool, std::string)> done) {
    const uint32_t call = SessionTap::NewCall(Service::SignIn);
    if (SessionTap::Replaying()) {
        SessionTap::Expect(Service::SignIn, call, [done](const std::string& payload) {
            Payload p(payload);
            bool ok = false;
            std::optional<std::string> message, player;
            if (!p.GetBool(ok) || !SessionTap::GetText(p, message) || !SessionTap::GetText(p, player))
                Unreadable(Service::SignIn);
            if (ok) TheSession() = Session{true, player.value_or("")};
            done(ok, message.value_or(""));
        });
        return;
    }
    const bool available = Settings::PlayGamesAvailable();
    TheWorker().Post([silent, available, done, call] {
        bool ok = false;
        std::string message, player;
        if (!available) {
            message = "Play Games is not available (offline)";
        } else {
            Profile p = ReadProfile();
            if (silent && !(p.exists && p.signedIn)) {
                message = "Silent sign-in needs an interactive sign-in first";
            } else {
                if (!p.exists) p.player = DefaultUserName();
                p.exists = p.signedIn = true;
                std::string err;
                ok = silent || WriteProfile(p, &err);
                if (!ok) message = "Could not store the player profile: " + err;
                player = p.player;
            }
        }
        MainThread::Post([ok, message, player, done, call] {
            if (SessionTap::Recording()) {
                Payload p;
                p.Bool(ok);
                SessionTap::PutText(p, message);
                SessionTap::PutText(p, player);
                SessionTap::Answered(Service::SignIn, call, p.Bytes());
            }
            if (ok) TheSession() = Session{true, player};
            done(ok, message);
        });
    });
}

bool PlayGames::SignOut(std::string* error) {
    std::string err;
    const std::string answer = SessionTap::AnswerNow(Service::SignOut, [&err] {
        Profile p = ReadProfile();
        bool ok = true;
        if (p.exists) {
            p.signedIn = false;
            ok = WriteProfile(p, &err);
        }
        Payload a;
        a.Bool(ok).Text(err);
        return a.Bytes();
    });
    TheSession() = Session{};
    Payload a(answer);
    bool ok = false;
    std::optional<std::string> why;
    std::optional<uint64_t> ref;
    if (!a.GetBool(ok) || !a.GetText(why, ref)) Unreadable(Service::SignOut);
    if (!ok && error) *error = why.value_or("");
    return ok;
}

void PlayGames::OpenSavedGame(const std::string& name, std::function<void(Status, SavedGame)> done) {
    const uint32_t call = SessionTap::NewCall(Service::OpenSavedGame);
    if (SessionTap::Replaying()) {
        SessionTap::Expect(Service::OpenSavedGame, call, [done](const std::string& payload) {
            Status st = Status::InternalError;
            SavedGame g;
            if (!ReadSavedGameAnswer(payload, st, g)) Unreadable(Service::OpenSavedGame);
            done(st, g);
        });
        return;
    }
    if (SessionTap::Recording())
        done = [done, call](Status st, SavedGame g) {
            SessionTap::Answered(Service::OpenSavedGame, call, SavedGameAnswer(st, g));
            done(st, std::move(g));
        };
    if (!IsAuthenticated()) {
        MainThread::Post([done] { done(Status::AuthenticationError, SavedGame{}); });
        return;
    }
    const std::string folder = Settings::CloudDir();
    TheWorker().Post([folder, name, done] {
        SavedGame g;
        g.name = name;
        g.path = SavedGamePath(folder, name);
        std::string err;
        // What the game opens is what it last committed, never an older copy.
        if (auto unwritten = TheWriter().Unwritten(g.path)) {
            g.playedTimeMillis = unwritten->playedTimeMillis;
            g.description = std::move(unwritten->description);
            g.exists = true;
        } else if (auto meta = AtomicFile::Read(MetaPath(g.path), JsonLimits::Save().maxBytes, &err)) {
            auto doc = ParseJson(*meta, JsonLimits::Save(), &err);
            if (doc && doc->is_object()) {
                // A synced folder may hold anything: take only values of the right kind.
                auto played = doc->find("playedTimeMillis");
                // The parser keeps every whole number from 0 up as unsigned. Far beyond any
                // real played time is refused too, so adding to it cannot overflow.
                if (played != doc->end() && played->is_number_unsigned() &&
                    played->get<uint64_t>() <= kLongestPlayedTimeMillis)
                    g.playedTimeMillis = static_cast<int64_t>(played->get<uint64_t>());
                auto description = doc->find("description");
                if (description != doc->end() && description->is_string())
                    g.description = description->get<std::string>();
            }
        }
        g.exists = g.exists || AtomicFile::Exists(g.path);
        Status st = Paths::EnsureDir(folder) ? Status::Success : Status::InternalError;
        MainThread::Post([st, g, done] { done(st, g); });
    });
}

void PlayGames::ReadSavedGame(const SavedGame& game,
                              std::function<void(Status, std::optional<std::string>)> done) {
    const uint32_t call = SessionTap::NewCall(Service::ReadSavedGame);
    if (SessionTap::Replaying()) {
        SessionTap::Expect(Service::ReadSavedGame, call, [done](const std::string& payload) {
            Payload p(payload);
            Status st = Status::InternalError;
            std::optional<std::string> bytes;
            if (!ReadStatus(p, st) || !SessionTap::GetText(p, bytes)) Unreadable(Service::ReadSavedGame);
            done(st, std::move(bytes));
        });
        return;
    }
    if (SessionTap::Recording())
        done = [done, call](Status st, std::optional<std::string> bytes) {
            Payload p;
            p.Int(static_cast<int>(st));
            if (bytes)
                SessionTap::PutText(p, *bytes);
            else
                p.None();
            SessionTap::Answered(Service::ReadSavedGame, call, p.Bytes());
            done(st, std::move(bytes));
        };
    TheWorker().Post([game, done] {
        std::string err;
        std::optional<std::string> bytes;
        Status st = Status::Success;
        if (game.path.empty()) {
            st = Status::BadInputError;
        } else if (auto unwritten = TheWriter().Unwritten(game.path)) {
            bytes = std::move(unwritten->bytes);
        } else if (AtomicFile::Exists(game.path)) {
            bytes = AtomicFile::Read(game.path, JsonLimits::Save().maxBytes, &err);
            if (!bytes) st = Status::InternalError;
        }
        MainThread::Post([st, bytes, done] { done(st, bytes); });
    });
}

void PlayGames::CommitSavedGame(const SavedGame& game, std::string bytes, int64_t playedTimeMillis,
                                std::string description, std::function<void(Status)> done) {
    // What the game commits may come back in a later read: a record names it instead of
    // keeping it twice.
    SessionTap::NoteText(bytes);
    const uint32_t call = SessionTap::NewCall(Service::CommitSavedGame);
    if (SessionTap::Replaying()) {
        if (done)
            SessionTap::Expect(Service::CommitSavedGame, call, [done](const std::string& payload) {
                Payload p(payload);
                Status st = Status::InternalError;
                if (!ReadStatus(p, st)) Unreadable(Service::CommitSavedGame);
                done(st);
            });
        return;
    }
    if (done && SessionTap::Recording())
        done = [done, call](Status st) {
            Payload p;
            p.Int(static_cast<int>(st));
            SessionTap::Answered(Service::CommitSavedGame, call, p.Bytes());
            done(st);
        };
    CommitWriter::Commit commit;
    commit.folder = Settings::CloudDir();
    commit.path = game.path;
    commit.bytes = std::move(bytes);
    commit.meta =
        nlohmann::json{{"playedTimeMillis", playedTimeMillis}, {"description", description}}.dump(2);
    commit.playedTimeMillis = playedTimeMillis;
    commit.description = std::move(description);
    const bool answerInOrder = done && TheWorker().Synchronous();
    commit.done.push_back(std::move(done));
    TheWriter().Post(std::move(commit));
    // Run inline, every answer is queued by the time its call returns; a commit that wants one
    // keeps to that, while one without an answer is left to finish in the background.
    if (answerInOrder) TheWriter().WaitFor(game.path);
}

}  // namespace Engine
