// A session ending (SIGTERM), Ctrl+C (SIGINT) and a closed terminal (SIGHUP) quit the game the
// way the game quits: the loop stops at its next frame and the quit saves. A second signal while
// the game is quitting ends the process at once. And a cloud folder that is a file is said at
// start.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "GameBootFixture.h"
#include "persistence/GameBinarySaveManager.h"
#include "persistence/KEYS.h"
#include "platform/Application.h"

namespace {

using Arch::Save::GameBinarySaveManager;
using Management::SaveLoad::KEYS;

class QuitSignalTest : public GameBootTest, public ::testing::WithParamInterface<int> {
  protected:
    void TearDown() override {
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::signal(sig, SIG_DFL);
        Engine::Application::ForgetQuitSignal();
        Engine::Application::ClearQuit();
        GameBootTest::TearDown();
    }
};

TEST_P(QuitSignalTest, TheRunStopsAtTheNextFrameAndTheQuitSaves) {
    const int sig = GetParam();
    Engine::Application::QuitOnSignals();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
    const int savedBefore = GameBinarySaveManager::WritesOf(KEYS::KEY_MASYER_LOADER).written;
    const int64_t signalFrame = host->Frames() + 120;
    host->SetBeforeFrame([&] {
        if (host->Frames() == signalFrame) ::raise(sig);
    });
    // Ten game minutes asked for; the signal comes two seconds in.
    host->Run(600, 60);
    EXPECT_EQ(Engine::Application::QuitSignal(), sig);
    EXPECT_LE(host->Frames(), signalFrame + 1);
    EXPECT_EQ(GameBinarySaveManager::WritesOf(KEYS::KEY_MASYER_LOADER).written, savedBefore);
    host->SetBeforeFrame({});
    host->Shutdown();
    EXPECT_GT(GameBinarySaveManager::WritesOf(KEYS::KEY_MASYER_LOADER).written, savedBefore);
    EXPECT_FALSE(GameBinarySaveManager::WritesOf(KEYS::KEY_MASYER_LOADER).lastFailed);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

TEST(QuitSignalDeathTest, ASecondSignalWhileQuittingEndsTheProcessAtOnce) {
    EXPECT_EXIT(
        {
            Engine::Application::QuitOnSignals();
            ::raise(SIGTERM);
            // The first one only asks for the quit.
            if (!Engine::Application::QuitRequested()) ::_exit(10);
            std::fprintf(stderr, "quitting after the first signal\n");
            ::raise(SIGTERM);
            ::_exit(11);
        },
        ::testing::KilledBySignal(SIGTERM), "quitting after the first signal");
}

TEST_F(GameBootTest, ACloudFolderThatIsAFileIsSaidAtStart) {
    Engine::Paths::EnsureDir(dir + "/config");
    std::ofstream(dir + "/cloud-file") << "not a folder";
    std::ofstream(dir + "/config/settings.json") << R"({"cloudDir": ")" << dir << R"(/cloud-file"})";
    Boot();
    EXPECT_TRUE(Engine::Log::ContainsPrefix("The cloud copy cannot be written: " + dir +
                                            "/cloud-file (cloudDir) is not a folder"));
}

}  // namespace
