// The cloud copy is written by a background writer: commits land in order, a newer commit of a
// game folds into one still waiting, reads and the drain at quit wait for what was committed,
// and a failed write is still reported.
#include <gtest/gtest.h>

#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/JsonLimits.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/PlayGames.h"
#include "platform/Settings.h"

namespace {

using Engine::AtomicFile;
using Engine::MainThread;
using Engine::PlayGames;

// Holds the writer inside its first file write until the test lets it go.
class WriterGate {
public:
    WriterGate() {
        AtomicFile::SetFaultHook([this](AtomicFile::Step step) {
            if (step != AtomicFile::Step::TempCreated) return AtomicFile::FaultAction::Continue;
            std::unique_lock lock(mutex_);
            ++writes_;
            if (!entered_) {
                entered_ = true;
                cv_.notify_all();
                cv_.wait(lock, [this] { return open_; });
            }
            return AtomicFile::FaultAction::Continue;
        });
    }
    ~WriterGate() {
        Open();
        PlayGames::Drain(30);
        AtomicFile::SetFaultHook({});
    }
    void WaitUntilHeld() {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [this] { return entered_; });
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        cv_.notify_all();
    }
    int Writes() {
        std::lock_guard lock(mutex_);
        return writes_;
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool entered_ = false, open_ = false;
    int writes_ = 0;
};

class CloudCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/wardly-cloud-XXXXXX";
        dir = ::mkdtemp(tmpl);
        Engine::Paths::SetDataDir(dir);
        Engine::Settings::SetCloudDir(dir + "/cloud");
        Engine::Settings::SetPlayGamesAvailable(true);
        PlayGames::SetSynchronous(true);
        PlayGames::ResetSession();
        MainThread::Clear();
        bool ok = false;
        PlayGames::Authenticate(false, [&](bool signedIn, std::string) { ok = signedIn; });
        MainThread::Drain();
        ASSERT_TRUE(ok);
    }
    void TearDown() override {
        ASSERT_TRUE(PlayGames::Drain(30));
        MainThread::Clear();
        PlayGames::ResetSession();
        PlayGames::SetSynchronous(false);
        Engine::Settings::SetCloudDir("");
        std::filesystem::remove_all(dir);
    }

    PlayGames::SavedGame Open(const std::string& name) {
        PlayGames::SavedGame opened;
        PlayGames::OpenSavedGame(name, [&](PlayGames::Status st, PlayGames::SavedGame g) {
            EXPECT_EQ(st, PlayGames::Status::Success);
            opened = g;
        });
        MainThread::Drain();
        return opened;
    }
    std::optional<std::string> Read(const PlayGames::SavedGame& game) {
        std::optional<std::string> bytes;
        PlayGames::ReadSavedGame(game, [&](PlayGames::Status, std::optional<std::string> b) {
            bytes = std::move(b);
        });
        MainThread::Drain();
        return bytes;
    }
    std::string OnDisk(const PlayGames::SavedGame& game) {
        auto text = AtomicFile::Read(game.path, Engine::JsonLimits::Save().maxBytes, nullptr);
        return text ? *text : "";
    }
    static std::function<void(PlayGames::Status)> Note(std::vector<std::string>& answers,
                                                       std::string what) {
        return [&answers, what](PlayGames::Status st) {
            answers.push_back(what + (st == PlayGames::Status::Success ? " ok" : " failed"));
        };
    }

    std::string dir;
};

TEST_F(CloudCommitTest, CommitsLandInOrderAndAWaitingOneGivesWayToTheNewerCommitOfItsGame) {
    const PlayGames::SavedGame x = Open("X");
    const PlayGames::SavedGame y = Open("Y");
    std::vector<std::string> answers;
    {
        WriterGate gate;
        PlayGames::SetSynchronous(false);  // no caller waits for an answer here
        PlayGames::CommitSavedGame(x, "x1", 1000, "first", Note(answers, "x1"));
        gate.WaitUntilHeld();
        PlayGames::CommitSavedGame(x, "x2", 2000, "second", Note(answers, "x2"));
        PlayGames::CommitSavedGame(y, "y1", 5000, "other game", Note(answers, "y1"));
        PlayGames::CommitSavedGame(x, "x3", 3000, "third", Note(answers, "x3"));
        EXPECT_EQ(OnDisk(x), "");  // nothing has been written yet
        gate.Open();
        ASSERT_TRUE(PlayGames::Drain(30));  // what the quit waits for
        // x1, then x2 and x3 as one write, then y1: three commits of two files each.
        EXPECT_EQ(gate.Writes(), 6);
    }
    PlayGames::SetSynchronous(true);
    EXPECT_EQ(OnDisk(x), "x3");
    EXPECT_EQ(OnDisk(y), "y1");
    MainThread::Drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"x1 ok", "x2 ok", "x3 ok", "y1 ok"}));

    const PlayGames::SavedGame reopened = Open("X");
    EXPECT_TRUE(reopened.exists);
    EXPECT_EQ(reopened.playedTimeMillis, 3000);
    EXPECT_EQ(reopened.description, "third");
}

