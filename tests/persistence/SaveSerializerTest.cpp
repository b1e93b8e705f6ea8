/*
 * Checks the text form of a save in both directions. Writing is compared with a slow, plain
 * rebuild of the same bytes; reading goes from whole graphs through partial documents to damaged
 * ones, each of the latter with the status it must give. Handmade data is sealed first, because
 * the decoder refuses a document whose checksum does not match before it looks at the fields.
 * Where loading fails or drops something, the log line is checked too.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SaveTestSupport.h"
#include "persistence/MasterLoader.h"
#include "persistence/SaveSerializer.h"
#include "platform/Log.h"

using Management::SaveLoad::ScoreSetUp;

namespace {

using namespace SaveTest;
using Arch::Save::DecodeStatus;
using nlohmann::json;

// Wraps any data in a header with a matching checksum, so a test can reach the checks behind the
// checksum or claim another version or type.
std::string Seal(const json& data, int version = 1, const char* type = "MasterLoader") {
    return Arch::Save::SealDocument(type, version, data);
}

// An ASSERT cannot be used in a function that returns a value. A failed load is therefore
// recorded, and an empty loader is returned so that the caller can go on without a crash.
MasterLoader RoundTrip(const MasterLoader& m) {
    auto back = Arch::Save::DeserializeFromText<MasterLoader>(Arch::Save::SerializeToText(m));
    EXPECT_TRUE(back.has_value());
    return back.value_or(MasterLoader());
}

TEST(SaveSerializer, EveryFieldOfAFullGraphRoundTrips) {
    MasterLoader original = MakeFullyPopulated();
    MasterLoader loaded = RoundTrip(original);
    ExpectSameGraph(original, loaded);
}

TEST(SaveSerializer, DocumentCarriesMagicTypeVersionAndChecksum) {
    const json doc = json::parse(Arch::Save::SerializeToText(MakeFullyPopulated()));
    EXPECT_EQ(doc["magic"], "WARDLY-SAVE");
    EXPECT_EQ(doc["type"], "MasterLoader");
    EXPECT_EQ(doc["version"], 1);
    // 16 hexadecimal digits hold the full 64-bit checksum.
    EXPECT_EQ(doc["checksum"].get<std::string>().size(), 16u);
    // Enums by value, with the name beside it for people reading the file.
    EXPECT_EQ(doc["data"]["playerGameConfig"]["ftueType"], 41);
    EXPECT_EQ(doc["data"]["playerGameConfig"]["ftueTypeName"], "FTUE_FINISHED");
    EXPECT_EQ(doc["data"]["playerScoreModel"]["currentPrestigeLocationIndex"], 3);
}

// The document as it has always been written: the checksum over the whole compact dump, the
// data pretty-printed on its own and then indented one level. Saved files rely on every byte.
std::string SealedTheLongWay(const json& data, int version, const std::string& type) {
    // Invalid UTF-8 is replaced while dumping. The strict handler would throw on the "bad utf-8"
    // case below.
    constexpr auto replace = json::error_handler_t::replace;
    uint64_t hash = 0xcbf29ce484222325ULL;
    // The zero bytes keep the parts apart. Without them type "A" with version 12 and type "A1"
    // with version 2 would both begin with "A12".
    const std::string hashed =
        type + std::string(1, '\0') + std::to_string(version) + std::string(1, '\0') +
        data.dump(-1, ' ', false, replace);
    // unsigned char matters: a byte from 0x80 up would otherwise be sign-extended where char is
    // signed, and flip the upper bits of the hash. XOR comes before the multiplication, as in
    // FNV-1a; the other order gives different checksums.
    for (unsigned char c : hashed) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    std::string nested;
    for (char c : data.dump(2, ' ', false, replace)) {
        nested += c;
        // Moves the lines after a break one level in. Breaks inside strings are escaped by dump,
        // so a raw '\n' here is layout and no text gets changed.
        if (c == '\n') nested += "  ";
    }
    // The type goes through json so that a quote in it is escaped; the test below uses such a
    // name.
    return "{\n  \"magic\": \"WARDLY-SAVE\",\n  \"type\": " + json(type).dump() +
           ",\n  \"version\": " + std::to_string(version) + ",\n  \"checksum\": \"" +
           Arch::Save::ChecksumHex(hash) + "\",\n  \"data\": " + nested + "\n}\n";
}

TEST(SaveSerializer, SealingWritesTheSameBytesAsEver) {
    json deep = json::object();
    json* at = &deep;
    // at moves into each object just added, giving 300 levels. At two spaces each the innermost
    // lines are indented by about 600 columns.
    for (int i = 0; i < 300; ++i) at = &((*at)["level"] = json::object());  // past 512 columns
    (*at)["end"] = json::array({1, 2.5, "three", nullptr, true, json::object(), json::array()});
    // Chosen for the places where a writer that lays out the text itself can go wrong: empty
    // containers, brackets, quotes and backslashes inside strings, control characters, invalid
    // UTF-8, number limits and deep nesting.
    const std::vector<std::pair<const char*, json>> cases = {
        {"a full graph", Arch::Save::SaveCodec<MasterLoader>::Write(MakeFullyPopulated())},
        {"empty", json::object()},
        {"empty members", json{{"a", json::object()}, {"b", json::array()}, {"c", ""}}},
        {"odd text", json{{"line\nbreak", "tab\tquote\"back\\slash\u0001"},
                          {"{looks:[like],\\\"json\\\"}", "[{\",\":}]\\"},
                          {"", json::array({"", "\\", "\"", "}", json::array({json::array()})})},
                          {"unicode", "caf\u00e9 \u2603 \U0001F600"},
                          {"bad utf-8", std::string("a\xff\xfe b")}}},
        {"numbers", json{{"n", json::array({0, -1, 18446744073709551615ULL, 1e300, -0.0, 0.1})}}},
        {"deep", deep},
    };
    for (const auto& [what, data] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Seal(data, 3, "Some\"Type"), SealedTheLongWay(data, 3, "Some\"Type"));
        // The standalone checksum must agree with the one in the document. That one is stored as
        // hexadecimal text, hence base 16.
        EXPECT_EQ(Arch::Save::SaveChecksum("T", 7, data),
                  std::stoull(json::parse(SealedTheLongWay(data, 7, "T"))["checksum"].get<std::string>(),
                              nullptr, 16));
    }
}

TEST(SaveSerializer, LargeNumbersComeBackBitForBit) {
    // Several of these lie outside the range of a double, such as 1e400 and 1e-400, so saving them
    // as plain JSON numbers would lose them.
    const char* values[] = {"0",
                            "1e400",
                            "1.23456789012345e-7",
                            "-5.5e300",
                            "1e-400",
                            "9.99999999999999e123456789",
                            "123456789.123",
                            "-1",
                            "2.2250738585072014e-308"};
    for (const char* text : values) {
        SCOPED_TRACE(text);
        MasterLoader m(10);
        ScoreSetUp::SetTotalIncome(m.PlayerScoreModel(), Big(text));
        m.HospitalDepartmentSaveModel().UnlockDepartment(DepartmentType::ENT);
        // The same value goes into a second record, so both places that store a large number are
        // covered.
        m.HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->SetTotalInvestment(Big(text));
        MasterLoader back = RoundTrip(m);
        // Compares bits, which is stricter than ==: a last digit lost in the text would show here.
        EXPECT_TRUE(SameBits(back.PlayerScoreModel().TotalIncome(), Big(text)));
        EXPECT_TRUE(SameBits(
            back.HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->TotalInvestment(),
            Big(text)));
    }
}

TEST(SaveSerializer, LargeNumberMayAlsoBeWrittenAsText) {
    // 1.5e400 could not be given as a JSON number, since the parser refuses values past the double
    // range.
    const json data = {{"playerScoreModel", {{"totalIncome", "1.5e400"}}}};
    auto m = Arch::Save::DeserializeFromText<MasterLoader>(Seal(data));
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->PlayerScoreModel().TotalIncome() == Big("1.5e400"));
}

TEST(SaveSerializer, MissingFieldsTakeTheirInitialValues) {
    // An older or partial save: a few fields only.
    const json data = {
        {"playerScoreModel", {{"diamondCount", 5}}},
        {"hospitalDepartmentSaveModel",
         {{"hospitalDepartmentData", json::array({{{"departmentType", 1}}})}}},
        {"parkingUnitSaveModel", {{"parkingRevealIndex", 2}}},
    };
    auto m = Arch::Save::DeserializeFromText<MasterLoader>(Seal(data));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->PlayerScoreModel().DiamondCount(), 5);
    EXPECT_TRUE(m->PlayerScoreModel().TotalIncome().IsZero());
    EXPECT_EQ(m->PlayerScoreModel().CompletedMissionIds(), nullptr);
    EXPECT_FALSE(m->PlayerScoreModel().CurrentMissionID().has_value());
    // The record held just "departmentType": 1, which has to be found as DENTIST with the values
    // of a newly unlocked department.
    const auto* dentist = m->HospitalDepartmentSaveModel().GetData(DepartmentType::DENTIST);
    ASSERT_NE(dentist, nullptr);
    EXPECT_EQ(dentist->CurrLevel(), 1);
    EXPECT_EQ(dentist->StaffCount(), 1);
    EXPECT_EQ(dentist->UnlockedWaitingSeats(), 1);
    EXPECT_TRUE(dentist->IsDepartmentUnlocked());
    EXPECT_EQ(m->ParkingUnitSaveModel().parkingRevealIndex, 2);
    EXPECT_EQ(m->ParkingUnitSaveModel().patientsPerMin, 10);
    EXPECT_EQ(m->PlayerGameConfig().SaveAttempt(), 0);
    EXPECT_EQ(m->PlayerGameConfig().TravelCount(), 0);  // saves from before moves were counted
    EXPECT_EQ(m->MegaUpgradeSaveModel().GetLevel(MegaUpgradeTypes::ENT_RnD), 0);
    EXPECT_FALSE(m->PromoCode().IsTravelledToCityCodeused());

    // Data without any record is still a valid save and loads as a first-time game.
    auto empty = Arch::Save::DeserializeFromText<MasterLoader>(Seal(json::object()));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->IsFirstTimeGame());
}

TEST(SaveSerializer, NoneAndEmptyMissionValuesStayDistinct) {
    MasterLoader withEmpty(10);
    // An existing but empty list and an empty id. Both have to come back as they are, not as null
    // or no value, which the second half of the test covers.
    withEmpty.PlayerScoreModel().SetMissionComplete(std::make_shared<std::vector<std::string>>());
    withEmpty.PlayerScoreModel().SetCurrentMissionID(std::string());
    MasterLoader back = RoundTrip(withEmpty);
    ASSERT_NE(back.PlayerScoreModel().CompletedMissionIds(), nullptr);
    EXPECT_TRUE(back.PlayerScoreModel().CompletedMissionIds()->empty());
    EXPECT_EQ(back.PlayerScoreModel().CurrentMissionID(), std::optional<std::string>(""));

    MasterLoader withNone(10);
    MasterLoader backNone = RoundTrip(withNone);
    EXPECT_EQ(backNone.PlayerScoreModel().CompletedMissionIds(), nullptr);
    EXPECT_FALSE(backNone.PlayerScoreModel().CurrentMissionID().has_value());
}

TEST(SaveSerializer, FlagsOnlyASaveCanClearSurvive) {
    // Both flags are true in a new record, so the false values here differ from what a missing
    // field would give.
    const json department = {
        {"departmentType", 0}, {"isDepartmentUnlocked", false}, {"isWaitingChairUnlocked", false}};
    const json data = {
        {"hospitalDepartmentSaveModel", {{"hospitalDepartmentData", json::array({department})}}}};
    auto m = Arch::Save::DeserializeFromText<MasterLoader>(Seal(data));
    ASSERT_TRUE(m);
    EXPECT_FALSE(
        m->HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->IsDepartmentUnlocked());
    // Written out again to show that false is stored explicitly. If it were left out, the next
    // load would turn it back into true.
    const json again = json::parse(Arch::Save::SerializeToText(*m));
    const json& record = again["data"]["hospitalDepartmentSaveModel"]["hospitalDepartmentData"][0];
    EXPECT_EQ(record["isDepartmentUnlocked"], false);
    EXPECT_EQ(record["isWaitingChairUnlocked"], false);
}

TEST(SaveSerializer, EnumValueWinsOverItsName) {
    // A contradictory pair: 41 means finished, while the name says NONE. The number decides; the
    // name is there for readers.
    const json data = {{"playerGameConfig", {{"ftueType", 41}, {"ftueTypeName", "NONE"}}}};
    auto m = Arch::Save::DeserializeFromText<MasterLoader>(Seal(data));
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->PlayerGameConfig().Is_FTUE_Played());
}

TEST(SaveSerializer, LayoutAndWhitespaceDoNotMatter) {
    // The checksum covers the canonical data, so a re-indented file still loads.
    const std::string text = Arch::Save::SerializeToText(MakeFullyPopulated());
    // Parsing and dumping gives compact text with the same values. The checksum is taken over the
    // data, not over the text as it stands in the file.
    auto m = Arch::Save::DeserializeFromText<MasterLoader>(json::parse(text).dump());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->PlayerScoreModel().DiamondCount(), 37);
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // Fails if the text to damage is not there. Otherwise a change in the format would leave the
    // document intact and the case would test nothing.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// damage receives a valid document and returns the text to decode. Some rows ignore the input and
// build their own.
struct DamageCase {
    const char* name;
    std::function<std::string(const std::string& good)> damage;
    DecodeStatus expected;
};

// The rows also fix the order of the checks. Version 0 leaves the checksum stale too, yet
// BadVersion is expected, so the version is judged before the checksum. A changed type tag gives
// BadChecksum, so the type is judged after it, and WrongType needs a properly sealed document.
const DamageCase kDamageCases[] = {
    {"empty", [](const std::string&) { return std::string(); }, DecodeStatus::Empty},
    {"blank", [](const std::string&) { return std::string(" \n"); }, DecodeStatus::Empty},
    {"not JSON", [](const std::string&) { return std::string("PK\x03\x04 binary"); },
     DecodeStatus::NotJson},
    {"JSON but not an object", [](const std::string&) { return std::string("[1,2]"); },
     DecodeStatus::NotJson},
    {"truncated", [](const std::string& g) { return g.substr(0, g.size() / 2); },
     DecodeStatus::NotJson},
    {"wrong magic", [](const std::string& g) { return Replace(g, "WARDLY-SAVE", "WARDLY-SAVX"); },
     DecodeStatus::WrongMagic},
    {"flipped digit in data",
     [](const std::string& g) {
         // The result is still valid JSON with a plausible number, so the checksum alone can
         // reveal the change.
         return Replace(g, "\"diamondCount\": 37", "\"diamondCount\": 97");
     },
     DecodeStatus::BadChecksum},
    {"flipped type tag",
     [](const std::string& g) { return Replace(g, "MasterLoader", "MasterLoadxr"); },
     DecodeStatus::BadChecksum},
    {"changed version",
     [](const std::string& g) { return Replace(g, "\"version\": 1", "\"version\": 0"); },
     DecodeStatus::BadVersion},
    {"newer version", [](const std::string&) { return Seal(json::object(), 2); },
     DecodeStatus::NewerVersion},
    {"other type", [](const std::string&) { return Seal(json::object(), 1, "MissionLocalSave"); },
     DecodeStatus::WrongType},
    {"field of the wrong kind",
     [](const std::string&) {
         // Sealed after the wrong value went in: the checksum matches, and the refusal has to come
         // from reading the field.
         return Seal({{"playerScoreModel", {{"diamondCount", "many"}}}});
     },
     DecodeStatus::BadData},
    {"32-bit field out of range",
     [](const std::string&) {
         // 5000000000 is above 2147483647. It must be refused, not cut down to its lower 32 bits.
         return Seal({{"playerGameConfig", {{"saveAttempt", 5000000000LL}}}});
     },
     DecodeStatus::BadData},
    {"department without its type",
     [](const std::string&) {
         // A missing level would get its initial value, but a record without a type belongs to no
         // department, so the whole document is refused.
         return Seal({{"hospitalDepartmentSaveModel",
                       {{"hospitalDepartmentData", json::array({{{"currLevel", 3}}})}}}});
     },
     DecodeStatus::BadData},
    {"mission list holding numbers",
     [](const std::string&) {
         return Seal({{"playerScoreModel", {{"completedMissionIds", json::array({1, 2})}}}});
     },
     DecodeStatus::BadData},
};

TEST(SaveSerializer, DamagedDocumentsAreRefusedWithAReason) {
    const std::string good = Arch::Save::SerializeToText(MakeFullyPopulated());
    for (const auto& c : kDamageCases) {
        SCOPED_TRACE(c.name);
        const std::string text = c.damage(good);
        auto result = Arch::Save::Decode<MasterLoader>(text);
        EXPECT_EQ(result.status, c.expected) << result.message;
        EXPECT_FALSE(result.value.has_value());
        EXPECT_FALSE(result.message.empty());
        // Messages must stay within printable ASCII, 0x20 to 0x7e, even when the input holds
        // control bytes as in the "not JSON" row.
        for (unsigned char ch : result.message)
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << result.message;

        Engine::LogCapture capture;
        // The second argument names the source of the text and appears in the log line checked
        // next.
        EXPECT_FALSE(Arch::Save::DeserializeFromText<MasterLoader>(text, "cloud copy"));
        EXPECT_TRUE(Engine::Log::ContainsPrefix("Game Error! cloud copy was not loaded: "));
    }
}

TEST(SaveSerializer, NewerVersionSaysWhichVersions) {
    auto result = Arch::Save::Decode<MasterLoader>(Seal(json::object(), 3));
    EXPECT_EQ(result.status, DecodeStatus::NewerVersion);
    // The message names both the version found and the highest one supported.
    EXPECT_NE(result.message.find("version 3"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("up to version 1"), std::string::npos) << result.message;
}

TEST(SaveSerializer, ShowDocumentIsOneJsonDocumentWithTheHeaderAsFields) {
    const std::string text = Arch::Save::SerializeToText(MakeFullyPopulated());
    // Filled beforehand to prove that success clears the text rather than leaving an old reason in
    // it.
    std::string problem = "stale";
    auto doc = Arch::Save::ShowDocument(text, &problem);
    ASSERT_TRUE(doc.has_value()) << problem;
    EXPECT_TRUE(problem.empty());
    // It survives a round trip through its own text: one document, nothing before or after.
    const json reread = json::parse(doc->dump(2));
    EXPECT_EQ(reread["type"], "MasterLoader");
    EXPECT_EQ(reread["version"], 1);
    EXPECT_EQ(reread["checksum"], json::parse(text)["checksum"]);
    EXPECT_EQ(reread["checksumOk"], true);
    EXPECT_EQ(reread["data"], json::parse(text)["data"]);

    // A changed byte: still shown, flagged, with the reason.
    json tampered = json::parse(text);
    // The data changes while the old checksum stays in the header, so the two no longer agree.
    tampered["data"]["tampered"] = 1;
    doc = Arch::Save::ShowDocument(tampered.dump(), &problem);
    // A bad checksum does not prevent showing: the document and the reason both come back. Text
    // that is no save gives just the reason.
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ((*doc)["checksumOk"], false);
    EXPECT_NE(problem.find("checksum"), std::string::npos) << problem;

    // Not a save at all: nothing to show, and why.
    EXPECT_FALSE(Arch::Save::ShowDocument("{\"magic\":1}", &problem).has_value());
    EXPECT_EQ(problem.rfind("not a save", 0), 0u) << problem;
    EXPECT_FALSE(Arch::Save::ShowDocument("", &problem).has_value());
}

}  // namespace

namespace {

// A save holding two records of one department: every lookup finds the first, so the second is
// dropped with a warning and the hospital is built from the record the game reads.
TEST(SaveSerializer, ASecondRecordOfOneDepartmentIsDroppedWithAWarning) {
    Engine::LogCapture capture;
    MasterLoader original = MakeFullyPopulated();
    json doc = json::parse(Arch::Save::SerializeToText(original));
    json& list = doc["data"]["hospitalDepartmentSaveModel"]["hospitalDepartmentData"];
    ASSERT_GE(list.size(), 1u);
    const size_t before = list.size();
    json second = list[0];
    // Seven levels higher, so the check in the loop can tell which of the two records was kept.
    second["currLevel"] = list[0]["currLevel"].get<int>() + 7;
    list.push_back(second);
    // The data was edited, so it is sealed again. With the old checksum the load would fail before
    // it reached the duplicate.
    auto loaded = Arch::Save::DeserializeFromText<MasterLoader>(Seal(doc["data"]));
    ASSERT_TRUE(loaded.has_value());
    const auto& records = loaded->HospitalDepartmentSaveModel().HospitalDepartmentData();
    // Back to the count before the push: one record was dropped and no other was lost.
    ASSERT_EQ(records.size(), before);
    const auto type = original.HospitalDepartmentSaveModel().HospitalDepartmentData().front().DepartmentType();
    int seen = 0;
    for (const auto& r : records)
        if (r.DepartmentType() == type) {
            ++seen;
            EXPECT_EQ(r.CurrLevel(), list[0]["currLevel"].get<int>());
        }
    // Exactly one record of this department remains; its level was compared with the first one in
    // the loop.
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(Engine::Log::CapturedWithPrefix("Saved game holds a second record of department").size(), 1u);
}

}  // namespace
