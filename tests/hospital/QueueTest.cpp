/*
 * Tests waiting lines at two levels: a bare QueueBase, which hands out places and moves members
 * up, and a payment counter, which spreads patients over one line per cashier. Places are computed
 * from a start, a direction and a distance, so the expected positions are plain arithmetic.
 * CounterTest builds its counter without a prefab and hands it an event context, through which
 * booster offers come back to the fixture. A test has to add cashiers before patients can join.
 */
#include <memory>

#include "HospitalTestSupport.h"
#include "game/GameManager.h"
#include "sim/hospital/Cashier.h"
#include "sim/hospital/PaymentDepartment.h"
#include "sim/hospital/QueueBase.h"
#include "sim/hospital/PaymentDepartmentQueueHelper.h"
#include "types/BoosterType.h"

using HospitalTest::MakePatient;
using Management::Hospital::PaymentCallbackKey;
using Management::Hospital::PaymentDepartment;
using Management::Hospital::QueueBase;

namespace {

class QueueTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Tween::KillAll();
        start = Engine::World::Get().CreateObject("Start", nullptr, scene);
        start->transform().SetPosition({5, 0, 5});
        queue.queueStartTransform = &start->transform();
        // Place n lies n x queueDistance from the start along this direction, so the line grows
        // towards smaller z.
        queue.queueDirection = {0, 0, -1};
        queue.queueDistance = 10;
    }
    void TearDown() override {
        Engine::Tween::KillAll();
        EngineTest::TearDown();
    }
    Engine::GameObject* start = nullptr;
    QueueBase queue;
};

TEST_F(QueueTest, PlacesRunFromTheStartAlongTheDirection) {
    EXPECT_EQ(queue.AddToQueue(MakePatient("A")).position, (Engine::Vector3{5, 0, 5}));
    queue.AddToQueue(MakePatient("B"));
    queue.AddToQueue(MakePatient("C"));
    // The fourth patient gets place 3: z = 5 - 3 x 10 = -25.
    EXPECT_EQ(queue.AddToQueue(MakePatient("D")).position, (Engine::Vector3{5, 0, -25}));
}

TEST_F(QueueTest, TakingTheFrontOfAnEmptyLineChangesNothing) {
    EXPECT_EQ(queue.GetFirstPatient(), nullptr);
    EXPECT_EQ(queue.GetPatientWaitCount(), 0);
}

TEST_F(QueueTest, AfterTheFrontLeavesEveryoneWalksUpOnePlace) {
    // A one-unit gap keeps the step forward short: at the default pace of 0.35 s a unit it ends
    // well within the 2 s stepped below. B and C are created standing on their places, 1 and 2.
    queue.queueDistance = 1;
    auto* a = MakePatient("A");
    auto* b = MakePatient("B", {5, 0, 4});
    auto* c = MakePatient("C", {5, 0, 3});
    for (auto* p : {a, b, c}) queue.AddToQueue(p);
    EXPECT_EQ(queue.GetFirstPatient(), a);
    std::vector<int> arrived;
    // The callback gets the member's new place, so B reports 0 and C reports 1 once they have
    // walked up.
    queue.RearrangeQueueMembers([&](int place) { arrived.push_back(place); });
    StepSeconds(2);
    EXPECT_EQ(arrived, (std::vector<int>{0, 1}));
    EXPECT_EQ(b->transform().position(), queue.PlacePosition(0));
    EXPECT_EQ(c->transform().position(), queue.PlacePosition(1));
}

