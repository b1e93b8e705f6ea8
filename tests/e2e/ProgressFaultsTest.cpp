// Loading and focus must never lose the player's progress: nothing is saved before a game is
// loaded, the hospital on screen is the game the cloud choice settled on, and an absence in
// the window never costs cash.
#include "GameBootFixture.h"

#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/JsonLimits.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalManager.h"
#include "view/ui/PopupGeneric.h"
#include "view/ui/UiHolder.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/PlayerScoreModel.h"

using Management::SaveLoad::ScoreSetUp;

using Arch::Core::SubStates;
using Management::Hospital::DepartmentType;

namespace {

Management::UI::PopupGeneric* OpenPopup(Management::GameHost& host) {
    auto* holder = host.FindUiHolder();
    if (!holder) return nullptr;
    for (auto* p : holder->ActivePopups())
        if (auto* g = dynamic_cast<Management::UI::PopupGeneric*>(p); g && !g->IsClosing()) return g;
    return nullptr;
}

std::string FileText(const std::string& path) {
    return Engine::AtomicFile::Read(path, Engine::JsonLimits::Save().maxBytes, nullptr).value_or("");
}

}  // namespace

TEST_F(GameBootTest, FocusLostAtTheSignInGateLeavesTheSaveAndItsBackupAlone) {
    auto g = Game(7, 55);
    ScoreSetUp::AddCash(g.PlayerScoreModel(), LargeNumber(123456));
    WriteLocal(g);
    WriteLocal(g);  // the second write keeps the first as the backup
    const std::string save = FileText(dir + "/KEY_MASYER_LOADER.save");
    const std::string backup = FileText(dir + "/KEY_MASYER_LOADER.save.bak");
    ASSERT_FALSE(backup.empty());

    internetUp = false;
    Boot(/*offline=*/true);
    ASSERT_TRUE(RunUntil([&] { return OpenPopup(*host) != nullptr; }, 15));
    // The player leaves to fix the network, and comes back long after.
    Engine::Application::SetFocus(false);
    RunSeconds(0.5);
    Engine::WallClock::Advance(30 * Engine::WallClock::TicksPerMinute);
    Engine::Application::SetFocus(true);
    RunSeconds(0.5);
    EXPECT_EQ(FileText(dir + "/KEY_MASYER_LOADER.save"), save);
    EXPECT_EQ(FileText(dir + "/KEY_MASYER_LOADER.save.bak"), backup);
    EXPECT_TRUE(Engine::Log::Contains("Save skipped: no game has been loaded yet"));

    // Back online: the real game is the one played.
    internetUp = true;
    OpenPopup(*host)->CbOnBtnClicked(0);
    ASSERT_TRUE(RunUntil([&] { return OpenPopup(*host) != nullptr; }, 15));
    OpenPopup(*host)->CbOnBtnClicked(1);  // "Play Offline"
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    EXPECT_EQ(Game()->Session().MasterLoader().PlayerScoreModel().DiamondCount(), 55);
    EXPECT_GE(Game()->Session().MasterLoader().PlayerScoreModel().TotalIncome(),
              LargeNumber(123456));
}

TEST_F(GameBootTest, AWinningCloudCopyIsTheHospitalThatIsBuilt) {
    // After a reinstall: no local file, a cloud copy with a second department.
    SignedInBefore();
    auto cloud = Game(3, 203);
    cloud.HospitalDepartmentSaveModel().UnlockDepartment(DepartmentType::DENTIST);
    ScoreSetUp::AddCash(cloud.PlayerScoreModel(), LargeNumber(5000));
    WriteCloud(cloud);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    RunSeconds(1);
    EXPECT_EQ(Game()->Session().MasterLoader().PlayerScoreModel().DiamondCount(), 203);
    auto* dentist = Controller()->HospitalManager()->GetDepartment(DepartmentType::DENTIST);
    ASSERT_NE(dentist, nullptr);
    EXPECT_TRUE(dentist->gameObject()->activeSelf()) << "the new game's hospital was built";
    // The choice came before the build.
    auto lines = Engine::Log::Captured();
    auto at = [&](const std::string& part) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(part) != std::string::npos) return static_cast<long>(i);
        return -1L;
    };
    ASSERT_GE(at("Cloud saved game taken"), 0);
    EXPECT_LT(at("Cloud saved game taken"), at("WARDLY: Log states: PregameInit"));
}

TEST_F(GameBootTest, ACloudCopyWinningAfterTheBuildRebuildsTheHospitalFromIt) {
    SignedInBefore();
    WriteLocal(Game(4, 104));
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    RunSeconds(1);
    ASSERT_EQ(Game()->Session().MasterLoader().PlayerScoreModel().DiamondCount(), 104);
    // An answer arriving this late (a slow network) that wins.
    auto late = std::make_unique<Management::SaveLoad::MasterLoader>(Game(9, 209));
    late->HospitalDepartmentSaveModel().UnlockDepartment(DepartmentType::DENTIST);
    Game()->OnCloudAnswer(std::move(late));
    ASSERT_TRUE(RunUntil([&] { return StateLines().size() == 14u && InSubState(SubStates::IngameInit); }));
    EXPECT_EQ(Game()->Session().MasterLoader().PlayerScoreModel().DiamondCount(), 209);
    auto* dentist = Controller()->HospitalManager()->GetDepartment(DepartmentType::DENTIST);
    ASSERT_NE(dentist, nullptr);
    EXPECT_TRUE(dentist->gameObject()->activeSelf());
    EXPECT_EQ(ReadLocal()->PlayerScoreModel().DiamondCount(), 209);
    // A losing late answer changes nothing.
    auto older = std::make_unique<Management::SaveLoad::MasterLoader>(Game(2, 1));
    Game()->OnCloudAnswer(std::move(older));
    RunSeconds(1);
    EXPECT_EQ(StateLines().size(), 14u);
    EXPECT_EQ(Game()->Session().MasterLoader().PlayerScoreModel().DiamondCount(), 209);
}

TEST_F(GameBootTest, ALongAbsenceInTheWindowNeverLosesCash) {
    SignedInBefore();
    auto g = Game(1, 0);
    ScoreSetUp::AddCash(g.PlayerScoreModel(), LargeNumber(1000));
    WriteLocal(g);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    RunSeconds(60);
    Engine::Application::SetFocus(false);
    // A host that keeps stepping the game while it has no focus (the hospital keeps earning).
    RunSeconds(120);
    const LargeNumber before = Game()->Session().MasterLoader().PlayerScoreModel().TotalIncome();
    Engine::WallClock::Advance(10 * Engine::WallClock::TicksPerMinute);
    Engine::Application::SetFocus(true);
    ASSERT_TRUE(RunUntil([&] { return StateLines().size() == 14u && InSubState(SubStates::IngameInit); }));
    EXPECT_GE(Game()->Session().MasterLoader().PlayerScoreModel().TotalIncome(), before);
}
