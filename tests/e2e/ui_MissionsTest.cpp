// Missions in the real game with no window: the first mission completed and claimed by taps,
// counting missions, the end of the list, ids and their case, counters kept across a restart,
// and a save from before missions.
#include <filesystem>
#include <fstream>
#include <string>

#include "GameBootFixture.h"
#include "sim/ledger/Wallet.h"
#include "persistence/MissionLocalSave.h"
#include "platform/UIEventSystem.h"
#include "platform/UILayout.h"
#include "platform/UIRect.h"
#include "platform/UIScreen.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/progression/MissionsManager.h"
#include "view/input/GestureInput.h"
#include "view/input/InputRouter.h"
#include "view/input/OrthoCamera.h"
#include "view/input/TapCollider.h"
#include "view/ui/PopupMissions.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"
#include "view/ui/Ui_Department.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"
#include "persistence/MegaUpgradeSaveModel.h"

using Management::SaveLoad::ScoreSetUp;

using Engine::Vector2;
using Engine::Vector3;
using Management::GestureInput;
using Management::InputRouter;
using Management::MissionEnum;
using Management::MissionsManager;
using Management::Economy::MoneySource;
using Management::Hospital::DepartmentType;
using Management::Scriptable::MissionsScriptable;
using Management::UI::UiType;

namespace {

// Shared ground for the mission tests. Start boots the game and caches holder and hud, the helpers
// reach the live manager, save model and ledger through it, and the tests then act by taps or by
// direct calls. The cached pointers belong to the running host, so after host.reset() nothing may
// use them until Start has run again.
class MissionsTest : public GameBootTest {
  protected:
    void SetUp() override {
        GameBootTest::SetUp();
        FreshScreenAndInput();
        // Must come before Start, since Boot loads the shipped mission list from this folder, and
        // the ids expected below are those of that list.
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
    }
    // Returns void because the ASSERT macros need it. A failed ASSERT here leaves Start only, not
    // the test that called it.
    void Start() {
        Boot();
        ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
        Frames(30);
        holder = host->FindUiHolder();
        hud = holder->GetUI<Management::UI::UiHUD>(UiType::HUD);
        ASSERT_NE(hud, nullptr);
    }
    MissionsManager& Missions() { return *Controller()->MissionManager(); }
    // Plays the given list instead of the shipped one, from its start.
    void Play(const std::string& json) {
        // Kept in the fixture and not in a local, because UseMissions is handed its address and
        // the manager goes on reading missions after Play returns.
        list = MissionsScriptable::FromJson(json);
        ASSERT_TRUE(list);
        // The list is swapped first and the progress loaded second, so that the current mission is
        // chosen from the new list and the completed ids already in the save.
        Missions().UseMissions(&*list);
        Missions().LoadMissionData();
    }
    Management::SaveLoad::PlayerScoreModel& Score() {
        return Game()->Session().MasterLoader().PlayerScoreModel();
    }
    // Counts payouts, not amounts: one claim of 300 gives 1 here, while the ledger's earned map
    // holds the 300. A source that has not paid yet has no entry and reads as 0.
    int Completions(MoneySource s) {
        const auto& e = Game()->Session().Wallet().GetLedger().earnings;
        return e.count(s) ? e.at(s) : 0;
    }