// The metadata file sits in a folder the player may sync from anywhere: only a sensible played
// time is taken from it.
TEST_F(CloudCommitTest, OpenTakesThePlayedTimeOnlyWhenItIsAWholeNumberOfSensibleSize) {
    const std::vector<std::pair<std::string, int64_t>> cases = {
        {R"({"playedTimeMillis": 120000, "description": "d"})", 120000},
        {R"({"playedTimeMillis": 0})", 0},
        {R"({"playedTimeMillis": -60000})", 0},
        {R"({"playedTimeMillis": 1.5})", 0},
        {R"({"playedTimeMillis": "120000"})", 0},
        {R"({"playedTimeMillis": 9223372036854775807})", 0},
        {R"({"playedTimeMillis": 18446744073709551615})", 0},
        {R"([120000])", 0},
        {"not json", 0},
    };
    const std::string path = Open("M").path;
    std::filesystem::create_directories(dir + "/cloud");
    for (const auto& [meta, played] : cases) {
        SCOPED_TRACE(meta);
        std::ofstream(path + ".meta", std::ios::trunc) << meta;
        EXPECT_EQ(Open("M").playedTimeMillis, played);
    }
}

TEST_F(CloudCommitTest, AReadOrOpenRightAfterACommitSeesItWithoutWaitingForTheFolder) {
    for (const bool inline_ : {true, false}) {
        SCOPED_TRACE(inline_ ? "worker inline" : "worker in the background");
        const PlayGames::SavedGame game = Open("Z");
        PlayGames::CommitSavedGame(game, "old", 100, "old", nullptr);
        ASSERT_TRUE(PlayGames::Drain(30));
        WriterGate gate;
        PlayGames::CommitSavedGame(game, "new", 200, "new", nullptr);
        gate.WaitUntilHeld();  // the commit is under way, the old copy still on disk
        PlayGames::CommitSavedGame(game, "newer", 300, "newer", nullptr);  // and one waiting
        PlayGames::SetSynchronous(inline_);
        std::optional<std::string> bytes;
        PlayGames::ReadSavedGame(game, [&](PlayGames::Status, std::optional<std::string> b) {
            bytes = std::move(b);
        });
        PlayGames::SavedGame opened;
        PlayGames::OpenSavedGame("Z", [&](PlayGames::Status, PlayGames::SavedGame g) { opened = g; });
        // Still held: the answers cannot have come from the folder.
        while (opened.path.empty()) MainThread::Drain();
        EXPECT_EQ(OnDisk(game), "old");
        EXPECT_EQ(bytes, std::optional<std::string>("newer"));
        EXPECT_EQ(opened.playedTimeMillis, 300);
        EXPECT_EQ(opened.description, "newer");
        EXPECT_TRUE(opened.exists);
        gate.Open();
        ASSERT_TRUE(PlayGames::Drain(30));
        EXPECT_EQ(OnDisk(game), "newer");
        PlayGames::SetSynchronous(true);
        EXPECT_EQ(Read(game), std::optional<std::string>("newer"));
        EXPECT_EQ(Open("Z").playedTimeMillis, 300);
    }
}

TEST_F(CloudCommitTest, AFailedCommitIsLoggedAndAnsweredBeforeTheInlineCallReturns) {
    const PlayGames::SavedGame game = Open("W");
    // The cloud folder cannot be made: a file stands where it should be.
    std::filesystem::remove_all(dir + "/cloud");
    std::ofstream(dir + "/cloud") << "not a folder";
    Engine::LogCapture capture;
    std::vector<std::string> answers;
    PlayGames::CommitSavedGame(game, "bytes", 1, "d", Note(answers, "w"));
    MainThread::Drain();  // run inline: the answer is already queued
    EXPECT_EQ(answers, (std::vector<std::string>{"w failed"}));
    EXPECT_TRUE(Engine::Log::ContainsPrefix("Cloud save could not be written: "));

    // With no answer wanted the failure still reaches the log once the writer is done.
    Engine::Log::ClearCaptured();
    PlayGames::CommitSavedGame(game, "bytes", 1, "d", nullptr);
    ASSERT_TRUE(PlayGames::Drain(30));
    MainThread::Drain();
    EXPECT_TRUE(Engine::Log::ContainsPrefix("Cloud save could not be written: "));
    std::filesystem::remove(dir + "/cloud");
}

}  // namespace
