// A stalled synced cloud folder (a read that never returns) cannot hold up the quit: the wait
// for the cloud worker has a limit.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/MainThread.h"
#include "platform/PlayGames.h"

namespace {

using Engine::PlayGames;

TEST(StalledCloudTest, TheWaitForACloudJobThatNeverReturnsGivesUp) {
    char tmpl[] = "/tmp/wardly-stall-XXXXXX";
    const std::string dir = ::mkdtemp(tmpl);
    // A FIFO with no writer: opening it blocks, as a synced folder that stopped answering does.
    const std::string fifo = dir + "/KEY_MASYER_LOADER.cloudsave";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    PlayGames::SetSynchronous(false);
    PlayGames::SavedGame game;
    game.name = "KEY_MASYER_LOADER";
    game.path = fifo;
    game.exists = true;
    PlayGames::ReadSavedGame(game, [](PlayGames::Status, std::optional<std::string>) {});

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(PlayGames::Drain(0.2));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);

    // Let the stuck read finish so the worker is free for whatever runs next.
    const int writer = ::open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ::close(writer);
    EXPECT_TRUE(PlayGames::Drain(30));
    Engine::MainThread::Clear();
    std::filesystem::remove_all(dir);
}

}  // namespace
