// Two writers on one data folder: the folder is locked for one game at a time, every write has a
// temp file of its own, and temp files left by writes that never finished are cleared at start.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "SaveTestSupport.h"
#include "e2e/GameBootFixture.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolderLock.h"
#include "platform/Log.h"

namespace {

using Engine::AtomicFile;
using Engine::DataFolderLock;
using namespace SaveTest;

class SharedFolderTest : public TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        std::filesystem::create_directories(DataDir());
    }
};

TEST_F(SharedFolderTest, ASecondWriteDuringAWriteNeverTearsTheFile) {
    // Old builds shared one fixed temp name: the second writer truncated and renamed the first's
    // temp file while the first was still writing into it.
    const std::string path = DataDir() + "/KEY.save";
    const std::string first(100000, 'a');
    const std::string second(80000, 'b');
    bool interleaved = false;
    AtomicFile::SetFaultHook([&](AtomicFile::Step step) {
        if (step == AtomicFile::Step::HalfWritten && !interleaved) {
            interleaved = true;
            std::string error;
            EXPECT_TRUE(AtomicFile::Write(path, second, &error)) << error;
        }
        return AtomicFile::FaultAction::Continue;
    });
    std::string error;
    EXPECT_TRUE(AtomicFile::Write(path, first, &error)) << error;
    AtomicFile::SetFaultHook({});
    ASSERT_TRUE(interleaved);
    const std::string onDisk = ReadBytes(path);
    EXPECT_TRUE(onDisk == first || onDisk == second) << "torn file of " << onDisk.size() << " bytes";
    for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
        EXPECT_EQ(entry.path().filename(), "KEY.save");
}

TEST_F(SharedFolderTest, TheFolderLockAdmitsOneHolderAndNamesIt) {
    DataFolderLock first, second;
    std::string error;
    ASSERT_TRUE(first.Acquire(DataDir(), &error)) << error;
    EXPECT_FALSE(second.Acquire(DataDir(), &error));
    EXPECT_NE(error.find("another wardly (process " + std::to_string(::getpid()) + ")"),
              std::string::npos)
        << error;

    // Another process is refused too, and gets the folder once the holder is gone.
    const auto childTries = [&] {
        const pid_t child = ::fork();
        if (child == 0) {
            DataFolderLock mine;
            ::_exit(mine.Acquire(DataDir(), nullptr) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    EXPECT_FALSE(childTries());
    first.Release();
    EXPECT_TRUE(childTries());
    EXPECT_TRUE(second.Acquire(DataDir(), &error)) << error;
}

TEST_F(SharedFolderTest, OnlyTempFilesOfUnfinishedWritesCountAsStale) {
    struct Case {
        const char* name;
        bool stale;
    };
    const Case cases[] = {
        {"KEY_MASYER_LOADER.save.tmp", true},           // the old fixed name
        {"KEY_MASYER_LOADER.save.tmp-4242-7", true},    // a write of process 4242
        {"KEY_MASYER_LOADER.save.bak.tmp-4242-b3", true},  // a backup being staged
        {"KEY_MASYER_LOADER.save", false},
        {"KEY_MASYER_LOADER.save.bak", false},
        {"KEY_MASYER_LOADER.save.damaged-1", false},
        {"notes.tmp-draft", false},
        {".tmp-1-2", false},
        {"x.tmp-12-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AtomicFile::IsTempName(c.name), c.stale);
        WriteBytes(DataDir() + "/" + c.name, "x");
    }
    const auto removed = AtomicFile::RemoveStaleTemps(DataDir());
    EXPECT_EQ(removed.size(), 3u);
    for (const Case& c : cases)
        EXPECT_EQ(std::filesystem::exists(DataDir() + "/" + c.name), !c.stale) << c.name;
}

class SharedFolderGameTest : public GameBootTest {};

TEST_F(SharedFolderGameTest, ASecondGameOnTheFolderSaysSoAndDoesNotStart) {
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
    Management::GameHost second(Management::GameHost::Options::Headless(dir, 7));
    EXPECT_FALSE(second.Boot());
    EXPECT_NE(second.BootError().find("is using the data folder " + dir), std::string::npos)
        << second.BootError();
    EXPECT_TRUE(Engine::Log::ContainsPrefix("Cannot start: another wardly"));
    // The first game goes on untouched and saves as ever.
    RunSeconds(31);
    host->Shutdown();
    EXPECT_TRUE(second.Boot());
}

TEST_F(SharedFolderGameTest, StartClearsTempFilesLeftByAKilledSave) {
    std::filesystem::create_directories(dir + "/config");
    const std::string leftovers[] = {dir + "/KEY_MASYER_LOADER.save.tmp-99999-0",
                                     dir + "/KEY_MASYER_LOADER.save.tmp",
                                     dir + "/config/prefs.json.tmp-99999-3"};
    for (const auto& path : leftovers) SaveTest::WriteBytes(path, "half a save");
    Boot();
    for (const auto& path : leftovers) {
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
        EXPECT_TRUE(Engine::Log::ContainsPrefix("Removed " + path)) << path;
    }
}

}  // namespace

namespace {

TEST_F(SharedFolderTest, ASymlinkedSaveStaysALinkAndItsTargetIsWritten) {
    // Old builds renamed the temp file over the link (the save left the synced folder) and
    // kept the link itself as the backup.
    const std::string elsewhere = root_ + "/synced";
    std::filesystem::create_directories(elsewhere);
    const std::string target = elsewhere + "/KEY.save";
    WriteBytes(target, "old");
    const std::string link = DataDir() + "/KEY.save";
    std::filesystem::create_symlink(target, link);
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(link, "new", DataDir() + "/KEY.save.bak", &error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_FALSE(std::filesystem::is_symlink(DataDir() + "/KEY.save.bak"));
    EXPECT_EQ(ReadBytes(DataDir() + "/KEY.save.bak"), "old");
}

}  // namespace
