/*
 * Checks the game manager's session on a fresh world: income and diamond bookkeeping, the campaign
 * multiplier, the mapping between doctors and departments, the choice between a local and a cloud
 * save, and the time since the last save. Each fixture test gets its own temp data folder and its
 * own manager. The last test needs neither: it feeds argument lists to the command line parser and
 * looks at the result and the error text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/CommandLine.h"
#include "persistence/MasterLoader.h"
#include "game/GameManager.h"
#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Paths.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"
#include "types/DoctorType.h"

using Management::SaveLoad::ScoreSetUp;

using Management::GameManager;
using Management::Doctor::DoctorType;
using Management::Hospital::DepartmentType;

namespace {

class GameManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // mkdtemp writes the real name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/wardly-gm-XXXXXX";
        dir = mkdtemp(tmpl);
        // The data folder is set before the manager is created, so the manager starts out with the
        // temp folder.
        Engine::Paths::SetDataDir(dir);
        gm = Engine::World::Get().CreateObject("GM")->AddComponent<GameManager>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Removed last, so the folder outlives whatever the base class tears down.
        std::filesystem::remove_all(dir);
    }
    std::string dir;
    GameManager* gm = nullptr;
};

}  // namespace

TEST_F(GameManagerTest, IncomeIsAddedUnguardedAndRaisesTheIncomeEvent) {
    int raised = 0;
    auto token = gm->Session().Events().OnPlayerIncomeUpdated.Subscribe([&] { ++raised; });
    gm->Session().AddIntoTotalIncome(LargeNumber(100));
    gm->Session().AddIntoTotalIncome(LargeNumber(-30));  // nothing guards a negative amount
    // The callback holds a reference to the local counter, so it is taken off before the counter
    // goes out of scope.
    gm->Session().Events().OnPlayerIncomeUpdated.Unsubscribe(token);
    EXPECT_EQ(gm->Session().MasterLoader().PlayerScoreModel().TotalIncome(), LargeNumber(70));
    EXPECT_EQ(raised, 2);
}

TEST_F(GameManagerTest, DiamondsTruncateTowardZeroAndSave) {
    struct Case {
        double add;
        int expected;
    } cases[] = {{2.9, 2}, {-0.5, 2}, {3.0, 5}, {-1.99, 4}};
    int saves = 0;
    // The cases share one balance, so their order matters. The amount is cut before it is added:
    // -0.5 becomes 0 and leaves 2, where cutting the sum 1.5 would give 1; -1.99 becomes -1 and
    // takes 5 to 4.
    for (auto c : cases) {
        gm->Session().AddDiamonds(c.add);
        ++saves;
        EXPECT_EQ(gm->Session().MasterLoader().PlayerScoreModel().DiamondCount(), c.expected)
            << c.add;
        // The save counter goes up once per call, also for -0.5, which changes no diamonds.
        EXPECT_EQ(gm->Session().MasterLoader().PlayerGameConfig().SaveAttempt(), saves);
    }
}

TEST_F(GameManagerTest, IncomeMultiplierIsTwoOnlyDuringTheCampaign) {
    EXPECT_EQ(gm->Session().IncomeMultiplyer(), 1);
    gm->Session().SetAdCampaignRunning(true);
    EXPECT_EQ(gm->Session().IncomeMultiplyer(), 2);
}

TEST_F(GameManagerTest, DoctorKindsAndDepartmentsAreInverse) {
    // The loop walks the enum's own table, so a department added there is covered at once: it
    // either has a doctor that maps back to it, or gives NONE and logs its name.
    for (auto [dep, name] : Engine::EnumTable<DepartmentType>::entries) {
        Engine::LogCapture cap;
        DoctorType doc = Management::GameSession::WhichDoctor(dep);
        if (doc == DoctorType::NONE) {
            EXPECT_TRUE(Engine::Log::Contains(
                "Doctor case not present in GameManager.WhichDoctor method: " + std::string(name)));
            continue;
        }
        EXPECT_EQ(Management::GameSession::WhichDepartment(doc), dep) << name;
    }
    Engine::LogCapture cap;
    // The loop would also pass if PHARMASY had a doctor that maps back, so its lack of one is
    // checked by name.
    EXPECT_EQ(Management::GameSession::WhichDoctor(DepartmentType::PHARMASY), DoctorType::NONE);
    EXPECT_EQ(Management::GameSession::WhichDepartment(DoctorType::NONE), DepartmentType::NONE);
    EXPECT_TRUE(Engine::Log::Contains("Department case not set in WhichDepartment: NONE"));
}

TEST_F(GameManagerTest, ACloudCopyArrivingLateIsComparedBySaveCounterAlone) {
    // Diamonds are ten times the save counter, so the balance tells which copy is in place.
    auto copy = [](int attempt) {
        auto ml = std::make_unique<Management::SaveLoad::MasterLoader>(10);
        ml->PlayerGameConfig().SetSaveAttempt(attempt);
        ScoreSetUp::SetDiamondCount(ml->PlayerScoreModel(), attempt * 10);
        return ml;
    };
    gm->Session().SetMasterLoader(copy(4));
    // Null stands for no cloud copy: the local one stays.
    gm->OverrideCloudSaveOnLocalSave(nullptr);
    EXPECT_EQ(gm->Session().MasterLoader().PlayerScoreModel().DiamondCount(), 40);
    // Counter 3 is behind the local 4, so the balance must not drop to 30.
    gm->OverrideCloudSaveOnLocalSave(copy(3));
    EXPECT_EQ(gm->Session().MasterLoader().PlayerScoreModel().DiamondCount(), 40);
    gm->OverrideCloudSaveOnLocalSave(copy(4));
    EXPECT_EQ(gm->Session().MasterLoader().PlayerScoreModel().DiamondCount(),
              40);  // equal: cloud taken
    EXPECT_EQ(gm->Session().MasterLoader().PlayerGameConfig().SaveAttempt(), 4);
}

TEST_F(GameManagerTest, ReturnTimeIsMinutesSinceTheLastSave) {
    gm->Session().MasterLoader().PlayerGameConfig().SetLastPlayedTime(
        Engine::WallClock::NowTicks());
    // The clock is moved by hand, not waited for: 90 seconds are 1.5 minutes.
    Engine::WallClock::Advance(90 * Engine::WallClock::TicksPerSecond);
    EXPECT_DOUBLE_EQ(gm->Session().PlayerGameReponTime(), 1.5);
}

// errorPart is a piece the error message must contain; it is looked at only where ok is false.
struct CliCase {
    std::vector<std::string> args;
    bool ok;
    const char* errorPart;
};

TEST(CommandLineTest, ParsesOptionsAndRejectsOddValues) {
    const CliCase cases[] = {
        {{"--headless", "--seconds", "90", "--fps", "30", "--seed", "7"}, true, ""},
        {{"save", "show", "--data-dir", "/tmp/x"}, true, ""},
        {{"data", "check"}, true, ""},
        {{"--seconds", "-1"}, false, "--seconds"},
        {{"--seconds", "abc"}, false, "--seconds"},
        {{"--seconds"}, false, "--seconds"},
        {{"--fps", "0"}, false, "--fps"},
        {{"--fps", "60.5"}, false, "--fps"},
        {{"--seed", "-3"}, false, "--seed"},
        {{"--seed", "99999999999999999999999"}, false, "--seed"},
        {{"--frobnicate"}, false, "unknown option"},
        {{"save", "delete"}, false, "unknown command"},
        {{"--data-dir", ""}, false, "--data-dir"},
        {{"--verbose", "--frame-stats", "/tmp/f.json"}, true, ""},
        {{"--frame-stats"}, false, "--frame-stats"},
        {{"--quiet", "--verbose"}, false, "cannot be used together"},
        // Only plain decimal numbers: strtod alone took hex, infinities and leading blanks.
        {{"--seconds", "0x10"}, false, "--seconds"},
        {{"--seconds", "inf"}, false, "--seconds"},
        {{"--seconds", " 5"}, false, "--seconds"},
        {{"--seconds", "1e3"}, true, ""},
        {{"--seconds", "2.5"}, true, ""},
        {{"--fps", " 30"}, false, "--fps"},
        // Below 5 frames a second a car's step overshoots its parking place and never parks.
        {{"--fps", "4"}, false, "--fps needs a whole number from 5 to 1000"},
        {{"--fps", "5"}, true, ""},
        {{"--clock-offset", "-36000"}, true, ""},
        {{"--clock-offset", "1.5"}, false, "--clock-offset"},
        {{"--clock-offset", "99999999999"}, false, "--clock-offset"},
        {{"--clock-offset"}, false, "--clock-offset"},
        {{"simulate", "--player", "active", "--hours", "8"}, true, ""},
        {{"simulate", "--player", "passive"}, true, ""},
        {{"simulate", "--player", "lazy"}, false, "--player needs 'passive' or 'active'"},
        {{"simulate", "--player"}, false, "--player"},
        {{"--player", "active"}, false, "belongs to 'wardly simulate'"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto cl = Management::CommandLine::Parse(c.args, &error);
        // The first argument labels a failure, so a case needs at least one.
        EXPECT_EQ(cl.has_value(), c.ok) << c.args[0];
        if (!c.ok) {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        }
    }
    // The error pointer may be null when the caller does not want the text.
    auto cl = Management::CommandLine::Parse({"--headless", "--seconds", "90", "--seed", "7"}, nullptr);
    EXPECT_TRUE(cl->headless);
    EXPECT_DOUBLE_EQ(cl->seconds, 90);
    // A missing seed would read as 0 and fail against 7.
    EXPECT_EQ(cl->seed.value_or(0), 7u);
    // No --fps was given, so 60 is the default.
    EXPECT_EQ(cl->fps, 60);
    EXPECT_EQ(Management::CommandLine::Parse({"--clock-offset", "-36000"}, nullptr)->clockOffsetSeconds,
              -36000);
    using Player = Management::CommandLine::Player;
    // Without --player a simulation is passive.
    EXPECT_EQ(Management::CommandLine::Parse({"simulate"}, nullptr)->player, Player::Passive);
    EXPECT_EQ(Management::CommandLine::Parse({"simulate", "--player", "active"}, nullptr)->player, Player::Active);
}