    Management::UI::UiHolder* holder = nullptr;
    Management::UI::UiHUD* hud = nullptr;
    // Empty until Play fills it; tests that keep to the shipped list leave it so.
    std::optional<MissionsScriptable> list;
};

// Follows one mission through all its stages: open, done, claimed, replaced by the next. Clicks go
// through screen positions, so hit testing and button state are exercised along with the mission
// logic.
TEST_F(MissionsTest, TheFirstMissionIsCompletedByTapsClaimedForCashAndTheSecondBecomesCurrent) {
    Start();
    EXPECT_EQ(Missions().CurrentMissionID(), "ent_checklist");
    EXPECT_FALSE(hud->MissionIconShowsComplete());
    EXPECT_NEAR(hud->MissionBarValue(), 0.2f, 1e-6);  // level 1 of 5

    // Raise ENT to level 5 on its panel, as a player does.
    ScoreSetUp::AddCash(Score(), 10000);
    auto* ent = Controller()->HospitalManager()->GetHospitalBuilding()->GetDepartment(DepartmentType::ENT);
    // A tap finds a department through its TapCollider, so one is added where there is none. With
    // a height of 1.2 centred at 0.6 the box spans 0 to 1.2 above the department's origin.
    if (!ent->GetComponent<Management::TapCollider>()) {
        auto* box = ent->gameObject()->AddComponent<Management::TapCollider>();
        box->size = {7, 1.2f, 8};
        box->center = {0, 0.6f, 0};
    }
    // Aims at the middle of the box, 0.6 up, and lets the main camera turn that into the screen
    // point a finger would touch.
    const Vector3 s = Management::OrthoCamera::Main()->WorldToScreenPoint(
        ent->transform().position() + Vector3{0, 0.6f, 0});
    Click({s.x, s.y});
    ASSERT_EQ(holder->CurrActiveUI(), UiType::Hospital_Department);
    // Gives the panel time to open before its button's position is read for the clicks.
    Frames(40);
    auto* panel = holder->GetUI<Management::UI::Ui_Department>(UiType::Hospital_Department);
    // Four upgrades take the department from level 1 to level 5, the mission's target. The
    // button's centre is worked out anew for each click.
    for (int i = 0; i < 4; ++i) Click(CenterOf(panel->BtnDeaprtmentUpgrade()));
    ASSERT_EQ(Game()
                  ->Session()
                  .MasterLoader()
                  .HospitalDepartmentSaveModel()
                  .GetData(DepartmentType::ENT)
                  ->CurrLevel(),
              5);
    Back();
    ASSERT_EQ(holder->CurrActiveUI(), UiType::HUD);
    // The icon and bar have followed the upgrades with no call to the manager from the test: the
    // bar went from 1/5 to 5/5.
    EXPECT_TRUE(hud->MissionIconShowsComplete());
    EXPECT_FLOAT_EQ(hud->MissionBarValue(), 1.f);

    // The HUD's button opens the popup; the claim pays once, through the wallet.
    Click(CenterOf(hud->MissionButton()));
    auto* popup = holder->MissionsPopup();
    ASSERT_NE(popup, nullptr);
    Frames(30);
    EXPECT_EQ(popup->Title(), "ENT Checklist");
    EXPECT_EQ(popup->RewardText(), "300");
    EXPECT_EQ(popup->RewardIcon(), "coin");
    EXPECT_EQ(popup->ProgressText(), "100%");
    ASSERT_TRUE(popup->ClaimButton()->interactable());
    // Income and save count are noted just before the claim, so that the checks below measure the
    // claim alone: exactly 300 more and exactly one more save.
    const LargeNumber before = Score().TotalIncome();
    const int saves = Game()->Session().MasterLoader().PlayerGameConfig().SaveAttempt();
    Click(CenterOf(popup->ClaimButton()));
    EXPECT_EQ(Score().TotalIncome(), before + LargeNumber(300));
    EXPECT_EQ(Game()->Session().Wallet().GetLedger().earned.at(MoneySource::MISSION),
              LargeNumber(300));
    EXPECT_EQ(Completions(MoneySource::MISSION), 1);
    EXPECT_EQ(Missions().CurrentMissionID(), "get_set_go");
    EXPECT_EQ(Missions().CurrentMissionIndex(), 1);
    EXPECT_EQ(popup->Title(), "Get, Set, Go!");
    EXPECT_EQ(popup->RewardIcon(), "gem");
    // The popup stays open and now shows the second mission, which is not done yet, so the same
    // button has gone from active to inactive.
    EXPECT_FALSE(popup->ClaimButton()->interactable());
    EXPECT_FALSE(hud->MissionIconShowsComplete());
    // Saved at once, with the claim recorded.
    EXPECT_EQ(Game()->Session().MasterLoader().PlayerGameConfig().SaveAttempt(), saves + 1);
    auto saved = ReadLocal();
    // CompletedMissionIds is a pointer that is null in a save with no such list, so it is tested
    // before it is dereferenced.
    ASSERT_TRUE(saved && saved->PlayerScoreModel().CompletedMissionIds());
    EXPECT_EQ(*saved->PlayerScoreModel().CompletedMissionIds(), std::vector<std::string>{"ent_checklist"});
    EXPECT_EQ(saved->PlayerScoreModel().CurrentMissionID(), std::optional<std::string>("get_set_go"));
    // A second tap, or a claim through any other way, pays nothing more.
    Click(CenterOf(popup->ClaimButton()));
    // Asks the manager directly, past the disabled button. The refusal comes back as a reward that
    // cannot be granted, and the ledger still shows one payout.
    EXPECT_FALSE(Missions().ClaimCurrentMission().CanGrant());
    EXPECT_EQ(Completions(MoneySource::MISSION), 1);
    EXPECT_EQ(Score().TotalIncome(), before + LargeNumber(300));
    Click(CenterOf(popup->CloseButton()));
    Frames(30);
    EXPECT_EQ(holder->MissionsPopup(), nullptr);
}

// Uses a two-mission list of its own, so the target of 20 and the mission that follows do not
// depend on the shipped data.
TEST_F(MissionsTest, ACountingMissionOfTwentyCompletesOnTheTwentiethAndKeepsCountingUntilClaimed) {
    Start();
    Play(R"({"mission_list": [
        {"mission_id": "very_healthy_patients", "mission_enum": "Very_healthy_patients",
         "mission_target": "ATTEND_PATIENTS", "target_department": "ENT",
         "mission_target_value": "20", "reward": 5, "reward_type": "Gems"},
        {"mission_id": "next", "mission_enum": "Dental_pain", "mission_target": "ATTEND_PATIENTS",
         "target_department": "DENTIST", "mission_target_value": "3", "reward": 1, "reward_type": "Gems"}]})");
    int completed = 0;
    // The subscription is tied to this object's lifetime and writes to the local counter, so the
    // counter is declared before it.
    Engine::EventSubscription<> sub(Missions().OnMissionCompleted, [&] { ++completed; });
    Missions().EvaluateMission(MissionEnum::Dental_pain);  // not the current one
    // No value at all, as opposed to 0: an event for a mission that is not current does not even
    // create a counter.
    EXPECT_EQ(Missions().LocalSave().GetValue("next"), std::nullopt);
    // Stops one short of the target: 19 of 20 is 0.95, with no completion raised.
    for (int i = 0; i < 19; ++i) Missions().EvaluateMission(MissionEnum::Very_healthy_patients);
    EXPECT_EQ(completed, 0);
    EXPECT_NEAR(Missions().GetCurrentMissionProgress(), 0.95f, 1e-6);
    EXPECT_FALSE(hud->MissionIconShowsComplete());
    // The popup, once open, follows the count.
    Click(CenterOf(hud->MissionButton()));
    auto* popup = holder->MissionsPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ProgressText(), "19 / 20");
    EXPECT_FALSE(popup->ClaimButton()->interactable());
    // The twentieth count. No frame runs between this call and the checks, so the text, the button
    // and the event must all be updated within the call.
    Missions().EvaluateMission(MissionEnum::Very_healthy_patients);
    EXPECT_EQ(popup->ProgressText(), "20 / 20");
    EXPECT_TRUE(popup->ClaimButton()->interactable());
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(Missions().GetCurrentMissionProgress(), 1.f);
    EXPECT_TRUE(hud->MissionIconShowsComplete());
    // Past the target the count goes on and the event is raised again. Progress is then 21/20 =
    // 1.05, above 1, and it is the HUD bar that stops at full.
    Missions().EvaluateMission(MissionEnum::Very_healthy_patients);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Missions().LocalSave().GetValue("very_healthy_patients"), 21);
    EXPECT_GT(Missions().GetCurrentMissionProgress(), 1.f);
    EXPECT_FLOAT_EQ(hud->MissionBarValue(), 1.f);  // the bar stays full
    // Every count is on disk at once.
    auto file = Arch::Save::GameBinarySaveManager::LoadGame<Management::SaveLoad::MissionLocalSave>(
        MissionsManager::LOCAL_SAVE_FILE_NAME);
    // Read back from the file while the game still runs, with no save requested by the test, so
    // the counter must have been written by the evaluation itself.
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetValue("very_healthy_patients"), 21);

    const int gems = Score().DiamondCount();
    EXPECT_EQ(Missions().ClaimCurrentMission().gems, 5);
    EXPECT_EQ(Score().DiamondCount(), gems + 5);
    EXPECT_EQ(Game()->Session().Wallet().GetLedger().gemsEarned.at(MoneySource::MISSION), 5);
    EXPECT_EQ(Missions().CurrentMissionID(), "next");
    // Starts from nothing, as the Dental_pain event sent before this mission was current left no
    // count behind.
    EXPECT_FLOAT_EQ(Missions().GetCurrentMissionProgress(), 0.f);
}

