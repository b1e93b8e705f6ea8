// Loaded values are brought into the ranges play can reach: an edited or damaged save cannot
// mint cash through an absurd level, stall the arrivals or grant a permanent double income.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "SaveTestSupport.h"
#include "persistence/SaveLimits.h"
#include "persistence/SaveSerializer.h"

using Management::SaveLoad::ScoreSetUp;

namespace {

using namespace SaveTest;
using Management::SaveLoad::ClampToDesign;
using Management::SaveLoad::SaveLimits;

// A fixed clock in ticks, 10'000'000 to the second. It is handed in through nowTicks, so the
// expected values do not depend on when the test runs.
constexpr int64_t kNow = 639000000000000000LL;

// Small limits that the cases below can exceed. The campaign length is 30 minutes, 18'000'000'000
// ticks, which needs the LL because it does not fit 32 bits.
SaveLimits Limits() {
    SaveLimits l;
    l.departmentMaxLevel[DepartmentType::ENT] = 200;
    l.maxPatientsPerMin = 30;
    l.nowTicks = kNow;
    l.longestCampaignTicks = 30LL * 60 * 10'000'000;
    return l;
}

// One field pushed out of range. The field text must match the wording of the note, and read
// widens to int64_t so that counts and tick values fit one table.
struct ClampCase {
    const char* field;
    std::function<void(MasterLoader&)> spoil;
    std::function<int64_t(MasterLoader&)> read;
    int64_t expected;
};

// Where a range has two ends, a field has a row for each: patientsPerMin goes from -7 and 0 up to
// 1, and from 5000 down to 30. The saveAttempt ceiling is INT32_MAX - 1, which leaves room for the
// next save to count one more.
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
    {"adCampaignDateTime",
     [](MasterLoader& m) {
         // The limit counts from the last play: one hour before kNow plus 30 minutes gives an end
         // 30 minutes before kNow, so the clamped campaign is already over.
         m.PlayerGameConfig().SetLastPlayedTime(kNow - 3600LL * 10'000'000);
         m.PlayerScoreModel().SetAdCampaignDateTime(INT64_MAX);
     },
     [](MasterLoader& m) { return m.PlayerScoreModel().AdCampaignDateTime(); },
     kNow - 3600LL * 10'000'000 + 30LL * 60 * 10'000'000},
    {"saveAttempt", [](MasterLoader& m) { m.PlayerGameConfig().SetSaveAttempt(INT32_MAX); },
     [](MasterLoader& m) { return m.PlayerGameConfig().SaveAttempt(); }, INT32_MAX - 1},
    {"saveAttempt", [](MasterLoader& m) { m.PlayerGameConfig().SetSaveAttempt(-9); },
     [](MasterLoader& m) { return m.PlayerGameConfig().SaveAttempt(); }, 0},
    {"diamondCount",
     [](MasterLoader& m) { ScoreSetUp::SetDiamondCount(m.PlayerScoreModel(), -40); },
     [](MasterLoader& m) { return m.PlayerScoreModel().DiamondCount(); }, 0},
    {"lastPlayedTime", [](MasterLoader& m) { m.PlayerGameConfig().SetLastPlayedTime(-5); },
     [](MasterLoader& m) { return m.PlayerGameConfig().LastPlayedTime(); }, 0},
};

TEST(SaveLimitsTest, EveryFieldOutsideItsRangeIsClampedWithALine) {
    for (const ClampCase& c : kCases) {
        SCOPED_TRACE(c.field);
        // A fresh graph for each case keeps the earlier damage out; otherwise the single note
        // expected below would not hold.
        MasterLoader m = MakeFullyPopulated();
        c.spoil(m);
        const auto notes = ClampToDesign(m, Limits());
        EXPECT_EQ(c.read(m), c.expected);
        // Must stop here on a mismatch, since the next line reads notes[0].
        ASSERT_EQ(notes.size(), 1u);
        // rfind with position 0 is a prefix test. The space after the field name stops a longer
        // name from matching.
        EXPECT_EQ(notes[0].rfind(std::string("Saved ") + c.field + " ", 0), 0u) << notes[0];
    }
}