// A counter with two cashier places and their line fronts, built by hand.
class CounterTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Tween::KillAll();
        auto& w = Engine::World::Get();
        Engine::GameObject* root = w.CreateObject("Counter", nullptr, scene);
        // The cashier places and the line fronts are children of two separate parents, and the
        // counter is given only those parents. They are filled before Initilize and LoadDepartment
        // run.
        Engine::GameObject* places = w.CreateObject("Places", root);
        Engine::GameObject* fronts = w.CreateObject("Fronts", root);
        for (int i = 0; i < 2; ++i) {
            w.CreateObject("P" + std::to_string(i), places);
            w.CreateObject("F" + std::to_string(i), fronts)
                ->transform()
                .SetPosition({float(i * 3), 0, 0});
        }
        counter = root->AddComponent<PaymentDepartment>();
        counter->cashierPosTrans = &places->transform();
        counter->patientPosTrans = &fronts->transform();
        counter->queueDistance = 1;
        counter->queueLength = 10;
        counter->Initilize(PaymentCallbackKey::CONSULTATION_CALLKBACK);
        counter->LoadDepartment(&game);
        boosterToken = game.gameEvents.AddBooster.Subscribe(
            [this](Management::BoosterType t) { boosters.push_back(t); });
    }
    void TearDown() override {
        // The handler captures the fixture, so it is removed while the fixture is still whole.
        game.gameEvents.AddBooster.Unsubscribe(boosterToken);
        Engine::Tween::KillAll();
        EngineTest::TearDown();
    }
    // The cashier component goes on the place object itself. Each call grabs a position, and the
    // fixture builds two.
    Management::Hospital::Cashier* AddCashier() {
        Engine::Transform* at = counter->GrabThePosition();
        auto* c = at->gameObject()->AddComponent<Management::Hospital::Cashier>();
        c->Initilize(counter);
        counter->AddCashier(c, PaymentCallbackKey::CONSULTATION_CALLKBACK);
        return c;
    }
    // The running number continues over several calls, so Join(5) followed by Join(1) gives P0 to
    // P5 without repeating a name.
    void Join(int n) {
        for (int i = 0; i < n; ++i)
            counter->AddToQueue(MakePatient("P" + std::to_string(joined++)));
    }
    // Handed to the counter by address, so it is a fixture member and lives through the whole
    // test.
    HospitalTest::GameEventsOnly game;
    PaymentDepartment* counter = nullptr;
    std::vector<Management::BoosterType> boosters;
    Engine::EventToken boosterToken = 0;
    int joined = 0;
};

TEST_F(CounterTest, ThePatientJoinsTheShortestLineTiesGoingToTheFirstHired) {
    AddCashier();
    AddCashier();
    auto& lines = counter->CashierQueueHelperDict();
    // The lines are filled directly, passing by the counter's own choice, to set up exactly 3
    // against 2.
    for (int i = 0; i < 3; ++i) lines[0].second->AddToQueue(MakePatient("x"));
    for (int i = 0; i < 2; ++i) lines[1].second->AddToQueue(MakePatient("y"));
    auto place = counter->AddToQueue(MakePatient("next"));
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(lines[1].second->GetPatientWaitCount(), 3);
    // The newcomer is third in the shorter line, which is place 2 counting from 0.
    EXPECT_EQ(place->position, lines[1].second->PlacePosition(2));
    counter->AddToQueue(MakePatient("tie"));  // 3 and 3: the first-hired cashier's line
    EXPECT_EQ(lines[0].second->GetPatientWaitCount(), 4);
}

TEST_F(CounterTest, TheEleventhPatientIsRefusedAndTheBoosterIsOfferedFromSix) {
    AddCashier();
    Join(5);
    EXPECT_TRUE(boosters.empty());
    Join(1);
    // The sixth arrival brings exactly one offer; the five before it brought none.
    EXPECT_EQ(boosters, (std::vector{Management::BoosterType::Cashier_Time_Booster}));
    Join(4);
    EXPECT_FALSE(counter->CanAddToWaitQueue());
    EXPECT_EQ(counter->GetQueueCount(), 10);
}

TEST_F(CounterTest, OnlyTheFrontMemberStartsAPayment) {
    auto* cashier = AddCashier();
    Join(3);
    auto& line = *counter->CashierQueueHelperDict()[0].second;
    // The member at index 2 reports first and is ignored, even though the cashier is free. The
    // same call for index 0 starts the payment.
    line.FuncCallbackFromPatient(&line.PatientTransformList()[2]->transform());
    EXPECT_FALSE(cashier->IsServing());
    line.FuncCallbackFromPatient(&line.PatientTransformList()[0]->transform());
    EXPECT_TRUE(cashier->IsServing());
}

TEST_F(CounterTest, ACounterWithoutCashiersTakesNobody) {
    EXPECT_FALSE(counter->CanAddToWaitQueue());
    EXPECT_FALSE(counter->AddToQueue(MakePatient("alone")).has_value());
}

}  // namespace
