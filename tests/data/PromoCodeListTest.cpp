// The promo-code list as designers write it: codes in order, an optional cash amount, and
// documents the game refuses with a line saying why.
#include <gtest/gtest.h>

#include "data/DataProblems.h"
#include "data/PromoCodeList.h"

using Management::Scriptable::DataProblems;
using Management::Scriptable::PromoCodeList;

// A repeated code is not an error: "A1" stands at positions 0 and 2, and the lookup gives 0.
TEST(PromoCodeListTest, ReadsTheCodesInOrderAndTheCashAmount) {
    std::vector<std::string> problems;
    auto list = PromoCodeList::FromJson(
        R"({"Promocodes": ["A1", "B2", "A1"], "cashReward": "5e15"})", DataProblems(problems));
    ASSERT_TRUE(list);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(list->PositionOf("A1"), 0u) << "the first matching place counts";
    EXPECT_EQ(list->PositionOf("B2"), 1u);
    EXPECT_EQ(list->PositionOf("a1"), std::nullopt) << "case counts";
    // The amount is a number written as text in the document.
    EXPECT_EQ(list->cashReward, LargeNumber(5e15));
}

// Two degrees of failure: without a usable "Promocodes" list nothing comes back, while a bad code
// or cash amount is only left out. Both must be reported.
TEST(PromoCodeListTest, BrokenDocumentsAreReportedAndGiveNoCodes) {
    struct Case {
        const char* what;
        const char* text;
        bool read;       // a list comes back at all
        // In ["A", 7, "", null] only "A" is kept, since a code has to be non-empty text.
        size_t codes;    // codes kept
    };
    const Case cases[] = {
        {"not JSON", "{", false, 0},
        {"a list, not an object", R"(["A"])", false, 0},
        {"no code list", R"({"codes": ["A"]})", false, 0},
        {"codes of the wrong kind", R"({"Promocodes": ["A", 7, "", null]})", true, 1},
        {"a cash amount that is not text", R"({"Promocodes": ["A"], "cashReward": 5})", true, 1},
        {"a negative cash amount", R"({"Promocodes": ["A"], "cashReward": "-5"})", true, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        auto list = PromoCodeList::FromJson(c.text, DataProblems(problems));
        EXPECT_EQ(bool(list), c.read) << c.what;
        EXPECT_FALSE(problems.empty()) << c.what;
        if (list) {
            EXPECT_EQ(list->Promocodes.size(), c.codes) << c.what;
            // A refused cash amount, such as the number 5 or the text "-5", leaves the built-in
            // 2e12 in place.
            EXPECT_EQ(list->cashReward, LargeNumber(2e12)) << c.what << ": the default stays";
        }
    }
}

// Unlike FromJson, LoadAsset gives a plain list and not an optional, so a missing file shows as an
// empty list plus one line naming the document.
TEST(PromoCodeListTest, AMissingFileGivesNoCodes) {
    std::vector<std::string> problems;
    auto list = PromoCodeList::LoadAsset("/nonexistent", DataProblems(problems));
    EXPECT_TRUE(list.Promocodes.empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("data/promo_codes.json"), std::string::npos);
}