TEST_F(MissionsTest, AfterTheLastClaimThereIsNoMissionAndNothingCounts) {
    Start();
    Play(R"({"mission_list": [
        {"title": "One", "mission_id": "one", "mission_enum": "ENT_Checklist",
         "mission_target": "UPGRADE", "target_department": "ENT", "mission_target_value": "1",
         "reward": 10, "reward_type": "Coins"},
        {"title": "Two", "mission_id": "two", "mission_enum": "Yeah_The_big_city",
         "mission_target": "BUILD_HOSPITAL", "mission_target_value": "1", "reward": 2,
         "reward_type": "Gems"}]})");
    // Claimable straight away: the target is ENT level 1 and a new game starts at level 1, so
    // progress is 1/1 without a single upgrade.
    EXPECT_TRUE(Missions().ClaimCurrentMission().CanGrant());
    ASSERT_EQ(Missions().CurrentMissionID(), "two");
    EXPECT_FALSE(Missions().IsCurrentMissionCompleted());
    // Reaching the City completes the travel mission when the journey is confirmed.
    int completed = 0;
    Engine::EventSubscription<> sub(Missions().OnMissionCompleted, [&] { ++completed; });
    // Only the saved location changes here; the mission notices it when EvaluateTravelMissions is
    // called, so the order of these two lines matters.
    Score().UpdatePrestigeLocation(Management::Prestige::PrestigeLocationType::CITY);
    Missions().EvaluateTravelMissions();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Missions().ClaimCurrentMission().CanGrant());

    // The end of the list has three forms: an empty id and index -1 from the manager, and no value
    // in the saved model.
    EXPECT_EQ(Missions().CurrentMissionID(), "");
    EXPECT_EQ(Missions().CurrentMissionIndex(), -1);
    EXPECT_EQ(Missions().CompletedCount(), 2);
    EXPECT_EQ(Score().CurrentMissionID(), std::nullopt);
    EXPECT_FLOAT_EQ(Missions().GetCurrentMissionProgress(), 0.f);
    EXPECT_FALSE(Missions().IsCurrentMissionCompleted());
    // Events for missions already claimed change nothing: the completion count stays at 1.
    Missions().EvaluateMission(MissionEnum::Yeah_The_big_city);
    Missions().EvaluateMission(MissionEnum::ENT_Checklist);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Missions().ClaimCurrentMission().CanGrant());
    // The totals are the two rewards, 10 cash and 2 gems, so the refused claim just above booked
    // nothing.
    EXPECT_EQ(Game()->Session().Wallet().GetLedger().earned.at(MoneySource::MISSION),
              LargeNumber(10));
    EXPECT_EQ(Game()->Session().Wallet().GetLedger().gemsEarned.at(MoneySource::MISSION), 2);
    Missions().StartNewMission();  // nothing left to start
    EXPECT_EQ(Missions().CurrentMissionID(), "");
    // The popup says so and offers nothing to claim; the HUD's icon is plain again.
    Click(CenterOf(hud->MissionButton()));
    auto* popup = holder->MissionsPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Title(), "Every mission done!");
    // The whole button object is switched off here, unlike an unfinished mission, where the button
    // is shown but cannot be pressed.
    EXPECT_FALSE(popup->ClaimButton()->gameObject()->activeSelf());
    EXPECT_FALSE(hud->MissionIconShowsComplete());
    // The next start finds every mission done.
    Missions().LoadMissionData();
    EXPECT_EQ(Missions().CurrentMissionID(), "");
}

