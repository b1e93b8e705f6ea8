// A saved game edited to absurd values starts with them clamped to what play can reach.
#include "GameBootFixture.h"
#include "persistence/HospitalDepartentSave.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "persistence/PlayerScoreModel.h"

using Management::SaveLoad::ScoreSetUp;

namespace {

using Management::Hospital::DepartmentType;

class LoadedLimitsTest : public GameBootTest {};

TEST_F(LoadedLimitsTest, AnAbsurdLevelAndArrivalRateAreClampedAtLoad) {
    auto game = Game(3, 7);
    game.HospitalDepartmentSaveModel().UnlockDepartment(DepartmentType::ENT);
    game.HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->SetCurrLevel(INT32_MAX);
    game.ParkingUnitSaveModel().patientsPerMin = -4;
    ScoreSetUp::SetTotalIncome(game.PlayerScoreModel(), LargeNumber(1200.0));
    WriteLocal(game);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
    auto& loaded = Game()->Session().MasterLoader();
    EXPECT_EQ(loaded.HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->CurrLevel(), 280);
    EXPECT_EQ(loaded.ParkingUnitSaveModel().patientsPerMin, 1);
    EXPECT_TRUE(Engine::Log::ContainsPrefix("Saved currLevel of ENT 2147483647 is outside 1 to 280"));
    // Old builds turned 1.2K into trillions within a minute.
    RunSeconds(60);
    EXPECT_LT(loaded.PlayerScoreModel().TotalIncome(), LargeNumber(1e9));
}

}  // namespace
