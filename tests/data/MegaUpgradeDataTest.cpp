// The mega-upgrade data: the shipped document holds the 26 upgrades with the planned values and
// prices, and whatever a designer writes, the loader reports what it cannot use and goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MegaUpgradeDataContainer.h"

using Management::Scriptable::DataProblems;
using Management::Scriptable::MegaUpgradeDataContainer;
using Management::Scriptable::MegaUpgradeTypes;

namespace {

TEST(MegaUpgradeData, TheShippedDocumentHoldsEveryUpgrade) {
    std::vector<std::string> problems;
    // DataProblems gathers the loader's complaints in the vector, so the same call yields both the
    // data and the list of what was wrong with it.
    const auto data = MegaUpgradeDataContainer::LoadAsset(WARDLY_SOURCE_ASSETS, DataProblems(problems));
    ASSERT_TRUE(data.has_value());
    // front() on an empty vector would be undefined, but gtest evaluates the streamed message only
    // when the check fails, and then there is at least one problem.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(data->MegaUpgradeDataArr().size(), 26u);
    // The expected settings of one upgrade. The table covers 13 of the 26 entries: nine that are
    // on sale and four that are inactive.
    struct Planned {
        MegaUpgradeTypes type;
        float value;
        std::vector<int32_t> prices;
        bool inactive;
    };
    // Price ladders shared by several rows, one price per level: five levels for the common
    // upgrades, eight for the research ones.
    const std::vector<int32_t> five = {10, 20, 40, 80, 150}, research = {5, 10, 15, 25, 40, 60, 80, 100};
    const Planned planned[] = {
        {MegaUpgradeTypes::COMPULSIVE_PATIENTS, 5, five, false},
        {MegaUpgradeTypes::PHARMACY_RnD, 20, five, false},
        {MegaUpgradeTypes::ROBOTIC_ATTENDANTS, 10, five, false},
        {MegaUpgradeTypes::STAFF_BENIFITS, 5, five, false},
        {MegaUpgradeTypes::RECEPTION_BONUS, 5, five, false},
        {MegaUpgradeTypes::FAMILY_TREATMENT_PACKAGE, 12.5f, {5, 30, 60, 120, 200}, false},
        {MegaUpgradeTypes::PATIENTS_ON_BUS, 50, {20, 40, 80, 150}, false},
        {MegaUpgradeTypes::ENT_RnD, 5, research, false},
        {MegaUpgradeTypes::DIETARY_RnD, 5, research, false},
        {MegaUpgradeTypes::INVESTOR_MARKETING, 5, {50}, true},
        {MegaUpgradeTypes::TAX_BENIFITS, 5, {50}, true},
        {MegaUpgradeTypes::MEGA_ADVERTISING, 5, {50}, true},
        {MegaUpgradeTypes::SANITISATION_RnD, 5, {50}, true},
    };
    for (const auto& p : planned) {
        const auto& d = data->GetData(p.type);
        // Names the upgrade in any failure below, since all rows run through the same lines.
        SCOPED_TRACE(d.Title());
        EXPECT_EQ(d.UpgradeType(), p.type);
        EXPECT_FLOAT_EQ(d.Value(), p.value);
        EXPECT_EQ(d.LevelPricingArr(), p.prices);
        EXPECT_EQ(d.IsInactive(), p.inactive);
        EXPECT_FALSE(d.Title().empty());
        EXPECT_FALSE(d.Description().empty());
        EXPECT_FALSE(d.Icon().empty());
    }
    // Counts over the whole list, not just the table. With the four inactive rows above already
    // confirmed, a total of 4 means that no other entry is inactive.
    int inactive = 0;
    for (const auto& d : data->MegaUpgradeDataArr()) inactive += d.IsInactive();
    EXPECT_EQ(inactive, 4);
}

TEST(MegaUpgradeData, PricesByLevel) {
    // Levels index the price list from zero. Three prices give MaxLevel 3 and valid levels 0 to 2,
    // so level 3, where nothing is left to buy, and -1 both give no price.
    MegaUpgradeDataContainer::MegaUpgradeData d;
    d.levelPricingArr = {10, 25, 60};
    EXPECT_EQ(d.MaxLevel(), 3);
    EXPECT_EQ(d.PriceAt(0), 10);
    EXPECT_EQ(d.PriceAt(2), 60);
    EXPECT_EQ(d.PriceAt(3), std::nullopt);
    EXPECT_EQ(d.PriceAt(-1), std::nullopt);
    MegaUpgradeDataContainer empty;
    // GetData can be called for a type the container lacks and answers with an entry of no levels.
    // Has is what tells an absent upgrade from a present one.
    EXPECT_EQ(empty.GetData(MegaUpgradeTypes::ENT_RnD).MaxLevel(), 0);
    EXPECT_FALSE(empty.Has(MegaUpgradeTypes::ENT_RnD));
}

struct BadCase {
    const char* name;
    // A std::string and not a pointer, because some rows build their text at run time with the
    // helper below and the row must own the result.
    std::string text;
    bool loads;            // a document comes back at all
    // Compared only when a document comes back, so the 0 in rows that do not load is just a
    // filler.
    size_t entries;        // the entries kept
    const char* problem;   // a line that must be among the problems
};

TEST(MegaUpgradeData, WhatCannotBeUsedIsReportedAndLeftOut) {
    // Wraps the given fields in a document with a single ENT_RnD entry, so a row spells out only
    // the value and prices it is about.
    const auto one = [](const std::string& fields) {
        return R"({"megaUpgradeDataArr": [{"title": "T", "upgradeTypes": "ENT_RnD", )" + fields + "}]}";
    };
    // The order matters: the "twice" row is picked by its index, 11, at the end of the test, so a
    // row inserted before it means changing that index.
    const BadCase cases[] = {
        {"not json", "{nope", false, 0, "Mega upgrade data is not a JSON document"},
        {"a list", "[1, 2]", false, 0, "Mega upgrade data is not a JSON document"},
        {"no list", R"({"sprInactiveBG": "#fff"})", false, 0, "has no \"megaUpgradeDataArr\" list"},
        {"unknown type", R"({"megaUpgradeDataArr": [{"upgradeTypes": "FREE_LUNCH", "levelPricingArr": [1]}]})",
         true, 0, "unknown upgradeTypes \"FREE_LUNCH\""},
        {"not an object", R"({"megaUpgradeDataArr": [7]})", true, 0, "is not an object"},
        {"no prices", one(R"("value": 5, "levelPricingArr": [])"), true, 1, "not for sale"},
        {"a zero price", one(R"("value": 5, "levelPricingArr": [5, 0])"), true, 1, "not for sale"},
        {"a text price", one(R"("value": 5, "levelPricingArr": ["5"])"), true, 1, "not for sale"},
        {"a huge price", one(R"("value": 5, "levelPricingArr": [1e12])"), true, 1, "not for sale"},
        {"a negative value", one(R"("value": -5, "levelPricingArr": [5])"), true, 1,
         "value must be a percentage"},
        {"a text value", one(R"("value": "5", "levelPricingArr": [5])"), true, 1,
         "value must be a percentage"},
        {"twice", R"({"megaUpgradeDataArr": [{"upgradeTypes": "ENT_RnD", "value": 5, "levelPricingArr": [1]},
                                             {"upgradeTypes": "ENT_RnD", "value": 9, "levelPricingArr": [2]}]})",
         true, 1, "a second entry of ENT_RnD"},
        {"missing upgrades", one(R"("value": 5, "levelPricingArr": [5])"), true, 1,
         "has no entry for PATIENTS_ON_BUS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> problems;
        const auto data = MegaUpgradeDataContainer::FromJson(c.text, DataProblems(problems));
        // An ASSERT inside the loop ends the whole test, so the rows after a mismatch do not run.
        ASSERT_EQ(data.has_value(), c.loads);
        if (data) {
            EXPECT_EQ(data->MegaUpgradeDataArr().size(), c.entries);
        }
        // Searches all lines instead of expecting one, because a document with a single entry is
        // also reported for the upgrades it lacks.
        bool found = false;
        for (const auto& p : problems) found |= p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << (problems.empty() ? std::string("no problems") : problems.front());
    }
    // An entry whose prices cannot be read stays on the list, greyed out with no levels; a bad
    // value reads as no effect; of two entries of one type the first one counts.
    auto data = MegaUpgradeDataContainer::FromJson(one(R"("value": 5, "levelPricingArr": [5, 0])"));
    // One bad price discards the whole list: [5, 0] gives 0 levels, not the 1 level that its valid
    // first price would allow.
    EXPECT_TRUE(data->GetData(MegaUpgradeTypes::ENT_RnD).IsInactive());
    EXPECT_EQ(data->GetData(MegaUpgradeTypes::ENT_RnD).MaxLevel(), 0);
    data = MegaUpgradeDataContainer::FromJson(one(R"("value": -5, "levelPricingArr": [5])"));
    EXPECT_FLOAT_EQ(data->GetData(MegaUpgradeTypes::ENT_RnD).Value(), 0);
    // The two entries carry the values 5 and 9, so reading 5 shows that the later one did not
    // overwrite the earlier.
    data = MegaUpgradeDataContainer::FromJson(cases[11].text);
    EXPECT_FLOAT_EQ(data->GetData(MegaUpgradeTypes::ENT_RnD).Value(), 5);
}

}  // namespace
