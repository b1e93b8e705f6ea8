/*
 * Runs the gameplay data check over the shipped assets, which must give no problems, and then over
 * copies in which one document at a time has been replaced by a broken one. The fixture owns a
 * temporary directory; a case refills it from the source assets, overwrites one file and passes
 * the copy's path to the check. The source assets are only read, so a failing case can't damage
 * them. A broken case passes when at least one returned line starts with the expected text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "game/GameplayDataCheck.h"
#include "platform/Paths.h"

namespace {

namespace fs = std::filesystem;

// A copy of the real designer data with one file broken per case.
class GameplayDataCheckTest : public ::testing::Test {
protected:
    // mkdtemp writes the generated name into its argument, so the template has to be a writable
    // local array and not a string literal. The result points into that array and is copied into
    // dir before the array goes out of scope.
    void SetUp() override {
        char tmpl[] = "/tmp/wardly-gdc-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The old tree has to go first, because fs::copy without an overwrite option throws when a
    // target file already exists. On the first call there is nothing to remove, which remove_all
    // accepts.
    void FreshCopy() {
        fs::remove_all(dir + "/assets");
        fs::copy(WARDLY_SOURCE_ASSETS, dir + "/assets", fs::copy_options::recursive);
    }
    // Replaces the whole file instead of editing it. The stream is a temporary, so it is flushed
    // and closed at the end of the statement, before the check opens the file.
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(dir + "/assets/" + rel) << text;
    }
    std::string dir;
};

struct BrokenCase {
    const char* file;
    const char* text;
    // The start of a problem line, not the whole of it, so details that follow may vary.
    const char* expected;
};

}  // namespace

TEST_F(GameplayDataCheckTest, TheShippedDataHasNoProblems) {
    EXPECT_EQ(Management::CheckGameplayData(WARDLY_SOURCE_ASSETS), std::vector<std::string>{});
}

TEST_F(GameplayDataCheckTest, EachBrokenDocumentGivesOneClearLine) {
    // The car_mover case shows a rule across fields: moveSpeed 6 / turnSpeed 6 gives 1, and a
    // cornorDistanceCheck of 0.5 is not above it.
    const BrokenCase cases[] = {
        {"data/prestige.json", R"({"prestigeDataArr": [{"prestigeLocationType": "MARS", "profitMultiplyer": 1}]})",
         "data/prestige.json entry 0: unknown prestigeLocationType \"MARS\""},
        {"data/cars.json", R"({"carDataList": [{"carType": "NORMAL_CAR", "carBaseList": ["Car_Purple"]}]})",
         "data/cars.json entry 0: template \"Car_Purple\" has no prefab"},
        {"data/car_mover.json",
         R"({"moveSpeed": 6, "turnSpeed": 6, "carParkingSpeed": 2, "carParkingTurnSpeed": 3,
             "cornorDistanceCheck": 0.5, "cornorDistanceCheckInReverse": 1.6,
             "lastPositionCheck": 0.8, "parkingSlotDistanceCheck": 0.1})",
         "data/car_mover.json: cornorDistanceCheck must be above 1.000000 (moveSpeed / turnSpeed)"},
        {"data/game_load_probability.json",
         R"({"gameLoadProbability": [{"probabilityType": "CAR_SPAWN_PROBABILITY", "percentage": 140}]})",
         "data/game_load_probability.json entry 0: percentage must be a whole number from 0 to 100"},
        {"data/game_notifications.json", R"({"notificationDataArr": []})",
         "data/game_notifications.json: no message for PARKING_FULL"},
        {"data/doctors.json", R"({"doctorDataList": []})", "data/doctors.json: no doctor for ENT"},
        {"data/patient_types.json", R"({"patientDataHolders": [], "humanExpressionDataList": [{"moodState": "GRUMPY"}]})",
         "data/patient_types.json mood 0: unknown moodState \"GRUMPY\""},
        {"scenes/village.json", "{ broken", "scenes/village.json: malformed JSON in"},
        // Values of the wrong kind: old checks threw out of the whole data check on them.
        {"data/game_load_probability.json", R"({"gameLoadProbability":[5]})",
         "data/game_load_probability.json entry 0: percentage must be a whole number"},
        {"data/game_notifications.json", R"({"notificationDataArr": [{"notificationType": 3, "message": 5}]})",
         "data/game_notifications.json entry 0: empty message"},
        {"data/prestige.json", R"({"prestigeDataArr": [7]})",
         "data/prestige.json entry 0: unknown prestigeLocationType"},
        {"prefabs/Doctor.json", R"({"name": 5, "components": [{"type": "GeneralDoctor"}]})",
         "prefabs/Doctor.json: \"name\" must be a text"},
        {"prefabs/Doctor.json", R"({"name": "Doctor", "components": [{"type": ["GeneralDoctor"]}]})",
         "prefabs/Doctor.json (\"Doctor\") component 0: needs a \"type\" text"},
        {"scenes/village.json", R"({"objects": [{"name": "Ground", "layer": 1e30}]})",
         "scenes/village.json object 0 (\"Ground\"): \"layer\" must be a whole number from 0 to 31"},
        {"scenes/village.json", R"({"objects": [{"name": "Ground", "children": [{"name": {}}]}]})",
         "scenes/village.json object 0 (\"Ground\") child 0: \"name\" must be a text"},
    };
    for (const auto& c : cases) {
        // Without a new copy, the file broken by the previous case would still be there and could
        // supply this case's problems.
        FreshCopy();
        Write(c.file, c.text);
        auto problems = Management::CheckGameplayData(dir + "/assets");
        bool found = false;
        // rfind with position 0 can match only at the start, which makes it a prefix test. Other
        // lines are allowed, since one replaced document can lack several things at once.
        for (const auto& p : problems) found |= p.rfind(c.expected, 0) == 0;
        EXPECT_TRUE(found) << c.file << ": expected a line starting \"" << c.expected << "\"";
    }
}
