// The periodic save: a game that is killed (never shut down) loses at most one period of play,
// and purchases left unsaved (their panel still open) are on disk by the end of the period.
#include "GameBootFixture.h"
#include "sim/ledger/Wallet.h"
#include "game/Autosave.h"
#include "sim/actions/DepartmentPurchases.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"

using Arch::Core::SubStates;

namespace {

class AutosaveTest : public GameBootTest {
  protected:
    // The save on disk as a killed process would leave it: nothing is shut down.
    int SavedAttempt() const {
        auto saved = ReadLocal();
        return saved ? saved->PlayerGameConfig().SaveAttempt() : 0;
    }
    Management::Autosave* Autosaver() const {
        return Engine::World::Get().FindObjectOfType<Management::Autosave>(true);
    }
    void ReachPlay() {
        WriteLocal(Game(3, 7));
        Boot();
        ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
        ASSERT_TRUE(Autosaver());
    }
};

TEST_F(AutosaveTest, SavesEveryPeriodOfPlaySoAKilledGameLosesAtMostOnePeriod) {
    ReachPlay();
    const int atStart = SavedAttempt();
    EXPECT_EQ(Autosaver()->PeriodSeconds(), 30.0);
    RunSeconds(29);
    EXPECT_EQ(SavedAttempt(), atStart);
    RunSeconds(2);
    EXPECT_EQ(SavedAttempt(), atStart + 1);
    RunSeconds(60);
    EXPECT_EQ(SavedAttempt(), atStart + 3);
    // What the killed game had earned by its last period is on disk.
    auto onDisk = ReadLocal();
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->PlayerScoreModel().TotalPatientTreated(),
              Game()->Session().MasterLoader().PlayerScoreModel().TotalPatientTreated());
}

TEST_F(AutosaveTest, AnotherSaveStartsThePeriodOverAndOpenPurchasesAreSavedAsTheirBatch) {
    ReachPlay();
    RunSeconds(20);
    const int before = SavedAttempt();
    Game()->SaveGameData(false);  // e.g. the player closed a panel after buying
    EXPECT_EQ(SavedAttempt(), before + 1);
    RunSeconds(25);  // 45 s since the autosave's last, 25 s since the other save
    EXPECT_EQ(SavedAttempt(), before + 1);

    // A purchase with its panel left open: the period's save writes it, and closing the panel
    // later has nothing left to write.
    Game()->Session().Wallet().Earn(LargeNumber(1e12), Management::Economy::MoneySource::REWARD);
    auto* ent = Controller()->HospitalManager()->GetHospitalBuilding()->GetDepartment(
        Management::Hospital::DepartmentType::ENT);
    ASSERT_TRUE(ent);
    Management::Economy::BuyDepartmentLevel buy(
        {Game()->Session(), *ent, Controller()->HospitalManager()->GetHospitalBuilding()}, false);
    ASSERT_TRUE(Game()->Session().Purchases().Run(buy).CanBuy());
    const int level = Game()
                          ->Session()
                          .MasterLoader()
                          .HospitalDepartmentSaveModel()
                          .GetData(Management::Hospital::DepartmentType::ENT)
                          ->CurrLevel();
    EXPECT_TRUE(Game()->Session().Purchases().HasUnsavedPurchases());
    RunSeconds(6);
    EXPECT_EQ(SavedAttempt(), before + 2);
    EXPECT_FALSE(Game()->Session().Purchases().HasUnsavedPurchases());
    auto onDisk = ReadLocal();
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->HospitalDepartmentSaveModel()
                  .GetData(Management::Hospital::DepartmentType::ENT)->CurrLevel(), level);
    EXPECT_FALSE(Game()->Session().Purchases().EndBatch());
}

}  // namespace
