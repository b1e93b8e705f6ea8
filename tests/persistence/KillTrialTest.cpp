// Kill trials: a child process saves in a loop through the real save store and is killed with
// SIGKILL at a random moment; the next load must always give a complete save, the last one
// finished or the one being written, never an older one and never none.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "SaveTestSupport.h"
#include "persistence/GameBinarySaveManager.h"
#include "persistence/KEYS.h"
#include "platform/Log.h"

using Management::SaveLoad::ScoreSetUp;

namespace {

using namespace SaveTest;
using Arch::Save::GameBinarySaveManager;

const std::string kKey = KEYS::KEY_MASYER_LOADER;

// What the child says on the pipe: +n when save n starts, -n when it is on disk.
[[noreturn]] void SaveForever(int out) {
    Engine::Log::SetQuiet(true);
    MasterLoader game = MakeFullyPopulated();
    for (int32_t n = 1;; ++n) {
        ScoreSetUp::SetDiamondCount(game.PlayerScoreModel(), n);
        int32_t started = n;
        if (::write(out, &started, sizeof started) != sizeof started) ::_exit(2);
        bool saved = false;
        GameBinarySaveManager::SaveGame(&game, kKey, [&](bool ok) { saved = ok; });
        if (!saved) ::_exit(3);
        int32_t done = -n;
        if (::write(out, &done, sizeof done) != sizeof done) ::_exit(2);
    }
}

struct Trial {
    int32_t lastStarted = 0;
    int32_t lastDone = 0;
};

class KillTrialTest : public TempFolderTest {
  protected:
    // Lets the child finish `savesFirst` saves, waits `spin` turns of a busy loop (the random
    // offset), kills it, and reads what it had said.
    Trial KillDuringSaves(int savesFirst, uint32_t spin) {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            SaveForever(fds[1]);
        }
        ::close(fds[1]);
        Trial t;
        int32_t message = 0;
        while (t.lastDone < savesFirst && ::read(fds[0], &message, sizeof message) == sizeof message)
            (message > 0 ? t.lastStarted : t.lastDone) = message > 0 ? message : -message;
        std::atomic<uint32_t> turns{0};
        while (turns.fetch_add(1, std::memory_order_relaxed) < spin) {
        }
        ::kill(child, SIGKILL);
        while (::read(fds[0], &message, sizeof message) == sizeof message)
            (message > 0 ? t.lastStarted : t.lastDone) = message > 0 ? message : -message;
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << status;
        return t;
    }
};

TEST_F(KillTrialTest, EveryKilledSaveLeavesACompleteSave) {
    const char* env = std::getenv("WARDLY_KILL_TRIALS");
    const int trials = env ? std::atoi(env) : 300;
    std::mt19937 random(20261223);
    int newest = 0, previous = 0, lost = 0;
    for (int trial = 0; trial < trials; ++trial) {
        std::filesystem::remove_all(DataDir());
        const int savesFirst = 1 + static_cast<int>(random() % 2);
        const uint32_t spin = random() % 20000000;  // up to a few saves long
        const Trial t = KillDuringSaves(savesFirst, spin);
        SCOPED_TRACE("trial " + std::to_string(trial) + ": saves started " +
                     std::to_string(t.lastStarted) + ", finished " + std::to_string(t.lastDone));
        ASSERT_GE(t.lastDone, savesFirst);

        Engine::LogCapture capture;
        auto loaded = GameBinarySaveManager::LoadGame<MasterLoader>(kKey);
        if (!loaded) ++lost;
        ASSERT_TRUE(loaded) << "no save after the kill";
        const int gems = loaded->PlayerScoreModel().DiamondCount();
        if (gems < t.lastDone) ++lost;
        EXPECT_GE(gems, t.lastDone) << "a finished save was lost";
        EXPECT_LE(gems, t.lastStarted);
        (gems == t.lastStarted && t.lastStarted != t.lastDone ? newest : previous) += 1;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
            EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos)
                << entry.path();
    }
    RecordProperty("trials", trials);
    std::printf("kill trials: %d, %d saves lost (the save being written survived %d times)\n",
                trials, lost, newest);
    (void)previous;
}

}  // namespace
