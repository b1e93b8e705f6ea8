// A stalled synced cloud folder (a write that never returns) cannot hold up the quit: the wait
// for the cloud worker has a limit. And a cloud copy that is a FIFO is refused at once, not
// waited on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/MainThread.h"
#include "platform/PlayGames.h"

namespace {

using Engine::AtomicFile;
using Engine::PlayGames;

std::string TempFolder() {
    char tmpl[] = "/tmp/wardly-stall-XXXXXX";
    return ::mkdtemp(tmpl);
}

TEST(StalledCloudTest, TheWaitForACloudJobThatNeverReturnsGivesUp) {
    const std::string dir = TempFolder();
    // The writer thread stops inside its write until let go, as in a synced folder that stopped
    // answering.
    std::mutex m;
    std::condition_variable cv;
    bool letGo = false;
    AtomicFile::SetFaultHook([&](AtomicFile::Step) {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return letGo; });
        return AtomicFile::FaultAction::Continue;
    });
    PlayGames::SetSynchronous(false);
    PlayGames::SavedGame game;
    game.name = "KEY_MASYER_LOADER";
    game.path = dir + "/KEY_MASYER_LOADER.cloudsave";
    PlayGames::CommitSavedGame(game, "bytes", 1, "stalled", nullptr);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(PlayGames::Drain(0.2));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);

    // Let the stuck write finish so the worker is free for whatever runs next.
    {
        std::lock_guard lock(m);
        letGo = true;
    }
    cv.notify_all();
    EXPECT_TRUE(PlayGames::Drain(30));
    AtomicFile::SetFaultHook({});
    Engine::MainThread::Clear();
    std::filesystem::remove_all(dir);
}

TEST(StalledCloudTest, ACloudCopyThatIsAFifoIsRefusedWithoutWaiting) {
    const std::string dir = TempFolder();
    // A FIFO with no writer: opening it the plain way would block for ever.
    const std::string fifo = dir + "/KEY_MASYER_LOADER.cloudsave";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    PlayGames::SetSynchronous(false);
    PlayGames::SavedGame game;
    game.name = "KEY_MASYER_LOADER";
    game.path = fifo;
    game.exists = true;
    std::optional<PlayGames::Status> status;
    bool gotBytes = true;
    PlayGames::ReadSavedGame(game, [&](PlayGames::Status st, std::optional<std::string> bytes) {
        status = st;
        gotBytes = bytes.has_value();
    });
    const bool drained = PlayGames::Drain(10);
    if (!drained) {
        // Free the worker before failing, so the tests after this one are not stuck behind it.
        const int writer = ::open(fifo.c_str(), O_WRONLY);
        if (writer >= 0) ::close(writer);
        PlayGames::Drain(30);
    }
    ASSERT_TRUE(drained);
    Engine::MainThread::Drain();
    EXPECT_EQ(status, PlayGames::Status::InternalError);
    EXPECT_FALSE(gotBytes);
    PlayGames::SetSynchronous(true);
    std::filesystem::remove_all(dir);
}

}  // namespace
