// The designer documents of the offers, the tutorial, the notices and the sounds as the
// catalogue loads them: for each loader, malformed documents give a line naming the file and
// the field, and the loader keeps its default or leaves the entry out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/BoostersTypeContainer.h"
#include "data/DataProblems.h"
#include "data/DesignerData.h"
#include "data/FTUEDataContainer.h"
#include "data/GameAudioScriptable.h"
#include "data/GameNotificationScriptable.h"
#include "data/PromoCodeList.h"
#include "platform/Log.h"

using Management::Scriptable::BoostersTypeContainer;
using Management::Scriptable::DataProblems;

namespace {

// One malformed text and the complaint it must cause. Each text holds a single defect, because the
// tests require exactly one problem line.
struct BadDocument {
    // Shown as the trace label. The booster test also searches it for "upside down" to choose its
    // checks, so rewording those labels changes what is tested.
    const char* what;
    const char* text;
    // Compared as the beginning of the problem line, so a row may stop early where the rest of the
    // wording does not matter.
    const char* line;  // the one problem line expected
};

// Puts each line on a row of its own, indented by two spaces, for the failure message when the
// number of problems is not one. An empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

TEST(BoosterTuningLoader, MalformedValuesAreReportedAndTheDefaultsKept) {
    // Most of these texts set only one or two keys and still expect a single line, so leaving a
    // key out must not count as a problem.
    const BadDocument cases[] = {
        {"not JSON", "{", "data/boosters.json: not a JSON object"},
        {"a list", "[1]", "data/boosters.json: not a JSON object"},
        {"a time of 0", R"({"boosterWaitInSec": 0})",
         "data/boosters.json: boosterWaitInSec must be a number above 0"},
        {"a time as text", R"({"boosterLifetimeInSec": "30"})",
         "data/boosters.json: boosterLifetimeInSec must be a number above 0"},
        {"a negative chance", R"({"investorGemsRewardProbability": -1})",
         "data/boosters.json: investorGemsRewardProbability must be a whole number"},
        {"a fractional reward", R"({"minInvestorGemsReward": 2.5})",
         "data/boosters.json: minInvestorGemsReward must be a whole number"},
        {"a reward range upside down", R"({"minInvestorGemsReward": 20, "maxInvestorGemsReward": 5})",
         "data/boosters.json: minInvestorGemsReward is above maxInvestorGemsReward"},
        {"a payment range upside down",
         R"({"minInvestorPaymentForDepartmentInPer": 70, "maxInvestorPaymentForDepartmentInPer": 60})",
         "data/boosters.json: minInvestorPaymentForDepartmentInPer is above"},
        {"an icon list that is not a list", R"({"boosterContainerList": {}})",
         "data/boosters.json: boosterContainerList must be a list"},
        {"an icon entry that is not an object", R"({"boosterContainerList": [3]})",
         "data/boosters.json: boosterContainerList[0] is not an object"},
        {"an unknown booster", R"({"boosterPopupContentList": [{"boosterType": "Rocket"}]})",
         "data/boosters.json: boosterPopupContentList[0]: unknown booster type 'Rocket'"},
    };
    // Expected values come from a default-constructed container instead of literals, so a change
    // to the defaults needs no edit here.
    const BoostersTypeContainer defaults;
    for (const BadDocument& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> problems;
        auto tuning = BoostersTypeContainer::FromJson(c.text, DataProblems(problems));
        // Stops the test unless there is exactly one line, which also makes problems[0] valid
        // below.
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        // rfind with start position 0 can match only at the very beginning, so a result of 0 means
        // that the line starts with the expected text.
        EXPECT_EQ(problems[0].rfind(c.line, 0), 0u) << problems[0];
        // A text that is no JSON object may give no tuning at all. Its complaint has been checked
        // by now, and there are no fields to compare.
        if (!tuning) continue;
        // Both lists are empty in every row: either the text does not mention them, or the list or
        // its only entry is unusable and gets left out.
        EXPECT_TRUE(tuning->boosterPopupContentList.empty());
        EXPECT_TRUE(tuning->boosterContainerList.empty());
        // The range rows hold numbers that are valid one by one, such as a minimum of 20 with a
        // maximum of 5. They are checked for the complaint only, not against the defaults.
        if (std::string(c.what).find("upside down") != std::string::npos) continue;
        // Each of these four fields is the malformed one in some row: a wait of 0, a lifetime
        // given as "30", a probability of -1 and a minimum reward of 2.5. In the other rows that
        // get here the field is absent, so the default is expected either way.
        EXPECT_EQ(tuning->BoosterWaitInSec(), defaults.BoosterWaitInSec());
        EXPECT_EQ(tuning->BoosterLifeTimeInSec(), defaults.BoosterLifeTimeInSec());
        EXPECT_EQ(tuning->investorGemsRewardProbability, defaults.investorGemsRewardProbability);
        EXPECT_EQ(tuning->minInvestorGemsReward, defaults.minInvestorGemsReward);
    }
}

TEST(TutorialStepsLoader, MalformedStepsAreReportedAgainstTheFile) {
    // Steps and handlers are numbered from zero in the messages. A name of the wrong JSON kind,
    // such as 4, gets a different line from a string that matches no known step.
    const BadDocument cases[] = {
        {"not JSON", "{", "data/tutorial_steps.json: not a JSON document"},
        {"no step list", R"({"steps": []})",
         "data/tutorial_steps.json: the tutorial table has no ftueDataList"},
        {"a step that is not an object", R"({"ftueDataList": [5]})",
         "data/tutorial_steps.json: tutorial step 0 is not an object"},
        {"an unknown step", R"({"ftueDataList": [{"ftueType": "LAUNCH"}]})",
         "data/tutorial_steps.json: tutorial step 0: unknown ftueType 'LAUNCH'"},
        {"a step name of the wrong kind", R"({"ftueDataList": [{"ftueType": 4}]})",
         "data/tutorial_steps.json: tutorial step 0: ftueType must be a name"},
        {"a bad resolution", R"({"ftueDataList": [], "BaseScreenResolution": [0, 1920]})",
         "data/tutorial_steps.json: the tutorial table's BaseScreenResolution must be above 0"},
        {"handlers that are not a list", R"({"ftueDataList": [], "ftueHandlers": 1})",
         "data/tutorial_steps.json: the tutorial table's ftueHandlers must be a list"},
        {"a handler that is not an object", R"({"ftueDataList": [], "ftueHandlers": [1]})",
         "data/tutorial_steps.json: tutorial handler 0 is not an object"},
        {"an unknown action",
         R"({"ftueDataList": [], "ftueHandlers": [{"ftueType": "WELCOME_MESSAGE", "end": ["Fly"]}]})",
         "data/tutorial_steps.json: tutorial handler 0: unknown action 'Fly'"},
    };
    for (const BadDocument& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> problems;
        // FromJson receives only the text, yet the expected lines begin with the file's path, so
        // the loader itself supplies that name.
        auto table = Management::FTUE::FTUEDataContainer::FromJson(c.text, DataProblems(problems));
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_EQ(problems[0].rfind(c.line, 0), 0u) << problems[0];
        if (!table) continue;
        EXPECT_TRUE(table->ftueDataList.empty());
        // The unknown action 'Fly' costs the handler its place: the entry is dropped whole,
        // although its ftueType is a known one.
        EXPECT_TRUE(table->ftueHandlers.empty());
        // Holds for the row with the resolution [0, 1920] too: the 0 is refused and the width
        // stays at 1080.
        EXPECT_EQ(table->BaseScreenResolution.x, 1080.f);
    }
}

TEST(NotificationTextsLoader, MalformedRecordsAreReportedAgainstTheFile) {
    using Management::GameNotifications::GameNotificationScriptable;
    struct Case {
        BadDocument doc;
        size_t kept;  // records kept
    };
    // What decides whether a record is kept is its type. An unknown type drops it, while a known
    // type with an unusable message is reported and still kept, hence the count of 1 in the last
    // two rows. The number 5 as a message is reported in the same words as an empty one.
    const Case cases[] = {
        {{"not JSON", "{", "data/game_notifications.json: not a JSON object"}, 0},
        {{"no record list", R"({"texts": []})",
          "data/game_notifications.json: missing the \"notificationDataArr\" list"},
         0},
        {{"an unknown type",
          R"({"notificationDataArr": [{"notificationType": "FIRE", "message": "Hot"}]})",
          "data/game_notifications.json entry 0: unknown notificationType \"FIRE\""},
         0},
        {{"an empty message",
          R"({"notificationDataArr": [{"notificationType": "PARKING_FULL", "message": ""}]})",
          "data/game_notifications.json entry 0: empty message"},
         1},
        {{"a message of the wrong kind",
          R"({"notificationDataArr": [{"notificationType": "PARKING_FULL", "message": 5}]})",
          "data/game_notifications.json entry 0: empty message"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc.what);
        std::vector<std::string> problems;
        auto texts = GameNotificationScriptable::FromJson(c.doc.text, DataProblems(problems));
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_EQ(problems[0].rfind(c.doc.line, 0), 0u) << problems[0];
        // A loader that returns nothing counts as 0 records, so one comparison serves both the
        // rejected documents and the loaded ones.
        EXPECT_EQ(texts ? texts->notificationDataArr.size() : 0u, c.kept);
    }
}

TEST(SoundTableLoader, MalformedEntriesAreReportedAndTheRestPlay) {
    using Management::Audio::GameAudioScriptable;
    struct Case {
        BadDocument doc;
        size_t entries;  // entries kept (with or without a clip)
    };
    // An unknown sound type drops the entry, but a known type whose clip cannot be used stays in
    // the table without one. An absolute path and a missing file lead to the same complaint.
    const Case cases[] = {
        {{"not JSON", "{", "data/game_audio.json: no \"audioDataList\" list"}, 0},
        {{"no list", R"({"sounds": []})", "data/game_audio.json: no \"audioDataList\" list"}, 0},
        {{"an unknown sound", R"({"audioDataList": [{"audioType": "BOOM"}]})",
          "data/game_audio.json: unknown sound type in"},
         0},
        {{"a clip outside the assets",
          R"({"audioDataList": [{"audioType": "CASH_IN", "audioClip": "/etc/passwd"}]})",
          "data/game_audio.json: no clip for sound CASH_IN"},
         1},
        {{"a clip that is not there",
          R"({"audioDataList": [{"audioType": "CASH_IN", "audioClip": "audio/none.wav"}]})",
          "data/game_audio.json: no clip for sound CASH_IN"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc.what);
        std::vector<std::string> problems;
        // Unlike the loaders above, this one also takes the assets folder, since its entries name
        // clip files.
        auto table =
            GameAudioScriptable::FromJson(c.doc.text, WARDLY_SOURCE_ASSETS, DataProblems(problems));
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_EQ(problems[0].rfind(c.doc.line, 0), 0u) << problems[0];
        EXPECT_EQ(table ? table->audioDataList.size() : 0u, c.entries);
        if (table) {
            // No row supplies a usable clip, so every entry that was kept must have a null one.
            // Code that plays a sound has to expect that.
            for (const auto& d : table->audioDataList) EXPECT_EQ(d.audioClip, nullptr);
        }
    }
}

// The catalogue carries the five documents of the shipped data, and without its folder it
// still answers: the booster defaults, no codes, nothing else.
TEST(ScreenDocumentsInTheCatalogue, TheShippedDocumentsLoadAndAMissingFolderLeavesDefaults) {
    // Has to exist before the catalogue is used, because the message about the unknown sound table
    // is looked up in the captured log further down.
    Engine::LogCapture capture;
    const auto shipped = Management::Scriptable::DesignerData::Load(WARDLY_SOURCE_ASSETS);
    ASSERT_TRUE(shipped.boostersTypeContainer);
    EXPECT_EQ(shipped.BoosterTuning().ShowInvestorBoosterEveryInSec(), 480.f);
    ASSERT_TRUE(shipped.ftueDataContainer);
    EXPECT_FALSE(shipped.ftueDataContainer->ftueDataList.empty());
    ASSERT_TRUE(shipped.promoCodeList);
    // A lower bound, so that codes can be added to the shipped list without touching this test.
    EXPECT_GE(shipped.promoCodeList->Promocodes.size(), 2u);
    ASSERT_TRUE(shipped.gameNotificationScriptable);
    ASSERT_NE(shipped.Sounds(Management::Audio::GameAudioScriptable::AssetFileName), nullptr);
    // Only the name of the table that was loaded gets an answer. Another name gives null and logs
    // the line checked next, so this call must come before that check.
    EXPECT_EQ(shipped.Sounds("other_audio.json"), nullptr);
    EXPECT_TRUE(Engine::Log::Contains(
        "Game Error!! Sound table 'other_audio.json' is not designer data (use game_audio.json)"));

    const auto none = Management::Scriptable::DesignerData::Load("/nonexistent/wardly-assets");
    // Compares addresses, not values: without a loaded document BoosterTuning must hand out the
    // shared Defaults object itself, so callers get a valid reference even when the folder is
    // missing.
    EXPECT_EQ(&none.BoosterTuning(), &BoostersTypeContainer::Defaults());
    // Null here even for the correct file name, since no table was loaded. Callers therefore have
    // to check the pointer, unlike the booster tuning.
    EXPECT_EQ(none.Sounds(Management::Audio::GameAudioScriptable::AssetFileName), nullptr);
}

}  // namespace