TEST_F(MissionsTest, EvaluationMatchesIdsIgnoringCaseButTheCompletedListOnlyExactly) {
    Start();
    Score().SetMissionComplete("mixed_case");  // not the data's spelling: not this mission
    // Loaded after the differently spelled id was marked complete, because the completed list is
    // consulted when the current mission is chosen. Had the case been ignored there, "other" would
    // be current.
    Play(R"({"mission_list": [
        {"mission_id": "Mixed_Case", "mission_enum": "Dental_pain", "mission_target": "ATTEND_PATIENTS",
         "target_department": "DENTIST", "mission_target_value": "2", "reward": 1, "reward_type": "Gems"},
        {"mission_id": "other", "mission_enum": "Physical", "mission_target": "ATTEND_PATIENTS",
         "target_department": "ORTHOPEDICS", "mission_target_value": "2", "reward": 1, "reward_type": "Gems"}]})");
    EXPECT_EQ(Missions().CurrentMissionID(), "Mixed_Case");
    // Starts the mission under a third spelling. The count must still land under the data's own
    // spelling, "Mixed_Case", with no second counter beside it.
    Missions().StartMission("MIXED_CASE");
    Missions().EvaluateMission(MissionEnum::Dental_pain);
    EXPECT_EQ(Missions().LocalSave().GetValue("Mixed_Case"), 1);
    EXPECT_EQ(Missions().CurrentMission(), list->GetMissionData(0));
}

