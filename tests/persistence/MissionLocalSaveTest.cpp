// The local file of mission counters: what it stores, and what it keeps of a damaged one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "persistence/MissionLocalSave.h"
#include "persistence/SaveSerializer.h"

namespace {

using Management::SaveLoad::MissionLocalSave;
using Codec = Arch::Save::SaveCodec<MissionLocalSave>;

// Goes through the text form and back, so both counters must survive the envelope as well as the
// codec.
TEST(MissionLocalSave, CountersAreKeptByIdAndReadBackThroughTheStoreFormat) {
    MissionLocalSave save;
    EXPECT_EQ(save.GetValue("dental_pain"), std::nullopt);
    EXPECT_TRUE(save.Empty());
    save.SetKeyValue("dental_pain", 3);
    save.SetKeyValue("dental_pain", 4);  // replaced, not added
    save.SetKeyValue("physical", 1);
    EXPECT_EQ(save.GetValue("dental_pain"), 4);
    EXPECT_EQ(save.GetValue("Dental_Pain"), std::nullopt);  // ids are stored as given

    auto back = Arch::Save::Decode<MissionLocalSave>(Arch::Save::SerializeToText(save));
    ASSERT_EQ(back.status, Arch::Save::DecodeStatus::Ok);
    EXPECT_EQ(back.value->GetValue("dental_pain"), 4);
    EXPECT_EQ(back.value->GetValue("physical"), 1);
    // Without counters the entry reads as null, not as an empty object.
    EXPECT_EQ(Codec::Write(MissionLocalSave())["missionDictonary"], nullptr);
}

// Each counter is judged alone: "3" is a text, -1 is negative, 3000000000 is above the 32-bit
// limit of 2147483647 and 1.5 is no whole number. These four go, while a and f around them stay.
TEST(MissionLocalSave, ABadCounterIsDroppedAndTheOthersKept) {
    std::string error;
    auto read = Codec::Read(nlohmann::json::parse(R"({"missionDictonary": {
        "a": 2, "b": "3", "c": -1, "d": 3000000000, "e": 1.5, "f": 7}})"), 1, &error);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetValue("a"), 2);
    EXPECT_EQ(read->GetValue("f"), 7);
    for (const char* gone : {"b", "c", "d", "e"}) EXPECT_EQ(read->GetValue(gone), std::nullopt);
    // A document without the entry is an empty save, not an error.
    EXPECT_TRUE(Codec::Read(nlohmann::json::parse(R"({})"), 1, &error)->Empty());
    // A list in place of the object leaves no ids to rescue, so the whole read fails.
    EXPECT_FALSE(Codec::Read(nlohmann::json::parse(R"({"missionDictonary": [1]})"), 1, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