TEST(SaveLimitsTest, ASoundSaveIsLeftAlone) {
    MasterLoader m = MakeFullyPopulated();
    m.PlayerGameConfig().SetLastPlayedTime(kNow - 1);
    m.PlayerScoreModel().SetAdCampaignDateTime(kNow + 10);
    // Comparing the serialized text also catches a value changed without a note.
    const std::string before = Arch::Save::SerializeToText(m);
    EXPECT_TRUE(ClampToDesign(m, Limits()).empty());
    EXPECT_EQ(Arch::Save::SerializeToText(m), before);
}

// The campaign's end is held to the longest stack ahead of the save that wrote it, not of the
// time of loading: takes stacked before a restart are all there after it.
TEST(SaveLimitsTest, AStackedCampaignIsBoundedByTheLongestStackAfterItsSave) {
    constexpr int64_t kMin = 60LL * 10'000'000;
    // Ends are in minutes around kNow, with a limit of 1440. The second row sits exactly on it: -1
    // + 1440 = 1439, kept. The third is over: -60 + 1440 = 1380, so 1430 is cut. With no stamp the
    // count starts at kNow.
    struct Case {
        const char* what;
        int64_t lastPlayed;  // 0: never stamped
        int64_t end;
        int64_t expected;
    } cases[] = {
        {"three takes, restarted 12 min later", kNow - 12 * kMin, kNow + 78 * kMin, kNow + 78 * kMin},
        {"a day stacked", kNow - kMin, kNow + 1439 * kMin, kNow + 1439 * kMin},
        {"more than a day after its save", kNow - 60 * kMin, kNow + 1430 * kMin, kNow + 1380 * kMin},
        {"never stamped: from now", 0, kNow + 2000 * kMin, kNow + 1440 * kMin},
    };
    // The 30 minutes from Limits would cut every row, so this test allows a day.
    SaveLimits limits = Limits();
    limits.longestCampaignTicks = 1440 * kMin;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MasterLoader m = MakeFullyPopulated();
        m.PlayerGameConfig().SetLastPlayedTime(c.lastPlayed);
        m.PlayerScoreModel().SetAdCampaignDateTime(c.end);
        ClampToDesign(m, limits);
        EXPECT_EQ(m.PlayerScoreModel().AdCampaignDateTime(), c.expected);
    }
}

// A last play ahead of the clock is the clock's doing: it counts as now without a note, and the
// latest moment played is kept (time up to it is not paid again).
TEST(SaveLimitsTest, ALastPlayAheadOfTheClockCountsAsNowQuietly) {
    MasterLoader m = MakeFullyPopulated();
    m.PlayerGameConfig().SetLastPlayedTime(kNow + 1000);
    // The two offsets differ so that the checks below can tell which field was pulled back to kNow
    // and which was left.
    m.PlayerGameConfig().MarkPlayedUntil(kNow + 2000);
    EXPECT_TRUE(ClampToDesign(m, Limits()).empty());
    EXPECT_EQ(m.PlayerGameConfig().LastPlayedTime(), kNow);
    EXPECT_EQ(m.PlayerGameConfig().PlayedUntilTime(), kNow + 2000);
}

TEST(SaveLimitsTest, TheSaveCounterStopsAtItsLargestValueInsteadOfWrapping) {
    // Starts one below the top: the first increase reaches INT32_MAX and the second must leave it
    // there, because signed overflow is undefined.
    MasterLoader m(12);
    m.PlayerGameConfig().SetSaveAttempt(INT32_MAX - 1);
    m.PlayerGameConfig().IncreaseSaveAttemptCount();
    m.PlayerGameConfig().IncreaseSaveAttemptCount();
    EXPECT_EQ(m.PlayerGameConfig().SaveAttempt(), INT32_MAX);
}

}  // namespace
