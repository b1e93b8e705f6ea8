// One long game: hours of play with the hospital's bookkeeping checked every game minute and the
// autosave on disk all along. Ordinary runs play a quarter of an hour; the sanitizer build of
// the test command plays several hours (WARDLY_LONG_GAME_HOURS).
#include <cstdlib>
#include <string>
#include <vector>

#include "GameBootFixture.h"
#include "sim/hospital/HospitalInvariants.h"
#include "sim/hospital/HospitalManager.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"

namespace {

class LongGameTest : public GameBootTest {};

TEST_F(LongGameTest, HoursOfPlayKeepTheInvariantsAndTheSaveCurrent) {
    const char* env = std::getenv("WARDLY_LONG_GAME_HOURS");
    const double hours = env ? std::atof(env) : 0.25;
    const int minutes = static_cast<int>(hours * 60);
    ASSERT_GT(minutes, 0);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
    auto* hospital = Controller()->HospitalManager();
    ASSERT_NE(hospital, nullptr);
    std::vector<std::string> violations;
    for (int minute = 1; minute <= minutes; ++minute) {
        RunSeconds(60);
        for (auto& v :
             Management::Hospital::HospitalInvariants::Check(*hospital, Game()->Session().Wallet(), Game()->Session().People()))
            if (violations.size() < 10)
                violations.push_back("at minute " + std::to_string(minute) + ": " + v);
        // The save on disk is never more than one autosave period behind.
        if (minute % 10 == 0) {
            auto onDisk = ReadLocal();
            ASSERT_TRUE(onDisk) << "at minute " << minute;
            EXPECT_GE(onDisk->PlayerGameConfig().SaveAttempt(),
                      Game()->Session().MasterLoader().PlayerGameConfig().SaveAttempt() - 1);
        }
    }
    EXPECT_TRUE(violations.empty()) << violations.front();
    EXPECT_GT(Game()->Session().MasterLoader().PlayerScoreModel().TotalPatientTreated(), minutes);
    const int attempts = Game()->Session().MasterLoader().PlayerGameConfig().SaveAttempt();
    EXPECT_GE(attempts, minutes * 2 - 1);  // one autosave every 30 s of play
    host->Shutdown();
    auto final = ReadLocal();
    ASSERT_TRUE(final);
    EXPECT_GT(final->PlayerGameConfig().SaveAttempt(), attempts);  // the quit save
}

}  // namespace
