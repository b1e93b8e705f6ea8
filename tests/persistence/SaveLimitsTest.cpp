// Loaded values are brought into the ranges play can reach: an edited or damaged save cannot
// mint cash through an absurd level, stall the arrivals or grant a permanent double income.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "SaveTestSupport.h"
#include "persistence/SaveLimits.h"
#include "persistence/SaveSerializer.h"

namespace {

using namespace SaveTest;
using Management::SaveLoad::ClampToDesign;
using Management::SaveLoad::SaveLimits;

// A fixed time stands in for the clock, so the two time cases and the sound save give the same
// result on any day the tests run.
constexpr int64_t kNow = 639000000000000000LL;

// The expectations in kCases lean on these numbers: a level of INT32_MAX comes down to 200 and
// 5000 patients per minute to 30. Change a ceiling here and the matching row has to change with
// it.
SaveLimits Limits() {
    SaveLimits l;
    l.departmentMaxLevel[DepartmentType::ENT] = 200;
    l.maxPatientsPerMin = 30;
    l.nowTicks = kNow;
    // The LL suffix makes the whole product 64-bit. It comes to 18'000'000'000, which a 32-bit int
    // cannot hold.
    l.longestCampaignTicks = 30LL * 60 * 10'000'000;
    return l;
}

// One row damages a single field through spoil, and read fetches that same field after clamping,
// widened to int64_t so that counts and tick values share one table. The field text must match the
// name ClampToDesign puts in its note, because the test compares it.
struct ClampCase {
    const char* field;
    std::function<void(MasterLoader&)> spoil;
    std::function<int64_t(MasterLoader&)> read;
    int64_t expected;
};

// Several fields appear twice, to probe both ends of their range: patientsPerMin goes from -7 and
// 0 up to 1, and from 5000 down to 30. A campaign end of INT64_MAX becomes kNow plus the longest
// campaign, and a last played time 1000 ticks ahead becomes kNow. A saveAttempt of INT32_MAX drops
// to INT32_MAX - 1, which leaves room for one more count.
const ClampCase kCases[] = {
    {"currLevel of ENT", [](MasterLoader& m) { m.HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->SetCurrLevel(INT32_MAX); },
     [](MasterLoader& m) { return m.HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->CurrLevel(); }, 200},
    {"currLevel of ENT", [](MasterLoader& m) { m.HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->SetCurrLevel(-5); },
     [](MasterLoader& m) { return m.HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->CurrLevel(); }, 1},
    {"staffCount of ENT", [](MasterLoader& m) { m.HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->SetStaffCount(-3); },
     [](MasterLoader& m) { return m.HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->StaffCount(); }, 1},
    {"salaryIncreaseIndexCount of ENT", [](MasterLoader& m) { m.HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->SetSalaryIndex(-1); },
     [](MasterLoader& m) { return m.HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->SalaryIncreaseIndexCount(); }, 0},
    {"patientsPerMin", [](MasterLoader& m) { m.ParkingUnitSaveModel().patientsPerMin = -7; },
     [](MasterLoader& m) { return m.ParkingUnitSaveModel().patientsPerMin; }, 1},
    {"patientsPerMin", [](MasterLoader& m) { m.ParkingUnitSaveModel().patientsPerMin = 0; },
     [](MasterLoader& m) { return m.ParkingUnitSaveModel().patientsPerMin; }, 1},
    {"patientsPerMin", [](MasterLoader& m) { m.ParkingUnitSaveModel().patientsPerMin = 5000; },
     [](MasterLoader& m) { return m.ParkingUnitSaveModel().patientsPerMin; }, 30},
    {"parkingRevealIndex", [](MasterLoader& m) { m.ParkingUnitSaveModel().parkingRevealIndex = 1000; },
     [](MasterLoader& m) { return m.ParkingUnitSaveModel().parkingRevealIndex; }, 3},
    {"adCampaignDateTime", [](MasterLoader& m) { m.PlayerScoreModel().SetAdCampaignDateTime(INT64_MAX); },
     [](MasterLoader& m) { return m.PlayerScoreModel().AdCampaignDateTime(); }, kNow + 30LL * 60 * 10'000'000},
    {"saveAttempt", [](MasterLoader& m) { m.PlayerGameConfig().SetSaveAttempt(INT32_MAX); },
     [](MasterLoader& m) { return m.PlayerGameConfig().SaveAttempt(); }, INT32_MAX - 1},
    {"saveAttempt", [](MasterLoader& m) { m.PlayerGameConfig().SetSaveAttempt(-9); },
     [](MasterLoader& m) { return m.PlayerGameConfig().SaveAttempt(); }, 0},
    {"diamondCount", [](MasterLoader& m) { m.PlayerScoreModel().SetDiamondCount(-40); },
     [](MasterLoader& m) { return m.PlayerScoreModel().DiamondCount(); }, 0},
    {"lastPlayedTime", [](MasterLoader& m) { m.PlayerGameConfig().SetLastPlayedTime(kNow + 1000); },
     [](MasterLoader& m) { return m.PlayerGameConfig().LastPlayedTime(); }, kNow},
};

TEST(SaveLimitsTest, EveryFieldOutsideItsRangeIsClampedWithALine) {
    for (const ClampCase& c : kCases) {
        SCOPED_TRACE(c.field);
        MasterLoader m = MakeFullyPopulated();
        c.spoil(m);
        const auto notes = ClampToDesign(m, Limits());
        EXPECT_EQ(c.read(m), c.expected);
        // Exactly one note also shows that the populated save was in range everywhere else. The
        // assertion stops the test here, so notes[0] is not read from an empty list.
        ASSERT_EQ(notes.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(notes[0].rfind(std::string("Saved ") + c.field + " ", 0), 0u) << notes[0];
    }
}

TEST(SaveLimitsTest, ASoundSaveIsLeftAlone) {
    MasterLoader m = MakeFullyPopulated();
    // Both times are set just inside their limits: one tick in the past, and 10 ticks ahead where
    // 18'000'000'000 are allowed.
    m.PlayerGameConfig().SetLastPlayedTime(kNow - 1);
    m.PlayerScoreModel().SetAdCampaignDateTime(kNow + 10);
    const std::string before = Arch::Save::SerializeToText(m);
    EXPECT_TRUE(ClampToDesign(m, Limits()).empty());
    EXPECT_EQ(Arch::Save::SerializeToText(m), before);
}

TEST(SaveLimitsTest, TheSaveCounterStopsAtItsLargestValueInsteadOfWrapping) {
    MasterLoader m(12);
    // The first increase reaches INT32_MAX and the second must leave it there, since one more
    // would overflow a signed 32-bit value.
    m.PlayerGameConfig().SetSaveAttempt(INT32_MAX - 1);
    m.PlayerGameConfig().IncreaseSaveAttemptCount();
    m.PlayerGameConfig().IncreaseSaveAttemptCount();
    EXPECT_EQ(m.PlayerGameConfig().SaveAttempt(), INT32_MAX);
}

}  // namespace
