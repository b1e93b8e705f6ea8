/*
 * Runs the save store against real files in a temporary folder and checks which save survives
 * damage, deletion, failed writes and simulated crashes. The tests tell saves apart by gem count:
 * the fixture writes a game through the store, then reads the count back either straight from one
 * file or through a normal load with its fallback to the backup. Most tests save twice first, so
 * that the main file and the backup hold different counts. Loading can itself rename a damaged
 * main file, so the order of loads and file checks matters. The crash tests install a global fault
 * hook in the file layer and must clear it before the next ordinary save.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "SaveTestSupport.h"
#include "persistence/FieldReader.h"
#include "persistence/GameBinarySaveManager.h"
#include "persistence/KEYS.h"
#include "persistence/MasterLoader.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"

using Management::SaveLoad::ScoreSetUp;


namespace {

using namespace SaveTest;
using Arch::Save::GameBinarySaveManager;
using Engine::AtomicFile;

const std::string kKey = KEYS::KEY_MASYER_LOADER;

class SaveStoreTest : public TempFolderTest {
  protected:
    std::string Main() const { return GameBinarySaveManager::GenerateFilePath(kKey); }
    std::string Backup() const { return Main() + ".bak"; }

    // Saves a game that is told apart by its gem count; returns the callback's results.
    std::vector<bool> SaveWithGems(int gems) {
        MasterLoader m = MakeFullyPopulated();
        ScoreSetUp::SetDiamondCount(m.PlayerScoreModel(), gems);
        // Collecting every call in a vector shows a missing or repeated callback as well as a
        // wrong result: comparing with {true} demands exactly one call.
        std::vector<bool> results;
        GameBinarySaveManager::SaveGame(&m, kKey, [&](bool ok) { results.push_back(ok); });
        return results;
    }

    // Gems of the save in one file, read without the store's fallbacks.
    static std::optional<int> GemsIn(const std::string& path) {
        // An undecodable file gives nullopt, which compares unequal to any number, so a damaged
        // file fails a gem check instead of passing as zero.
        auto decoded = Arch::Save::Decode<MasterLoader>(ReadBytes(path));
        if (!decoded.value) return std::nullopt;
        return decoded.value->PlayerScoreModel().DiamondCount();
    }

    // Goes through the store, so it may answer from the backup and may move a damaged main file
    // aside. Read files with GemsIn or ReadBytes when the test must not disturb them.
    std::optional<int> LoadedGems() {
        auto m = GameBinarySaveManager::LoadGame<MasterLoader>(kKey);
        if (!m) return std::nullopt;
        return m->PlayerScoreModel().DiamondCount();
    }
};

TEST_F(SaveStoreTest, PathIsTheDataFolderKeyAndSaveSuffix) {
    EXPECT_EQ(GameBinarySaveManager::GenerateFilePath("KEY_MASYER_LOADER"),
              DataDir() + "/KEY_MASYER_LOADER.save");
}

TEST_F(SaveStoreTest, SaveCreatesTheFolderAndLoadGivesEveryFieldBack) {
    ASSERT_FALSE(std::filesystem::exists(DataDir()));
    MasterLoader original = MakeFullyPopulated();
    std::vector<bool> results;
    GameBinarySaveManager::SaveGame(&original, kKey, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{true});
    for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
        EXPECT_FALSE(AtomicFile::IsTempName(entry.path().filename().string())) << entry.path();
    EXPECT_FALSE(AtomicFile::Exists(Backup()));  // nothing to back up yet

    auto loaded = GameBinarySaveManager::LoadGame<MasterLoader>(kKey);
    ASSERT_TRUE(loaded);
    ExpectSameGraph(original, *loaded);
}

TEST_F(SaveStoreTest, EachSaveKeepsThePreviousOneAsBackup) {
    // After the first save the main file holds 1 and there is no backup; the second moves 1 to the
    // backup, and the third replaces that with 2.
    SaveWithGems(1);
    SaveWithGems(2);
    EXPECT_EQ(GemsIn(Backup()), 1);
    EXPECT_EQ(GemsIn(Main()), 2);
    SaveWithGems(3);
    EXPECT_EQ(GemsIn(Backup()), 2);
    EXPECT_EQ(LoadedGems(), 3);
}

TEST_F(SaveStoreTest, SaveWithNoDataCallsNoCallbackAndLeavesTheFile) {
    SaveWithGems(5);
    const std::string before = ReadBytes(Main());
    bool called = false;
    // The type is spelled out because it cannot be deduced from nullptr.
    GameBinarySaveManager::SaveGame<MasterLoader>(nullptr, kKey, [&](bool) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(ReadBytes(Main()), before);
}

TEST_F(SaveStoreTest, LoadOfAnotherTypeGivesNoneAndLeavesTheFile) {
    OtherRecord other{7};
    // One save means there is no backup, so the load has nothing to fall back on. It also shows
    // that a null callback is accepted.
    GameBinarySaveManager::SaveGame(&other, kKey, nullptr);
    const std::string before = ReadBytes(Main());
    Engine::LogCapture capture;
    EXPECT_FALSE(GameBinarySaveManager::LoadGame<MasterLoader>(kKey));
    EXPECT_TRUE(Engine::Log::ContainsPrefix("Game Error! Save '" + Main() + "' holds a"));
    EXPECT_EQ(ReadBytes(Main()), before);
    EXPECT_EQ(GameBinarySaveManager::LoadGame<OtherRecord>(kKey)->value, 7);
}

TEST_F(SaveStoreTest, NoSaveAtAllIsQuietlyNone) {
    Engine::LogCapture capture;
    EXPECT_FALSE(GameBinarySaveManager::LoadGame<MasterLoader>(kKey));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SaveStoreTest, AFailedWriteLogsAndReportsFalse) {
    // A regular file stands where a parent folder is needed, which makes creating the data folder
    // fail whatever the user's permissions.
    WriteBytes(root_ + "/plain-file", "x");
    Engine::Paths::SetDataDir(root_ + "/plain-file/data");  // cannot be created
    Engine::LogCapture capture;
    EXPECT_EQ(SaveWithGems(3), std::vector<bool>{false});
    EXPECT_TRUE(Engine::Log::ContainsPrefix("Game Error! "));
}

struct FileDamage {
    const char* name;
    std::function<std::string(const std::string& good)> damage;
    const char* reason;  // words of the log line
    const char* suffix;  // where the file is kept
};

std::string FlipByte(std::string text) {
    const auto at = text.find("\"diamondCount\": ");
    // The search text is 16 characters long, so this is the first digit of the count. Flipping the
    // lowest bit turns '2' (0x32) into '3' (0x33): the JSON stays well formed and the value
    // plausible, so parsing alone cannot reveal the damage.
    text[at + 16] = static_cast<char>(text[at + 16] ^ 0x01);
    return text;
}

const FileDamage kFileDamage[] = {
    {"truncated", [](const std::string& g) { return g.substr(0, g.size() * 2 / 3); }, "is damaged",
     ".damaged-1"},
    {"flipped byte", FlipByte, "is damaged", ".damaged-1"},
    {"wrong magic", [](std::string g) { return g.replace(g.find("WARDLY-SAVE"), 6, "OTHER!"); },
     "is damaged", ".damaged-1"},
    {"newer version",
     [](const std::string&) {
         // Sealed in the regular way, so the version number is what sets it apart and the file
         // gets its own suffix and log wording.
         return Arch::Save::SealDocument("MasterLoader", 2, nlohmann::json::object());
     },
     "is from a newer build", ".newer-1"},
    {"not JSON", [](const std::string&) { return std::string("\x89PNG\r\n garbage"); },
     "is damaged", ".damaged-1"},
    {"empty file", [](const std::string&) { return std::string(); }, "is damaged", ".damaged-1"},
};

TEST_F(SaveStoreTest, DamagedMainSaveFallsBackToTheBackupAndIsKeptAside) {
    for (const auto& c : kFileDamage) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Main());
        // Clearing the folder for each case restarts the numbering of kept files; otherwise the
        // expected suffix would not stay at 1.
        std::filesystem::remove_all(DataDir());
        SaveWithGems(1);
        SaveWithGems(2);
        const std::string damaged = c.damage(ReadBytes(Main()));
        WriteBytes(Main(), damaged);

        Engine::LogCapture capture;
        // This load does the moving aside, so it has to come before the checks on the kept file
        // and on the missing main file.
        EXPECT_EQ(LoadedGems(), 1);
        const std::string kept = Main() + c.suffix;
        EXPECT_TRUE(Engine::Log::ContainsPrefix("Game Error! Save '" + Main() + "' " + c.reason))
            << (capture.Lines().empty() ? "" : capture.Lines()[0].text);
        EXPECT_TRUE(Engine::Log::Contains("Game Error! Loaded the backup save '" + Backup() +
                                          "' because '" + Main() + "' " + c.reason));
        EXPECT_EQ(ReadBytes(kept), damaged);
        EXPECT_FALSE(AtomicFile::Exists(Main()));

        // The next save neither touches the kept file nor replaces the good backup.
        SaveWithGems(3);
        // The damaged file has already left the main path, so this save finds no predecessor to
        // rotate and the backup stays at 1.
        EXPECT_EQ(LoadedGems(), 3);
        EXPECT_EQ(ReadBytes(kept), damaged);
        EXPECT_EQ(GemsIn(Backup()), 1);
    }
}

TEST_F(SaveStoreTest, DamagedSaveWithoutBackupGivesNoneAndEveryDamagedFileIsKept) {
    SaveWithGems(1);
    WriteBytes(Main(), "{");
    Engine::LogCapture capture;
    EXPECT_FALSE(LoadedGems());
    SaveWithGems(2);
    // Forces the case without a backup; removing a file that does not exist is no error here.
    std::filesystem::remove(Backup());
    WriteBytes(Main(), "{{");
    EXPECT_FALSE(LoadedGems());
    EXPECT_EQ(ReadBytes(Main() + ".damaged-1"), "{");
    EXPECT_EQ(ReadBytes(Main() + ".damaged-2"), "{{");
}

TEST_F(SaveStoreTest, MissingMainSaveLoadsTheBackupWithAnInfoLine) {
    SaveWithGems(1);
    SaveWithGems(2);
    std::filesystem::remove(Main());
    // Starts after the two saves, so that the line counted below comes from the load alone.
    Engine::LogCapture capture;
    EXPECT_EQ(LoadedGems(), 1);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(capture.Lines()[0].text,
              "Loaded the backup save '" + Backup() + "' because '" + Main() + "' is missing");
}

TEST_F(SaveStoreTest, SavingOverADamagedFileKeepsItAsideAndTheGoodBackup) {
    SaveWithGems(1);
    SaveWithGems(2);
    // No load happens in between, so the save itself must notice that the file it is about to
    // replace is not a good one.
    WriteBytes(Main(), "garbage");
    Engine::LogCapture capture;
    EXPECT_EQ(SaveWithGems(3), std::vector<bool>{true});
    EXPECT_EQ(ReadBytes(Main() + ".damaged-1"), "garbage");
    EXPECT_EQ(GemsIn(Backup()), 1);
    EXPECT_EQ(LoadedGems(), 3);
}

// The store trusts the file it wrote itself only while it holds exactly those bytes.
TEST_F(SaveStoreTest, AFileChangedSinceOurLastWriteIsCheckedInFullBeforeItBecomesTheBackup) {
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> change;  // our bytes -> what is there now
        std::optional<int> backupGems;
        bool keptAside;
    };
    const std::vector<Case> cases = {
        {"untouched", [](const std::string& ours) { return ours; }, 2, false},
        {"one digit changed, same length",
         [](const std::string& ours) {
             std::string text = ours;
             const size_t at = text.find("\"diamondCount\": 2");
             // The index lands on the digit 2 itself. Writing 7 keeps the length and the JSON
             // intact, so a comparison by size would miss the change.
             text[at + std::string("\"diamondCount\": ").size()] = '7';
             return text;
         },
         1, true},
        {"cut short", [](const std::string& ours) { return ours.substr(0, ours.size() - 3); }, 1,
         true},
        {"a sound save by another writer",
         [](const std::string&) {
             // A complete save with 40 gems decodes properly, so it is rotated into the backup
             // like one of the store's own.
             MasterLoader other = MakeFullyPopulated();
             ScoreSetUp::SetDiamondCount(other.PlayerScoreModel(), 40);
             return Arch::Save::SerializeToText(other);
         },
         40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameBinarySaveManager::DeleteFile(kKey);
        // DeleteFile leaves kept files alone, so one from the previous case would falsify the
        // check for this one.
        std::filesystem::remove(Main() + ".damaged-1");
        SaveWithGems(1);
        SaveWithGems(2);
        WriteBytes(Main(), c.change(ReadBytes(Main())));
        Engine::LogCapture capture;
        EXPECT_EQ(SaveWithGems(3), std::vector<bool>{true});
        // Both checks on the files come before the load, which could move files itself and hide
        // what the save did.
        EXPECT_EQ(GemsIn(Backup()), c.backupGems);
        EXPECT_EQ(std::filesystem::exists(Main() + ".damaged-1"), c.keptAside);
        EXPECT_EQ(LoadedGems(), 3);
    }
}

TEST_F(SaveStoreTest, DeleteFileRemovesTheSaveAndItsBackupOnly) {
    SaveWithGems(1);
    SaveWithGems(2);
    WriteBytes(Main() + ".damaged-1", "old damage");
    GameBinarySaveManager::DeleteFile(kKey);
    EXPECT_FALSE(AtomicFile::Exists(Main()));
    EXPECT_FALSE(AtomicFile::Exists(Backup()));
    EXPECT_TRUE(AtomicFile::Exists(Main() + ".damaged-1"));
    EXPECT_FALSE(LoadedGems());
    GameBinarySaveManager::DeleteFile(kKey);  // nothing left: no error
}

// A crash at any step of a save leaves the old save or the new one, never neither.
struct CrashCase {
    AtomicFile::Step step;
    int expectedGems;  // 1 = the old save, 2 = the new one
};

// The rename is the turning point: up to BackupLinked the main path still holds the old save, and
// from Renamed on it holds the new one.
const CrashCase kCrashCases[] = {
    {AtomicFile::Step::TempCreated, 1}, {AtomicFile::Step::HalfWritten, 1},
    {AtomicFile::Step::Synced, 1},      {AtomicFile::Step::BackupLinked, 1},
    {AtomicFile::Step::Renamed, 2},     {AtomicFile::Step::BeforeDirSync, 2},
};

TEST_F(SaveStoreTest, InterruptedSaveLeavesTheOldOrTheNewSave) {
    for (bool hadBackup : {false, true}) {
        for (const auto& c : kCrashCases) {
            SCOPED_TRACE(std::string(AtomicFile::StepName(c.step)) +
                         (hadBackup ? " with an older backup" : ""));
            std::filesystem::remove_all(DataDir());
            if (hadBackup) SaveWithGems(0);
            SaveWithGems(1);

            int reached = 0;
            // The hook captures the local counter and case by reference, so it must be cleared
            // before they go out of scope.
            AtomicFile::SetFaultHook([&](AtomicFile::Step step) {
                ++reached;
                return step == c.step ? AtomicFile::FaultAction::Crash
                                      : AtomicFile::FaultAction::Continue;
            });
            Engine::LogCapture capture;
            // A crash after the rename also reports false although the new save is in place: false
            // means the save did not finish, not that the old game is still there.
            EXPECT_EQ(SaveWithGems(2), std::vector<bool>{false});
            AtomicFile::SetFaultHook({});
            // Relies on the step values counting from zero in the order the hook sees them: a
            // crash at value 2 means three calls.
            EXPECT_EQ(reached, static_cast<int>(c.step) + 1);
            EXPECT_TRUE(Engine::Log::ContainsPrefix("Game Error! simulated crash after step "));

            EXPECT_EQ(LoadedGems(), c.expectedGems);
            // The same state with the main file lost as well still has the backup to fall on.
            if (c.expectedGems == 2) {
                // The main file is put back afterwards so that the next save starts from the state
                // the crash left. The backup holds 1 even when an older backup with 0 existed.
                const std::string main = ReadBytes(Main());
                std::filesystem::remove(Main());
                EXPECT_EQ(LoadedGems(), 1);
                WriteBytes(Main(), main);
            }
            // Leftovers of the crash do not disturb the next save.
            EXPECT_EQ(SaveWithGems(3), std::vector<bool>{true});
            EXPECT_EQ(LoadedGems(), 3);
        }
    }
}

TEST_F(SaveStoreTest, CrashDuringTheVeryFirstSaveLeavesNoSaveRatherThanAHalfOne) {
    AtomicFile::SetFaultHook([](AtomicFile::Step step) {
        return step == AtomicFile::Step::HalfWritten ? AtomicFile::FaultAction::Crash
                                                     : AtomicFile::FaultAction::Continue;
    });
    SaveWithGems(1);
    AtomicFile::SetFaultHook({});
    // Starts after the interrupted save, whose own error line would otherwise break the check for
    // silence.
    Engine::LogCapture capture;
    EXPECT_FALSE(LoadedGems());
    EXPECT_TRUE(capture.Lines().empty());  // a leftover temp file is not a damaged save
}

}  // namespace
