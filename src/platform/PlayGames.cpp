#include "platform/PlayGames.h"

#include "platform/JsonLimits.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace Engine {
namespace {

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
    bool Drain(double maxSeconds) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                              [this] { return jobs_.empty() && !busy_; });
    }
    void SetSync(bool s) { sync_ = s; }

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
    auto text = AtomicFile::Read(PlayGames::ProfilePath(), &err);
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

std::string SavedGamePath(const std::string& name) {
    // Names are ours ("KEY_MASYER_LOADER"), but keep them to a safe file name anyway.
    std::string safe;
    for (char c : name) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '_') ? c : '_';
    return Settings::CloudDir() + "/" + safe + ".cloudsave";
}

std::string MetaPath(const std::string& path) { return path + ".meta"; }

}  // namespace

std::string PlayGames::ProfilePath() { return Paths::DataDir() + "/playgames/profile.json"; }

void PlayGames::Activate() {}

void PlayGames::SetSynchronous(bool sync) { TheWorker().SetSync(sync); }
bool PlayGames::Drain(double maxSeconds) { return TheWorker().Drain(maxSeconds); }
void PlayGames::ResetSession() { TheSession() = Session{}; }

bool PlayGames::IsAuthenticated() { return TheSession().authenticated; }
std::string PlayGames::UserName() { return TheSession().userName; }

void PlayGames::Authenticate(bool silent, std::function<void(bool, std::string)> done) {
    const bool available = Settings::PlayGamesAvailable();
    TheWorker().Post([silent, available, done] {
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
        MainThread::Post([ok, message, player, done] {
            if (ok) TheSession() = Session{true, player};
            done(ok, message);
        });
    });
}

bool PlayGames::SignOut(std::string* error) {
    Profile p = ReadProfile();
    TheSession() = Session{};
    if (!p.exists) return true;
    p.signedIn = false;
    return WriteProfile(p, error);
}

void PlayGames::OpenSavedGame(const std::string& name, std::function<void(Status, SavedGame)> done) {
    if (!IsAuthenticated()) {
        MainThread::Post([done] { done(Status::AuthenticationError, SavedGame{}); });
        return;
    }
    TheWorker().Post([name, done] {
        SavedGame g;
        g.name = name;
        g.path = SavedGamePath(name);
        std::string err;
        if (auto meta = AtomicFile::Read(MetaPath(g.path), &err)) {
            auto doc = ParseJson(*meta, JsonLimits::Save(), &err);
            if (doc && doc->is_object()) {
                // A synced folder may hold anything: take only values of the right kind.
                auto played = doc->find("playedTimeMillis");
                if (played != doc->end() && played->is_number_integer() &&
                    !played->is_number_unsigned())
                    g.playedTimeMillis = played->get<int64_t>();
                auto description = doc->find("description");
                if (description != doc->end() && description->is_string())
                    g.description = description->get<std::string>();
            }
        }
        g.exists = AtomicFile::Exists(g.path);
        Status st = Paths::EnsureDir(Settings::CloudDir()) ? Status::Success : Status::InternalError;
        MainThread::Post([st, g, done] { done(st, g); });
    });
}

void PlayGames::ReadSavedGame(const SavedGame& game,
                              std::function<void(Status, std::optional<std::string>)> done) {
    TheWorker().Post([game, done] {
        std::string err;
        std::optional<std::string> bytes;
        Status st = Status::Success;
        if (game.path.empty()) {
            st = Status::BadInputError;
        } else if (AtomicFile::Exists(game.path)) {
            bytes = AtomicFile::Read(game.path, &err);
            if (!bytes) st = Status::InternalError;
        }
        MainThread::Post([st, bytes, done] { done(st, bytes); });
    });
}

void PlayGames::CommitSavedGame(const SavedGame& game, std::string bytes, int64_t playedTimeMillis,
                                std::string description, std::function<void(Status)> done) {
    TheWorker().Post([game, bytes = std::move(bytes), playedTimeMillis,
                      description = std::move(description), done] {
        std::string err;
        Status st = Status::Success;
        nlohmann::json meta{{"playedTimeMillis", playedTimeMillis}, {"description", description}};
        if (!Paths::EnsureDir(Settings::CloudDir()) || !AtomicFile::Write(game.path, bytes, &err) ||
            !AtomicFile::Write(MetaPath(game.path), meta.dump(2), &err)) {
            st = Status::InternalError;
            MainThread::Post([err] { Log::Error("Cloud save could not be written: " + err); });
        }
        if (done) MainThread::Post([st, done] { done(st); });
    });
}

}  // namespace Engine
