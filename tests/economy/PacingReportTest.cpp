// The pacing report of a balance run, worked out on small made-up runs: the longest wait for a
// purchase worth making, how soon the income is back after a move, the counts per window, the
// milestones and the shares of the income.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/bot/PacingReport.h"

namespace {

using Management::Bot::ComputePacing;
using Management::Bot::PacingSeries;
using Purchase = PacingSeries::Purchase;

// `incomes[i]` is the hospital's income of minute i + 1; moves name the destination reached
// during a minute.
PacingSeries MadeUpRun(const std::vector<double>& incomes, const std::vector<std::pair<int, std::string>>& moves = {}) {
    PacingSeries s;
    // The starting place and department are not moves or openings; the report lists them as its
    // first entries, ahead of those reached during the run.
    s.startDestination = "VILLAGE";
    s.startDepartments = {"ENT"};
    for (size_t i = 0; i < incomes.size(); ++i) {
        PacingSeries::Minute m;
        // Minutes count from 1 while the vector counts from 0, so minute 10 is found at
        // minutes[9].
        m.minute = static_cast<int>(i) + 1;
        m.hospitalIncome = incomes[i];
        for (const auto& [at, where] : moves)
            if (at == m.minute) m.arrivedAt = where;
        s.minutes.push_back(m);
    }
    return s;
}

// Each purchase is given as its minute, the income it adds and the income it is judged against.
// The start and end of the run bound the stretches too: purchases at 2, 5, 20 and 28 in a run of
// 30 leave gaps of 2, 3, 15, 8 and 2, so the longest is 15. At 0.99 of 100 the purchase at minute
// 10 is passed over and the gap from 2 to 20 counts as 18; at exactly 1 it splits that gap into 8
// and 10.
TEST(PacingReportTest, TheLongestDryStretchCountsOnlyPurchasesWorthAHundredthOfTheIncome) {
    struct Case {
        const char* name;
        // The row with 0 added to an income of 0 needs care: a bare test for at least a hundredth
        // of the income would accept it, since 0 is not below 0.
        std::vector<Purchase> purchases;
        int minutes;
        double longest;
    } cases[] = {
        {"nothing bought: the whole run", {}, 30, 30},
        {"the wait before the first one counts", {{12, 5, 100}, {20, 5, 100}}, 30, 12},
        {"the wait after the last one counts", {{2, 5, 100}, {5, 5, 100}}, 30, 25},
        {"the widest gap between two", {{2, 5, 100}, {5, 5, 100}, {20, 5, 100}, {28, 5, 100}}, 30, 15},
        {"a purchase adding under 1 % breaks no stretch",
         {{2, 5, 100}, {10, 0.99, 100}, {20, 5, 100}, {28, 5, 100}}, 30, 18},
        {"exactly 1 % is worth it", {{2, 5, 100}, {10, 1, 100}, {20, 5, 100}, {28, 5, 100}}, 30, 10},
        {"a purchase that adds nothing never counts", {{15, 0, 0}}, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The length of the run comes from its number of minutes, so a run without purchases still
        // has a stretch of 30.
        PacingSeries s = MadeUpRun(std::vector<double>(c.minutes, 100));
        s.purchases = c.purchases;
        EXPECT_DOUBLE_EQ(ComputePacing(s).longestDryStretchMinutes, c.longest);
    }
    // Over part of a run: the ends of the part bound the stretches.
    const std::vector<Purchase> p{{2, 5, 100}, {40, 5, 100}};
    // The purchase at 40 lies outside this part, so the stretch runs from 2 to the end at 30. With
    // the end at 60 it runs from 2 to 40, which is 38.
    EXPECT_DOUBLE_EQ(Management::Bot::LongestDryStretch(p, 0, 30), 28);
    EXPECT_DOUBLE_EQ(Management::Bot::LongestDryStretch(p, 0, 60), 38);
}

// The mean of minutes 1 to 5 is the target, and the average of three minutes in a row after the
// move must reach it. In the first row minutes 8 to 10 average about 87 and minutes 9 to 11
// average 120, so the income is back at minute 11, 5 after the move. The minute of the move stays
// out of the average: in the second row 90, 10 and 250 would average about 117 and pass wrongly.
// Reaching the mean exactly is enough, as 90, 100 and 110 show.
TEST(PacingReportTest, TheIncomeIsBackWhenThreeMinutesAfterAMoveAverageWhatTheFiveBeforeIt) {
    struct Case {
        const char* name;
        std::vector<double> incomes;  // the move happens in minute 6
        std::vector<std::pair<int, std::string>> moves;
        // One entry per move, in order; an empty one means the income was not back before the next
        // move or the end of the run.
        std::vector<std::optional<int>> recovery;
    } cases[] = {
        {"back after climbing", {100, 100, 100, 100, 100, 90, 10, 50, 90, 120, 150, 150}, {{6, "CITY"}}, {5}},
        {"a single good minute is not enough", {100, 100, 100, 100, 100, 90, 10, 250, 0, 0, 0, 0}, {{6, "CITY"}}, {std::nullopt}},
        {"never back", {100, 100, 100, 100, 100, 90, 10, 20, 30, 40, 50, 60}, {{6, "CITY"}}, {std::nullopt}},
        {"judged against the mean before the move",
         {50, 150, 50, 150, 100, 0, 90, 100, 110, 0, 0, 0}, {{6, "CITY"}}, {3}},
        {"a second move ends the first wait",
         {100, 100, 100, 100, 100, 90, 10, 20, 30, 40, 50, 60}, {{6, "CITY"}, {9, "METROPOLIS"}},
         {std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = ComputePacing(MadeUpRun(c.incomes, c.moves));
        EXPECT_EQ(p.recoveryMinutesAfterMove, c.recovery);
        // The starting destination adds one to the number of moves. This must stop the test on a
        // mismatch, because the lines below index the list.
        ASSERT_EQ(p.destinations.size(), c.moves.size() + 1);
        EXPECT_EQ(p.destinations[0].name, "VILLAGE");
        EXPECT_EQ(p.destinations[1].name, "CITY");
        EXPECT_EQ(p.destinations[1].minute, 6);
    }
}

TEST(PacingReportTest, CountsPurchasesPerWindowAndNotesTheMilestonesAndTheIncomeShares) {
    PacingSeries s = MadeUpRun(std::vector<double>(65, 100));
    s.minutes[9].purchases = 4;    // minute 10: the first ten minutes
    s.minutes[10].purchases = 2;   // minute 11: the second
    s.minutes[64].purchases = 1;   // minute 65: the seventh, not yet whole
    s.minutes[6].newDepartments = {"DENTIST"};
    // Two departments opened in the same minute become two entries, both at minute 21, in the
    // order given here.
    s.minutes[20].newDepartments = {"EYE_SPECILIST", "GYNAECOLOGIST"};
    // The milestone keeps the first minute that qualifies, so the larger sum at minute 45 does not
    // move it from 40. The missions below work alike: 50 stays, not 51.
    s.minutes[39].cash = 2e14;
    s.minutes[44].cash = 5e14;
    s.minutes[49].allMissionsDone = true;
    s.minutes[50].allMissionsDone = true;
    // Windows of 30 minutes include their start and exclude their end: 1 and 29.9 fall in the
    // first, 30 opens the second. The one at 31 adds only 0.5 % and is left out, and 64 falls in
    // the third, which the run ends early.
    s.purchases = {{1, 5, 100}, {29.9, 5, 100}, {30, 5, 100}, {31, 0.5, 100}, {64, 2, 100}};
    s.earnedBySource = {{"treatment", 600}, {"fees", 100}, {"pharmacyCoin", 200}, {"investor", 100}};
    const auto p = ComputePacing(s);
    // These counts come from the minutes' own purchases fields, not from the purchase list, which
    // is why they add up to 7 while the list has five entries.
    EXPECT_EQ(p.purchasesPer10Min, (std::vector<int>{4, 2, 0, 0, 0, 0, 1}));
    EXPECT_EQ(p.meaningfulPurchasesPer30Min, (std::vector<int>{2, 1, 1}));
    ASSERT_EQ(p.departments.size(), 4u);
    EXPECT_EQ(p.departments[0].name, "ENT");
    EXPECT_EQ(p.departments[0].minute, 0);
    EXPECT_EQ(p.departments[1].minute, 7);
    EXPECT_EQ(p.departments[3].name, "GYNAECOLOGIST");
    EXPECT_EQ(p.departments[3].minute, 21);
    EXPECT_EQ(p.cash1e14Minute, 40);
    EXPECT_EQ(p.missionsDoneMinute, 50);
    // Shares are taken of the total of 1000, so 600 gives 0.6.
    EXPECT_DOUBLE_EQ(p.incomeBySource.at("treatment"), 0.6);
    EXPECT_DOUBLE_EQ(p.incomeBySource.at("investor"), 0.1);
    // A source that earned nothing still has an entry of 0; at() would throw if it were missing.
    EXPECT_DOUBLE_EQ(p.incomeBySource.at("offline"), 0);
    EXPECT_DOUBLE_EQ(p.incomeBySource.at("missions"), 0);

    // The document has the report's keys and nothing else; what never happened is null.
    const auto j = ComputePacing(MadeUpRun({1, 1})).ToJson();
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    // The comparison depends on order, and the keys are expected alphabetically, so a new key in
    // the report belongs at its sorted place here.
    EXPECT_EQ(keys, (std::vector<std::string>{"cash1e14Minute", "departments", "destinations", "incomeBySource",
                                              "longestDryStretchMinutes", "meaningfulPurchasesPer30Min",
                                              "missionsDoneMinute", "purchasesPer10Min",
                                              "recoveryMinutesAfterMove"}));
    EXPECT_TRUE(j["cash1e14Minute"].is_null());
    EXPECT_TRUE(j["missionsDoneMinute"].is_null());
    EXPECT_EQ(j["departments"][0]["name"], "ENT");
}

}  // namespace