TEST_F(MissionsTest, CountersSurviveARestartAndAnUnreadableFileStartsThemAtZero) {
    auto ml = Game(0, 0);
    // Marks the first three missions of the shipped list as done, so that the game starts on the
    // fourth, which is a counting one.
    for (const char* id : {"ent_checklist", "get_set_go", "dentist_duet"})
        ml.PlayerScoreModel().SetMissionComplete(id);
    WriteLocal(ml);
    Start();
    ASSERT_EQ(Missions().CurrentMissionID(), "dental_pain");
    for (int i = 0; i < 3; ++i) Missions().EvaluateMission(MissionEnum::Dental_pain);
    // Ends the first run. Whatever the next Start finds can only come from the files on disk.
    host.reset();

    Start();
    EXPECT_EQ(Missions().CurrentMissionID(), "dental_pain");
    EXPECT_EQ(Missions().LocalSave().GetValue("dental_pain"), 3);
    // Three patients out of a target of ten, so the progress is restored along with the raw count.
    EXPECT_NEAR(Missions().GetCurrentMissionProgress(), 0.3f, 1e-6);
    host.reset();

    const std::string file =
        Arch::Save::GameBinarySaveManager::GenerateFilePath(MissionsManager::LOCAL_SAVE_FILE_NAME);
    // The backup goes too, so that no earlier good copy can be read in place of the damaged file.
    std::filesystem::remove(file + ".bak");
    // The stream is a temporary, closed at the end of this statement, so the broken text is on
    // disk before the game starts.
    std::ofstream(file, std::ios::trunc) << "{ not a save";
    // Drops the lines of the earlier runs, so the message looked for below must come from this
    // start.
    Engine::Log::ClearCaptured();
    Start();
    EXPECT_EQ(Missions().LocalSave().GetValue("dental_pain"), std::nullopt);
    EXPECT_FLOAT_EQ(Missions().GetCurrentMissionProgress(), 0.f);
    EXPECT_TRUE(Engine::Log::ContainsPrefix("Game Error! Save '" + file + "' is damaged"));
}

TEST_F(MissionsTest, ASaveFromBeforeMissionsLoadsWithTheFirstMissionCurrent) {
    // Has to run before Start: copy_file throws if the target exists, and the game must find the
    // old save at boot.
    std::filesystem::copy_file(
        std::string(WARDLY_SOURCE_ASSETS) + "/../tests/e2e/fixtures/save_before_missions.save",
        dir + "/KEY_MASYER_LOADER.save");
    Start();
    EXPECT_TRUE(Game()->Session().MasterLoader().PlayerGameConfig().SaveAttempt() > 0);
    // A lower bound and not an exact sum, because the game has already been running for some
    // frames.
    EXPECT_EQ(Score().TotalIncome() >= LargeNumber(790), true);
    // Null, not an empty list: the old save has no completed missions recorded at all, and loading
    // it does not invent any.
    EXPECT_EQ(Score().CompletedMissionIds(), nullptr);
    EXPECT_EQ(Missions().CurrentMissionIndex(), 0);
    EXPECT_EQ(Missions().CurrentMissionID(), "ent_checklist");
    EXPECT_EQ(Missions().CompletedCount(), 0);
    // Goes through the model's own table of member pointers, so a level added to that table is
    // covered here without a change. Fields absent from the old save must read 0.
    for (const auto& level : Management::SaveLoad::MegaUpgradeSaveModel::LevelFields())
        EXPECT_EQ(Game()->Session().MasterLoader().MegaUpgradeSaveModel().*level.field, 0);
    const auto status = host->Status(0);
    EXPECT_EQ(status["missionIndex"], 0);
    EXPECT_EQ(status["missionId"], "ent_checklist");
    EXPECT_EQ(status["missionsCompleted"], 0);
}

