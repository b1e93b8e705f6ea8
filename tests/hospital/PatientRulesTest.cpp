/*
 * Pins down the rules a patient follows: walking pace and arrival, chance decisions, data lookups
 * and the mood bubble. Walks and bubbles run on simulated time, so those fixtures kill tweens at
 * teardown and the tests step the clock to just before or after a deadline. The chance tests seed
 * the shared generator, read the first draw, then seed it again so that the rule under test meets
 * the same number.
 */
#include "HospitalTestSupport.h"
#include "data/GameLoadProbability.h"
#include "sim/hospital/PeopleSpawner.h"
#include "game/GameManager.h"
#include "sim/hospital/patients/PatientExpressionBox.h"
#include "data/PatientTypeScriptable.h"
#include "platform/Random.h"
#include "platform/Time.h"

using Management::Patient::PatientBase;
using Management::Patient::PatientTypeScriptable;
using Mood = Management::Hospital::Core::BaseEntity::MoodState;

namespace {

// Level times value, in hundredths of a second, comes off the pace: 0.35 - 3 x 5 / 100 = 0.20.
// Four levels would take 0.2 down to 0, so the floor of 0.1 applies.
TEST(WalkPace, CompulsivePatientsShortenItDownToATenthOfASecondPerUnit) {
    struct Case {
        float walk;
        int level;
        float value;
        float pace;
    } cases[] = {{0.2f, 0, 5, 0.2f}, {0.35f, 3, 5, 0.2f}, {0.2f, 4, 5, 0.1f}, {0.35f, 10, 5, 0.1f}};
    for (const Case& c : cases)
        EXPECT_NEAR(PatientBase::MoveTimeWithUpgrade(c.walk, c.level, c.value), c.pace, 1e-6f)
            << c.walk << " level " << c.level;
}

class WalkTest : public EngineTest {
  protected:
    void TearDown() override {
        Engine::Tween::KillAll();
        EngineTest::TearDown();
    }
};

TEST_F(WalkTest, AWalkLastsPaceTimesLengthAndEndsIdleBeforeItsCallback) {
    // With no hospital around a patient walks at the data's default pace of 0.35 s a unit.
    auto* p = HospitalTest::MakePatient("Walker");
    // Starts at -1 so that a callback that never ran cannot pass for an arrival.
    int idleAtArrival = -1;
    int64_t arrivedAt = -1;
    // From the origin the path is 10 units along x and then 10 along z. The animation is read
    // inside the callback, which shows that idle was set before it ran.
    p->MoveTowards(std::vector<Engine::Vector3>{{10, 0, 0}, {10, 0, 10}}, [&] {
        idleAtArrival = p->Animator()->GetInteger(PatientBase::STR_ANIM_ANIMATION_INDEX);
        arrivedAt = Engine::Time::TimeMicros();
    });
    EXPECT_EQ(p->Animator()->GetInteger(PatientBase::STR_ANIM_ANIMATION_INDEX),
              PatientBase::INT_ANIM_VAL_WALK);
    StepSeconds(10, 10'000);
    EXPECT_EQ(arrivedAt, Engine::Time::SecondsToMicros(7.0));  // 20 units x 0.35 s
    EXPECT_EQ(idleAtArrival, PatientBase::INT_ANIM_VAL_IDLE);
}

TEST_F(WalkTest, ANewWalkDropsTheOldOnesCallback) {
    auto* p = HospitalTest::MakePatient("Walker");
    int first = 0, second = 0;
    p->MoveTowards(Engine::Vector3{5, 0, 0}, [&] { ++first; });
    // The first walk needs 5 x 0.35 = 1.75 s, so it is still under way when the second replaces
    // it. The 5 s that follow would be enough for both callbacks.
    StepSeconds(0.5);
    p->MoveTowards(Engine::Vector3{0, 0, 5}, [&] { ++second; });
    StepSeconds(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// The rules draw from the shared generator: replaying the seed shows which number decided.
TEST(PatientChances, PharmacyWhenTheProbabilityIsAtLeastTheDraw) {
    PatientTypeScriptable data;
    data.patientGoingPharmacyProbability = 50;
    int yes = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Engine::Random::InitState(seed);
        const int r = Engine::Random::Range(0, 100);
        // Seeding again rewinds the generator, so the draw made inside the call equals r. Without
        // it the rule would see the next number.
        Engine::Random::InitState(seed);
        const bool goes = data.IsGoingTowardsPharmacy();
        EXPECT_EQ(goes, r <= 50) << "draw " << r;
        yes += goes;
    }
    // Guards against a run of seeds in which nobody goes, which would leave the positive side of
    // the rule untested.
    EXPECT_GT(yes, 0);
}

TEST(PatientChances, RestoreProbabilitiesSucceedOnDrawsUpToThePercentage) {
    Management::GameManager gm;
    Management::SaveLoad::GameLoadProbability table;
    using T = Management::SaveLoad::GameProbabilityType;
    table.gameLoadProbability = {{T::PATIENT_AT_DOCTOR, 0}};
    gm.Session().People().SetGameLoadProbability(table);
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Engine::Random::InitState(seed);
        const int r = Engine::Random::Range(0, 100);
        Engine::Random::InitState(seed);
        // The comparison includes the limit itself, so a probability of 0 still succeeds on a draw
        // of 0.
        EXPECT_EQ(gm.Session().People().IsProbabilityTrue(T::PATIENT_AT_DOCTOR), r == 0);
    }
    EXPECT_FALSE(
        gm.Session().People().IsProbabilityTrue(T::PATIENT_AT_FARMACY_QUEUE));  // no record: never
}

TEST(PatientData, TemplatesMoodsAndMissingEntries) {
    Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
    auto data = PatientTypeScriptable::FromJson(HospitalTest::ReadAsset("data/patient_types.json"));
    ASSERT_TRUE(data.has_value());
    EXPECT_TRUE(data->GetRandomPatient(Management::Patient::PatientType::HUMAN).has_value());
    EXPECT_FALSE(data->GetExpressionSprite(Mood::NORMAL).has_value());  // colour, no bubble
    EXPECT_TRUE(data->GetExpressionSprite(Mood::ANGRY).has_value());
    // A type listed with no patients still parses, and it is the random pick that comes back
    // empty. A document whose root is an array is refused by the parser itself.
    auto empty = PatientTypeScriptable::FromJson(
        R"({"patientDataHolders":[{"patientType":"HUMAN","patients":[]}]})");
    ASSERT_TRUE(empty.has_value());
    EXPECT_FALSE(empty->GetRandomPatient(Management::Patient::PatientType::HUMAN).has_value());
    EXPECT_FALSE(PatientTypeScriptable::FromJson("[1,2]").has_value());
}

class BubbleTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& w = Engine::World::Get();
        Engine::GameObject* go = w.CreateObject("Patient", nullptr, scene);
        bubble = w.CreateObject("Bubble", go);
        // The bubble starts hidden, so a test that finds it active knows ShowExpression opened it.
        bubble->SetActive(false);
        box = go->AddComponent<Management::Patient::PatientExpressionBox>();
        box->expressionDialogBox = bubble;
    }
    void TearDown() override {
        Engine::Tween::KillAll();
        EngineTest::TearDown();
    }
    Engine::GameObject* bubble = nullptr;
    Management::Patient::PatientExpressionBox* box = nullptr;
};

// The second mood changes the picture but does not extend the time. Shown at 0 s and changed at 1
// s, the bubble is still up at 1.99 s and gone at 2.01 s, not at 3 s.
TEST_F(BubbleTest, TheFirstTimerHidesTheBubbleEvenAfterASecondMood) {
    box->ShowExpression("?", 2, nullptr);
    StepSeconds(1, 10'000);
    box->ShowExpression(">:(", 2, nullptr);
    EXPECT_EQ(box->imgExpression, ">:(");
    StepSeconds(0.99, 10'000);
    EXPECT_TRUE(bubble->activeSelf());
    StepSeconds(0.02, 10'000);  // 2 s after the first change
    EXPECT_FALSE(bubble->activeSelf());
}

// The callback is due at 2 + 1 = 3 s: at 2.5 s the bubble is hidden but nothing has been called,
// and by 3.1 s it has run once.
TEST_F(BubbleTest, TheHidingCallbackStillRunsASecondLater) {
    int called = 0;
    box->ShowExpression(":)", 2, [&] { ++called; });
    StepSeconds(2.5, 10'000);
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_EQ(called, 0);
    StepSeconds(0.6, 10'000);
    EXPECT_EQ(called, 1);
}

}  // namespace
