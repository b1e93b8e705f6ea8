// Saves a hostile user or a crashing machine could leave behind: the store must never crash on
// them, must keep them aside, and must never trade a good backup for a game that did not come
// from it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "SaveTestSupport.h"
#include "persistence/FieldReader.h"
#include "persistence/GameBinarySaveManager.h"
#include "persistence/KEYS.h"
#include "persistence/SaveSerializer.h"
#include "platform/Log.h"

using Management::SaveLoad::ScoreSetUp;


namespace {

using namespace SaveTest;
using Arch::Save::GameBinarySaveManager;

const std::string kKey = KEYS::KEY_MASYER_LOADER;

class HostileSaveTest : public TempFolderTest {
  protected:
    std::string Main() const { return GameBinarySaveManager::GenerateFilePath(kKey); }
    std::string Backup() const { return Main() + ".bak"; }

    void SaveWithGems(int gems) {
        MasterLoader m = MakeFullyPopulated();
        ScoreSetUp::SetDiamondCount(m.PlayerScoreModel(), gems);
        GameBinarySaveManager::SaveGame(&m, kKey, nullptr);
    }
    static std::optional<int> GemsIn(const std::string& path) {
        auto decoded = Arch::Save::Decode<MasterLoader>(ReadBytes(path));
        if (!decoded.value) return std::nullopt;
        return decoded.value->PlayerScoreModel().DiamondCount();
    }
    std::optional<int> LoadedGems() {
        auto m = GameBinarySaveManager::LoadGame<MasterLoader>(kKey);
        if (!m) return std::nullopt;
        return m->PlayerScoreModel().DiamondCount();
    }
};

std::string Nested(char open, char close, int depth, const std::string& inner) {
    return std::string(depth, open) + inner + std::string(depth, close);
}

// A sealed-looking document whose data holds `payload`; the checksum is beside the point, the
// store must refuse it before computing one.
std::string EnvelopeAround(const std::string& payload) {
    return R"({"magic":"WARDLY-SAVE","type":"MasterLoader","version":1,"checksum":"0","data":{"x":)" +
           payload + "}}";
}

struct ShapeCase {
    const char* name;
    std::string text;
};

class HostileShapeTest : public HostileSaveTest,
                         public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(HostileShapeTest, IsRefusedKeptAsideAndTheBackupLoads) {
    SaveWithGems(11);
    SaveWithGems(12);  // main 12, backup 11
    WriteBytes(Main(), GetParam().text);
    Engine::LogCapture capture;
    std::string problem;
    EXPECT_FALSE(Arch::Save::ShowDocument(GetParam().text, &problem).has_value());
    EXPECT_FALSE(problem.empty());
    EXPECT_EQ(LoadedGems(), 11);
    EXPECT_FALSE(std::filesystem::exists(Main()));
    EXPECT_EQ(ReadBytes(Main() + ".damaged-1"), GetParam().text);
    EXPECT_TRUE(Engine::Log::ContainsPrefix("Game Error! Save '" + Main() + "' is damaged"));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, HostileShapeTest,
    ::testing::Values(
        ShapeCase{"ArraysNestedDeep", Nested('[', ']', 100000, "")},
        ShapeCase{"ArraysNestedDeepInsideTheData", EnvelopeAround(Nested('[', ']', 100000, "1"))},
        ShapeCase{"ObjectsNestedDeepInsideTheData",
                  EnvelopeAround(Nested('{', '}', 50000, "").replace(1, 0, R"("a":)"))},
        ShapeCase{"DeepButCutShort", EnvelopeAround(std::string(30000, '['))},
        ShapeCase{"OverTheSizeLimit",
                  EnvelopeAround("\"" + std::string((16u << 20) + 1, 'x') + "\"")}),
    [](const auto& info) { return std::string(info.param.name); });

// Files no save can be: the store looks at what the file is and how big it is before it reads
// a byte, so none of them blocks the start or fills the memory.
struct NotASaveFileCase {
    const char* name;
    std::function<void(const std::string& path)> make;
};

class NotASaveFileTest : public HostileSaveTest,
                         public ::testing::WithParamInterface<NotASaveFileCase> {};

TEST_P(NotASaveFileTest, IsRefusedUnreadKeptAsideAndTheBackupLoads) {
    SaveWithGems(11);
    SaveWithGems(12);  // main 12, backup 11
    std::filesystem::remove(Main());
    GetParam().make(Main());
    Engine::LogCapture capture;
    EXPECT_EQ(LoadedGems(), 11);
    std::error_code ec;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Main(), ec)));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(Main() + ".damaged-1", ec)));
    EXPECT_TRUE(Engine::Log::ContainsPrefix("Game Error! Save '" + Main() + "' is "));
    // The game goes on: the next save is a good one again.
    SaveWithGems(13);
    EXPECT_EQ(GemsIn(Main()), 13);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotASaveFileTest,
    ::testing::Values(
        NotASaveFileCase{"AFifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        NotASaveFileCase{"ALinkToDevZero",
                         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        NotASaveFileCase{"ASparseTwoGigabytes",
                         [](const std::string& p) {
                             const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0644);
                             ASSERT_GE(fd, 0);
                             ASSERT_EQ(::ftruncate(fd, off_t(2) << 30), 0);
                             ::close(fd);
                         }},
        NotASaveFileCase{"AFolder",
                         [](const std::string& p) { std::filesystem::create_directory(p); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileSaveTest, BracketsInsideTextsDoNotCountAsNesting) {
    MasterLoader m = MakeFullyPopulated();
    m.PlayerScoreModel().SetCurrentMissionID(std::string(5000, '['));
    GameBinarySaveManager::SaveGame(&m, kKey, nullptr);
    auto loaded = GameBinarySaveManager::LoadGame<MasterLoader>(kKey);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->PlayerScoreModel().CurrentMissionID(), std::string(5000, '['));
}

TEST_F(HostileSaveTest, ASoundSaveOfAnotherTypeFallsBackToTheBackup) {
    SaveWithGems(21);
    SaveWithGems(22);  // main 22, backup 21
    OtherRecord foreign{5};
    WriteBytes(Main(), Arch::Save::SerializeToText(foreign));
    Engine::LogCapture capture;
    EXPECT_EQ(LoadedGems(), 21);
    EXPECT_TRUE(Engine::Log::ContainsPrefix("Game Error! Loaded the backup save '" + Backup() +
                                            "' because '" + Main() + "' holds a"));
    // The game that came from the backup saves on: the foreign file is kept aside, not lost.
    SaveWithGems(23);
    EXPECT_EQ(GemsIn(Main()), 23);
    EXPECT_EQ(GemsIn(Backup()), 21);
    EXPECT_TRUE(Arch::Save::Decode<OtherRecord>(ReadBytes(Main() + ".damaged-1")).value);
}

TEST_F(HostileSaveTest, ANewGameNeverReplacesABackupItDidNotComeFrom) {
    // The backup cannot be read as a game now (another build's record), so a new game starts.
    OtherRecord foreign{9};
    const std::string backupBytes = Arch::Save::SerializeToText(foreign);
    std::filesystem::create_directories(DataDir());
    WriteBytes(Backup(), backupBytes);
    EXPECT_FALSE(LoadedGems());
    for (int gems = 1; gems <= 3; ++gems) SaveWithGems(gems);
    EXPECT_EQ(GemsIn(Main()), 3);
    EXPECT_EQ(ReadBytes(Backup()), backupBytes);
}

TEST_F(HostileSaveTest, ALoadedGameRotatesTheBackupAsBefore) {
    SaveWithGems(1);
    SaveWithGems(2);
    EXPECT_EQ(LoadedGems(), 2);
    SaveWithGems(3);
    EXPECT_EQ(GemsIn(Backup()), 2);
}

}  // namespace