// Amounts below a thousand stay as they are; larger ones are scaled and given a letter, so 12345
// becomes 12.345 thousand and shows as "12.3K". The cases also fix the uneven endings: "2.0K"
// keeps its zero, "3Q" has none.
TEST(MissionPopup, TheRewardIsShownInTheShortFormatOfEveryOtherAmount) {
    using Management::UI::PopupMissions;
    struct Case {
        double reward;
        const char* shown;
    };
    for (const Case& c : {Case{500, "500"}, Case{2.5, "2.5"}, Case{2000, "2.0K"},
                          Case{12345, "12.3K"}, Case{1e14, "100.0T"}, Case{3e18, "3Q"},
                          Case{0, "0"}})
        EXPECT_EQ(PopupMissions::RewardNumber(c.reward), c.shown) << c.reward;
}

}  // namespace

namespace {

// The journey to the City keeps the completed missions and makes the travel mission claimable in
// the new hospital.
TEST_F(MissionsTest, TravellingKeepsTheChainAndCompletesTheJourneyMission) {
    auto ml = Game(0, 7);
    // Copied by value, since the loaded asset is a temporary that may be gone after this line.
    const auto arr = MissionsScriptable::LoadAsset(WARDLY_SOURCE_ASSETS)->MissionDataArr();
    // Completes indexes 0 to 38, which leaves index 39, the journey mission, as the current one.
    for (int i = 0; i < 39; ++i) ml.PlayerScoreModel().SetMissionComplete(arr[i].missionId);
    WriteLocal(ml);
    Start();
    ASSERT_EQ(Missions().CurrentMissionID(), "yeah_the_big_city");
    EXPECT_FALSE(Missions().IsCurrentMissionCompleted());
    Game()->TravelToAnotherDestination(Management::Prestige::PrestigeLocationType::CITY);
    // Both conditions are needed: the game is already in this substate before the trip, so the
    // substate alone could end the wait at once. Index 1 shows that the City has been reached.
    ASSERT_TRUE(RunUntil([&] {
        return InSubState(Arch::Core::SubStates::IngameInit) &&
               Score().CurrentPrestigeLocationIndex() == 1;
    }));
    Frames(30);
    // Looked up again because the trip may have rebuilt the UI, which would leave the pointers
    // from Start stale.
    holder = host->FindUiHolder();
    hud = holder->GetUI<Management::UI::UiHUD>(UiType::HUD);
    EXPECT_EQ(Missions().CompletedCount(), 39);
    EXPECT_EQ(Missions().CurrentMissionID(), "yeah_the_big_city");
    EXPECT_TRUE(Missions().IsCurrentMissionCompleted());
    EXPECT_TRUE(hud->MissionIconShowsComplete());
    EXPECT_EQ(Missions().ClaimCurrentMission().gems, 100);
    // The save was made with 7 gems, and the claim adds 100.
    EXPECT_EQ(Score().DiamondCount(), 107);
    EXPECT_EQ(Missions().CurrentMissionID(), "mega_perfect_smile");
}

}  // namespace

// Escape (the back key) closes a popup that has a close button of its own, as that button does;
// the panel or the HUD underneath is left as it was.
TEST_F(MissionsTest, TheBackKeyClosesTheMissionPopupLikeItsCloseButton) {
    Start();
    Click(CenterOf(hud->MissionButton()));
    ASSERT_NE(holder->MissionsPopup(), nullptr);
    // Lets the popup finish opening before the key is sent.
    Frames(30);
    Back();
    EXPECT_EQ(holder->MissionsPopup(), nullptr);
    // The key must close one layer only: the popup is gone and the HUD is still the active screen.
    EXPECT_FALSE(holder->IsPopupActive());
    EXPECT_EQ(holder->CurrActiveUI(), UiType::HUD);
}
