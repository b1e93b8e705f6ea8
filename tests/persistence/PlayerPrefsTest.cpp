/*
 * Drives the static preference store and checks it against the file behind it: values go in,
 * Reload brings them back from disk, and the getters or the raw bytes show what survived. The
 * store is shared by the whole process, so the tests lean on the fixture's temporary folder and on
 * Reload to start from known contents. The cases for bad input put something at FilePath first,
 * reload, and then look at the log, the copy set aside and a fresh write.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <utility>

#include "SaveTestSupport.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;
using SaveTest::ReadBytes;
using SaveTest::WriteBytes;

class PlayerPrefsTest : public SaveTest::TempFolderTest {};

TEST_F(PlayerPrefsTest, ValuesSurviveAReload) {
    EXPECT_EQ(PlayerPrefs::GetInt("SETTING_MUSIC", 1), 1);
    PlayerPrefs::SetInt("SETTING_MUSIC", 0);
    PlayerPrefs::SetInt("SETTING_RANGE_UPGRADE", -3);
    PlayerPrefs::SetString("last_saved_time", "2024-05-01T10:00:00+02:00");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("SETTING_MUSIC", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SETTING_RANGE_UPGRADE"), -3);
    EXPECT_EQ(PlayerPrefs::GetString("last_saved_time"), "2024-05-01T10:00:00+02:00");
    EXPECT_TRUE(PlayerPrefs::HasKey("SETTING_MUSIC"));
    EXPECT_FALSE(PlayerPrefs::HasKey("GOOGLE_SILENT_LOGIN"));
}

TEST_F(PlayerPrefsTest, EveryChangeIsOnDiskAtOnce) {
    PlayerPrefs::SetInt("REVIEW_THE_GAME", 1);
    // Reads the file without a Reload: a getter could answer from memory, while this shows that
    // SetInt itself wrote to disk.
    auto doc = nlohmann::json::parse(ReadBytes(PlayerPrefs::FilePath()));
    EXPECT_EQ(doc["REVIEW_THE_GAME"], 1);
    PlayerPrefs::DeleteKey("REVIEW_THE_GAME");
    doc = nlohmann::json::parse(ReadBytes(PlayerPrefs::FilePath()));
    EXPECT_FALSE(doc.contains("REVIEW_THE_GAME"));
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("REVIEW_THE_GAME"));
}

TEST_F(PlayerPrefsTest, AValueOfTheOtherKindGivesTheDefault) {
    PlayerPrefs::SetString("k", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("k", 9), 9);
    PlayerPrefs::SetInt("k", 4);  // a key holds one kind at a time
    EXPECT_EQ(PlayerPrefs::GetString("k", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 4);
}

TEST_F(PlayerPrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // A number past the double range makes the parser throw its out-of-range error, not a
    // parse error.
    const char* damaged[] = {"{\"SETTING_MUSIC\": 0", "not json at all", "[1, 2]", "",
                             "{\"x\": 1e400}", "{\"SETTING_MUSIC\": 0, \"y\": -1e999}"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // Clears the copy set aside by the previous text, so this one is again expected under
        // ".damaged-1".
        std::filesystem::remove_all(ConfigDir());
        Engine::Paths::EnsureDir(ConfigDir());
        WriteBytes(PlayerPrefs::FilePath(), text);
        Engine::LogCapture capture;
        PlayerPrefs::Reload();
        // The first and last texts name SETTING_MUSIC before the damage, so finding the key would
        // mean that part of a refused file was kept.
        EXPECT_FALSE(PlayerPrefs::HasKey("SETTING_MUSIC"));
        EXPECT_TRUE(Engine::Log::ContainsPrefix("Preferences file '" + PlayerPrefs::FilePath() +
                                                "' is damaged"));
        EXPECT_EQ(ReadBytes(PlayerPrefs::FilePath() + ".damaged-1"), text);
        PlayerPrefs::SetInt("SETTING_SOUND", 0);  // a fresh good file
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("SETTING_SOUND", 1), 0);
    }
}

// What cannot be a preferences file is refused before a byte is read (a FIFO would block the
// start, /dev/zero would fill the memory), kept aside, and the game starts with defaults.
TEST_F(PlayerPrefsTest, AFileThatIsNoRegularFileOrTooBigIsRefusedUnread) {
    // An ASSERT inside these lambdas leaves just the lambda; the loop body goes on to its own
    // checks.
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link to /dev/zero",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"sparse 2 GB",
         [](const std::string& p) {
             const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0644);
             ASSERT_GE(fd, 0);
             // The cast comes before the shift so that 2 << 30 = 2147483648 is computed in off_t,
             // as it does not fit an int. Extending by ftruncate gives the size without writing
             // the data.
             ASSERT_EQ(::ftruncate(fd, off_t(2) << 30), 0);
             ::close(fd);
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(ConfigDir());
        Engine::Paths::EnsureDir(ConfigDir());
        make(PlayerPrefs::FilePath());
        Engine::LogCapture capture;
        PlayerPrefs::Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("SETTING_MUSIC"));
        EXPECT_TRUE(Engine::Log::ContainsPrefix("Preferences file '" + PlayerPrefs::FilePath() +
                                                "' is damaged"));
        std::error_code ec;
        // symlink_status looks at the link itself. Following it would test /dev/zero, which exists
        // whether or not the link was moved.
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(PlayerPrefs::FilePath() + ".damaged-1", ec)));
        PlayerPrefs::SetInt("SETTING_SOUND", 0);
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("SETTING_SOUND", 1), 0);
    }
}

TEST_F(PlayerPrefsTest, UnusableValuesAreDroppedOneByOne) {
    Engine::Paths::EnsureDir(ConfigDir());
    // Two usable values among three that are not: an array, a number above the 32-bit limit of
    // 2147483647, and a fraction. One log line is expected for each of the three.
    WriteBytes(PlayerPrefs::FilePath(),
               R"({"SETTING_MUSIC": 0, "bad": [1], "huge": 99999999999, "f": 1.5, "s": "ok"})");
    Engine::LogCapture capture;
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("SETTING_MUSIC", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "ok");
    EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
    EXPECT_FALSE(PlayerPrefs::HasKey("huge"));
    EXPECT_FALSE(PlayerPrefs::HasKey("f"));
    EXPECT_EQ(Engine::Log::CapturedWithPrefix("Preference '").size(), 3u);
}

TEST_F(PlayerPrefsTest, AnUnwritableFolderLogsAndKeepsTheValuesInMemory) {
    // A regular file stands where a parent folder is needed, so creating "config" beneath it fails
    // whatever rights the user running the test has.
    WriteBytes(root_ + "/plain-file", "x");
    Engine::Paths::SetConfigDir(root_ + "/plain-file/config");
    PlayerPrefs::Reload();
    Engine::LogCapture capture;
    PlayerPrefs::SetInt("SETTING_MUSIC", 0);
    EXPECT_TRUE(Engine::Log::ContainsPrefix("Cannot save preferences: "));
    // The default passed is 1, so a 0 can come just from the value held in memory.
    EXPECT_EQ(PlayerPrefs::GetInt("SETTING_MUSIC", 1), 0);
}

}  // namespace
