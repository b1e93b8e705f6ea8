/*
 * Feeds JSON texts to JsonReader::LoadJson and checks both outcomes: a filled record, or no value
 * together with one logged error line. Small local records cover the general rules, with from_json
 * functions that pass each key to ReadField, or with nlohmann's macro. The failure table then runs
 * one bad text per case against the same record, and the closing tests load the game's own
 * document types. Where log output is checked, the capture has to exist before the load, because
 * ErrorLines reads back what was captured.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/DepartmenStaffAndSalarytData.h"
#include "data/DepartmentStaffHireCost.h"
#include "data/DepartmentUpgrades.h"
#include "data/JsonReader.h"
#include "data/ParkingJsonModel.h"
#include "data/WaitingLobbyUnlockModel.h"
#include "platform/Log.h"

namespace {

using Arch::Json::JsonReader;
using Engine::LogCapture;

// Element type of Sample::steps. It gives the reader a nested level, so that a failure can be
// checked for its full path, as in "steps[1].level".
struct Step {
    int32_t level = 0;
    std::string name;
};
// Holds one field for each kind of value under test: integer, float, double, boolean, string and
// list. The initialisers matter, since the first test expects zero, false or empty for keys the
// text leaves out.
struct Sample {
    int32_t count = 0;
    float rate = 0.0f;
    double amount = 0.0;
    bool enabled = false;
    std::string title;
    std::vector<Step> steps;
};

// nlohmann finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as Step.
void from_json(const nlohmann::json& j, Step& s) {
    Arch::Json::ReadField(j, "level", s.level);
    Arch::Json::ReadField(j, "name", s.name);
}
void from_json(const nlohmann::json& j, Sample& s) {
    // The key given here is also what an error message starts with, as in "count: expected an
    // integer", so renaming a key means changing the failure table too.
    Arch::Json::ReadField(j, "count", s.count);
    Arch::Json::ReadField(j, "rate", s.rate);
    Arch::Json::ReadField(j, "amount", s.amount);
    Arch::Json::ReadField(j, "enabled", s.enabled);
    Arch::Json::ReadField(j, "title", s.title);
    // Each element goes through the reader for Step, and a failure inside one is reported with its
    // zero-based index in front of the inner key.
    Arch::Json::ReadField(j, "steps", s.steps);
}

// A record that opts in through nlohmann's macro instead of a hand-written reader.
struct MacroRecord {
    int value = 0;
    std::string text;
    // The WITH_DEFAULT form fills absent keys from a default-constructed record. The plain form of
    // the macro would throw on a missing "text".
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MacroRecord, value, text)
};

// Keeps only the reader's error lines, picked by their prefix, so other captured log output does
// not disturb the counts. Both callers create a LogCapture before they load.
std::vector<std::string> ErrorLines() {
    return Engine::Log::CapturedWithPrefix("Error message: ");
}

TEST(JsonReader, ReadsKnownKeysIgnoresUnknownAndLeavesMissingOnesZero) {
    LogCapture capture;
    // One text mixes the tolerated oddities: a key differing only in case, an unknown nested
    // object, an unknown key inside a step, and a step with no keys at all.
    const auto sample = JsonReader::LoadJson<Sample>(
        R"({"count": 7, "title": "Lobby", "Count": 99, "extra": {"deep": [1, 2]},
            "steps": [{"level": 10, "name": "a", "unknown": true}, {}]})");
    // ASSERT rather than EXPECT, because the lines below dereference the optional and must not run
    // when it is empty.
    ASSERT_TRUE(sample.has_value());
    EXPECT_EQ(sample->count, 7);  // "Count" differs in case and is ignored
    EXPECT_EQ(sample->title, "Lobby");
    EXPECT_EQ(sample->rate, 0.0f);
    EXPECT_EQ(sample->amount, 0.0);
    EXPECT_FALSE(sample->enabled);
    ASSERT_EQ(sample->steps.size(), 2u);
    EXPECT_EQ(sample->steps[0].level, 10);
    // The empty object {} still produces a list element, and its fields keep their defaults.
    EXPECT_EQ(sample->steps[1].level, 0);
    EXPECT_TRUE(sample->steps[1].name.empty());
    EXPECT_TRUE(ErrorLines().empty());
}

TEST(JsonReader, AcceptsWholeNumbersWrittenAsFloatsAndTheIntegerLimits) {
    // The parser stores 2e9 as a floating-point number, so the integer check has to go by value
    // and not by notation. 2,000,000,000 is whole and below the limit of 2,147,483,647. The 1e300
    // would overflow a float but fits the double field.
    const auto sample = JsonReader::LoadJson<Sample>(R"({"count": 2e9, "amount": 1e300})");
    ASSERT_TRUE(sample.has_value());
    EXPECT_EQ(sample->count, 2'000'000'000);
    EXPECT_EQ(sample->amount, 1e300);
    // Exactly the lowest 32-bit value. Its magnitude is one more than the highest positive value,
    // so a range check that treated both signs alike would refuse it.
    const auto low = JsonReader::LoadJson<Sample>(R"({"count": -2147483648})");
    ASSERT_TRUE(low.has_value());
    EXPECT_EQ(low->count, INT32_MIN);
}

TEST(JsonReader, GenericOverRecordsDefinedWithTheLibraryMacro) {
    const auto record = JsonReader::LoadJson<MacroRecord>(R"({"value": 3, "other": 1})");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->value, 3);
    EXPECT_TRUE(record->text.empty());
}

struct FailureCase {
    // Becomes part of the test's name through the lambda at the end of the table, so it must be
    // unique there and hold only letters, digits or underscores.
    const char* name;
    const char* text;
    const char* messagePart;  // expected inside the logged reader message
};

class JsonReaderFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(JsonReaderFailure, LogsOneErrorLineAndGivesNone) {
    LogCapture capture;
    const auto sample = JsonReader::LoadJson<Sample>(GetParam().text);
    EXPECT_FALSE(sample.has_value());
    const auto lines = ErrorLines();
    // Exactly one line: a failure must neither pass silently nor be logged twice. The ASSERT also
    // protects the access to lines[0] below.
    ASSERT_EQ(lines.size(), 1u);
    // Matches a part of the line only, so the remaining wording, such as the parser's position
    // details, may change freely.
    EXPECT_NE(lines[0].find(GetParam().messagePart), std::string::npos) << lines[0];
}

// The first four texts fail in the parser, the others mostly while a field is read. Limits decide
// the overflow cases: 5650000000 is above 2,147,483,647, and 1e300 is above the float maximum of
// about 3.4e38. 1e400 exceeds even a double, about 1.8e308, so the parser refuses it and the
// expected text is nlohmann's error number instead of a field path.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderFailure,
    ::testing::Values(
        FailureCase{"Empty", "", "parse_error"}, FailureCase{"Blank", "  \n ", "parse_error"},
        FailureCase{"Syntax", R"({"count": 1,})", "parse_error"},
        FailureCase{"Truncated", R"({"steps": [{"level": 1})", "parse_error"},
        FailureCase{"TopLevelArray", "[1, 2]", "expected an object, found array"},
        FailureCase{"StringForInteger", R"({"count": "7"})",
                    "count: expected an integer, found string"},
        FailureCase{"FractionForInteger", R"({"count": 2.5})", "count: expected an integer"},
        FailureCase{"BooleanForInteger", R"({"count": true})", "count: expected an integer"},
        FailureCase{"IntegerOverflow", R"({"count": 5650000000})",
                    "count: 5650000000 does not fit a 32-bit signed integer"},
        FailureCase{"FloatOverflow", R"({"rate": 1e300})", "rate: 1e+300 does not fit a float"},
        FailureCase{"NumberForString", R"({"title": 5})", "title: expected a string, found number"},
        FailureCase{"NullForNumber", R"({"amount": null})",
                    "amount: expected a number, found null"},
        FailureCase{"NumberForBoolean", R"({"enabled": 1})", "enabled: expected a boolean"},
        FailureCase{"ObjectForArray", R"({"steps": {}})", "steps: expected an array, found object"},
        FailureCase{"NestedPath", R"({"steps": [{"level": 1}, {"level": "x"}]})",
                    "steps[1].level: expected an integer, found string"},
        FailureCase{"NumberTooLargeForDouble", R"({"amount": 1e400})", "406"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every key of the designer documents, spelled as the documents spell it, reaches its field.
TEST(JsonReader, DepartmentDocumentKeysReachTheirFields) {
    // The fractions used here, such as 0.25, 1.125 and 10.5, are exact in binary, which is why the
    // checks below can compare with EXPECT_EQ.
    const auto doc = JsonReader::LoadJson<Management::Hospital::Json::DepartmentUpgrades>(R"({
        "department": "ENT", "department_type": "ENT", "base_income": 10.5,
        "constant_income": 2.5, "initital_cost": 50, "upgrade_increment": 0.25,
        "salary_hike_initial_cost": 5650000000, "salary_hike_cost_multiply_by": 1.5,
        "waiting_lobby_unlock_initial_cost": 4.75e14, "waiting_lobby_multiply_by": 3,
        "extra_waiting_chair_cost": 200, "description": "d",
        "upgradable_contents": [{"upgrade_name": "Basic", "upgrade_type": "T", "level": 10,
            "income_multiplyer": 2, "time": 1.5, "cost_multiplier": 1.125,
            "description": "s"}]})");
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->department, "ENT");
    EXPECT_EQ(doc->department_type, "ENT");
    EXPECT_EQ(doc->base_income, 10.5);
    EXPECT_EQ(doc->constant_income, 2.5f);
    EXPECT_EQ(doc->initital_cost, 50.0);
    EXPECT_EQ(doc->upgrade_increment, 0.25f);
    // The later clinics' raises and seats start beyond 32 bits.
    EXPECT_EQ(doc->salary_hike_initial_cost, 5650000000LL);
    EXPECT_EQ(doc->salary_hike_cost_multiply_by, 1.5f);
    // Written as 4.75e14 in the text, yet it reaches a whole-number field unchanged:
    // 475,000,000,000,000 is below 2^53, so the double holds it exactly.
    EXPECT_EQ(doc->waiting_lobby_unlock_initial_cost, 475000000000000LL);
    EXPECT_EQ(doc->waiting_lobby_multiply_by, 3);
    EXPECT_EQ(doc->extra_waiting_chair_cost, 200.0);
    EXPECT_EQ(doc->description, "d");
    ASSERT_EQ(doc->upgradable_contents.size(), 1u);
    const auto& stage = doc->upgradable_contents[0];
    EXPECT_EQ(stage.upgrade_name, "Basic");
    EXPECT_EQ(stage.upgrade_type, "T");
    EXPECT_EQ(stage.level, 10);
    EXPECT_EQ(stage.income_multiplyer, 2);
    EXPECT_EQ(stage.time, 1.5);
    EXPECT_EQ(stage.cost_multiplier, 1.125f);
    EXPECT_EQ(stage.description, "s");
}

TEST(JsonReader, TableDocumentKeysReachTheirFields) {
    using namespace Management::Hospital::Json;
    const auto parking = JsonReader::LoadJson<ParkingJsonModel>(R"({
        "ParkingBaseCost": 500, "ParkingCostMultiplier": 10, "UnlockParkingPerUpgrade": 10,
        "MaxUndergroundParkingSlots": 40, "MaxGroundedSlots": 20, "AdvertisementBaseCost": 100,
        "AdvertisementCostMultiplier": 2.5, "AdvertisementMaxPatientsPerMinute": 25})");
    ASSERT_TRUE(parking.has_value());
    EXPECT_EQ(parking->ParkingBaseCost, 500.0f);
    EXPECT_EQ(parking->ParkingCostMultiplier, 10.0f);
    EXPECT_EQ(parking->UnlockParkingPerUpgrade, 10);
    // Checks two keys through their sum: 40 underground slots plus 20 grounded ones give 60.
    EXPECT_EQ(parking->MaxParkingSlots(), 60);
    EXPECT_EQ(parking->AdvertisementBaseCost, 100.0f);
    EXPECT_EQ(parking->AdvertisementCostMultiplier, 2.5f);
    EXPECT_EQ(parking->AdvertisementMaxPatientsPerMinute, 25);

    // The six values all differ, so a key wired to a neighbouring field shows up as a wrong
    // number.
    const auto fees = JsonReader::LoadJson<DepartmenStaffAndSalarytData>(R"({
        "PharmacyStaffHireBaseCost": 1, "PharmacyStaffHireCostMultiplyBy": 2,
        "ConsulationStaffHireBaseCost": 3, "ConsulationStaffHireCostMultiplyBy": 4,
        "ConsultationFees": 10, "ConsultationFeesPercentage": 50})");
    ASSERT_TRUE(fees.has_value());
    EXPECT_EQ(fees->PharmacyStaffHireBaseCost, 1.0);
    EXPECT_EQ(fees->PharmacyStaffHireCostMultiplyBy, 2.0);
    EXPECT_EQ(fees->ConsulationStaffHireBaseCost, 3.0);
    EXPECT_EQ(fees->ConsulationStaffHireCostMultiplyBy, 4.0);
    EXPECT_EQ(fees->ConsultationFees, 10);
    EXPECT_EQ(fees->ConsultationFeesPercentage, 50.0f);

    const auto lobby = JsonReader::LoadJson<WaitingLobbyUnlockModel>(
        R"({"WaitingLobbyBaseCost": 1000, "WaitingLobbyMultuplyBy": 2})");
    ASSERT_TRUE(lobby.has_value());
    EXPECT_EQ(lobby->WaitingLobbyBaseCost, 1000.0);
    EXPECT_EQ(lobby->WaitingLobbyMultuplyBy, 2.0);

    const auto hire = JsonReader::LoadJson<DepartmentStaffHireCost>(
        R"({"staff_hire_cost": [{"department_type": "ENT", "hire_cost_list": ["0", "1e400"]}]})");
    ASSERT_TRUE(hire.has_value());
    ASSERT_EQ(hire->staff_hire_cost.size(), 1u);
    EXPECT_EQ(hire->staff_hire_cost[0].department_type, "ENT");
    // Hire costs stay text. As a JSON number 1e400 would make the whole load fail, as in the
    // failure table, but as a string it arrives unchanged.
    EXPECT_EQ(hire->staff_hire_cost[0].hire_cost_list, (std::vector<std::string>{"0", "1e400"}));
}

}  // namespace
