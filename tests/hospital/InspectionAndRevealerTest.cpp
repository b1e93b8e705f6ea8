/*
 * Tests how scene objects react to hospital state: random spots drawn from inspection areas, and
 * revealers that show or hide their object when a condition text matches. The text tests call the
 * static parsing helpers directly. The department tests put a revealer on a separate object and
 * switch the clinic's department active or inactive, which is what the condition is compared with.
 * The parking test passes a stage straight to the revealer instead.
 */
#include "HospitalTestSupport.h"
#include "sim/hospital/ConditionalRevealer.h"
#include "sim/hospital/HospitalBuildingRevealer.h"
#include "sim/hospital/InspectionAreaManger.h"
#include "sim/vehicles/ParkingRevealer.h"
#include "platform/Log.h"
#include "sim/hospital/InspectionArea.h"

using Management::Hospital::InspectionBase;
using Management::Hospital::Revealer::ConditionalRevealer;
using Management::Hospital::Revealer::ParkingRevealer;
using Management::Hospital::Revealer::Result;
using Management::Hospital::Revealer::Revealer;
using Management::Parking::ParkingRevealIndex;

namespace {

class InspectionTest : public EngineTest {};

TEST_F(InspectionTest, ASpotIsDrawnInsideTheRectangleAtTheAnchorsHeight) {
    Engine::GameObject* anchor = Engine::World::Get().CreateObject("Anchor", nullptr, scene);
    anchor->transform().SetPosition({10, 0, 5});
    InspectionBase area;
    area.startPoint = {-2, 7, -1};
    // The corners are offsets from the anchor: x runs from 10 - 2 = 8 to 10 + 2 = 12 and z from 5
    // - 1 = 4 to 5 + 1 = 6. Their heights, 7 and 9, play no part, as the spot takes the anchor's
    // height of 0.
    area.endPoint = {2, 9, 1};
    area.Initilize(&anchor->transform());
    // The spot is random, so many draws are needed to give a value outside the rectangle a chance
    // to appear.
    for (int i = 0; i < 200; ++i) {
        const Engine::Vector3 p = area.GetRandomPosition();
        EXPECT_GE(p.x, 8.f);
        EXPECT_LE(p.x, 12.f);
        EXPECT_EQ(p.y, 0.f);
        EXPECT_GE(p.z, 4.f);
        EXPECT_LE(p.z, 6.f);
    }
}

TEST_F(InspectionTest, AnAreaTheSceneLacksLogsAndGivesTheOrigin) {
    Engine::GameObject* go = Engine::World::Get().CreateObject("Areas", nullptr, scene);
    auto* mgr = go->AddComponent<Management::Hospital::InspectionAreaManger>();
    mgr->Initilize(nullptr);
    // The capture has to be in place before the lookup, since it is the lookup that logs.
    Engine::LogCapture log;
    using Point = Management::Hospital::InspectionArea::InspectionAreaPoint;
    EXPECT_EQ(mgr->GetRandomPositionFromArea(Point::BESIDE_LOBBY), Engine::Vector3{});
    EXPECT_TRUE(Engine::Log::Contains("GameError: Area is not defined in the Inspection area"));
}

TEST(RevealerText, SplitsListsAndKeepsParenthesisedPiecesWhole) {
    struct Case {
        const char* text;
        const char* op;
        std::vector<std::string> lines;
    } cases[] = {
        {"A=TRUE&B=TRUE", "&", {"A=TRUE", "B=TRUE"}},
        {"A=TRUE|B=TRUE|C=TRUE", "|", {"A=TRUE", "B=TRUE", "C=TRUE"}},
        {"(A=TRUE|B=TRUE)&C=TRUE", "&", {"(A=TRUE|B=TRUE)", "C=TRUE"}},
        {"A=TRUE", "&", {"A=TRUE"}},
    };
    // A separator inside parentheses does not split: the third case gives two pieces, and the
    // first keeps both its brackets and its inner "|".
    for (const Case& c : cases) EXPECT_EQ(Revealer::SplitLines(c.text, c.op), c.lines) << c.text;
    bool isAnd = false;
    // Cutting at either sign would give two pieces here, so the count alone does not tell which
    // was used; isAnd does.
    EXPECT_EQ(Revealer::GetLinesFromCondition("A=TRUE|B=TRUE&C=TRUE", isAnd).size(), 2u);
    EXPECT_TRUE(isAnd);  // any "&" makes it an "&" list
    EXPECT_EQ(Revealer::DecodeTheCondition("DENTIST=TRUE"),
              (std::pair<std::string, std::string>{"DENTIST", "TRUE"}));
}

// A dentist clinic and an object carrying a revealer.
class ConditionalRevealerTest : public ClinicTest {
  protected:
    void SetUp() override {
        ClinicTest::SetUp();
        dept->departmentType = Management::Hospital::DepartmentType::DENTIST;
        dept->gameObject()->SetActive(false);  // locked
        target = Engine::World::Get().CreateObject("Banner", nullptr, scene);
        revealer = target->AddComponent<ConditionalRevealer>();
    }
    // The department is passed as a one-element list, so the condition can only be matched against
    // this clinic.
    void Run() { revealer->AnalyzeConditionAndUpdateResult({dept}); }
    Engine::GameObject* target = nullptr;
    ConditionalRevealer* revealer = nullptr;
};

// A condition that does not match leaves the object as it was. With "DENTIST=TRUE" and HIDE, a
// locked department keeps the banner shown, while "DENTIST=false" hides it.
TEST_F(ConditionalRevealerTest, ActsOnlyWhenTheDepartmentsStateMatches) {
    struct Case {
        const char* condition;
        Result result;
        bool unlocked;
        bool shownAfter;
    } cases[] = {
        {"DENTIST=TRUE", Result::UNHIDE, true, true}, {"DENTIST=TRUE", Result::HIDE, true, false},
        {"DENTIST=TRUE", Result::HIDE, false, true},  {"DENTIST=false", Result::HIDE, false, false},
        {"DENTIST=false", Result::HIDE, true, true},
    };
    for (const Case& c : cases) {
        // Shown again before each case, because a HIDE from the case before would otherwise carry
        // over.
        target->SetActive(true);
        dept->gameObject()->SetActive(c.unlocked);
        revealer->condition = c.condition;
        revealer->result = c.result;
        Run();
        EXPECT_EQ(target->activeSelf(), c.shownAfter) << c.condition << " unlocked=" << c.unlocked;
    }
}

TEST_F(ConditionalRevealerTest, UnlockingADepartmentWithoutBuildingElementsChangesNothing) {
    auto* building = Engine::World::Get()
                         .CreateObject("Building", nullptr, scene)
                         ->AddComponent<Management::Hospital::Revealer::HospitalBuildingRevealer>();
    target->SetActive(true);
    revealer->condition = "DENTIST=TRUE";
    revealer->result = Result::HIDE;
    dept->gameObject()->SetActive(true);
    // The revealer's condition holds and would hide the banner if it were evaluated. The building
    // has no elements set up, so the call must leave the banner alone.
    building->RevealBuilding(Management::Hospital::DepartmentType::DENTIST, {dept});
    EXPECT_TRUE(target->activeSelf());
}

TEST_F(InspectionTest, AParkingRevealerReactsToEveryStageItNames) {
    Engine::GameObject* go = Engine::World::Get().CreateObject("Unit", nullptr, scene);
    auto* r = go->AddComponent<ParkingRevealer>();
    r->condition = "PARKING_2=TRUE|PARKING_3=TRUE";
    r->result = Result::UNHIDE;
    struct Case {
        ParkingRevealIndex stage;
        bool shown;
    } cases[] = {{ParkingRevealIndex::PARKING_1, false},
                 {ParkingRevealIndex::PARKING_2, true},
                 {ParkingRevealIndex::PARKING_3, true}};
    for (const Case& c : cases) {
        // Hidden before each stage, so being shown afterwards can only come from this call. Either
        // side of the "|" is enough, and PARKING_1, which the condition does not name, leaves the
        // object hidden.
        go->SetActive(false);
        r->Reveal(c.stage);
        EXPECT_EQ(go->activeSelf(), c.shown) << Engine::EnumName(c.stage);
    }
}

}  // namespace
