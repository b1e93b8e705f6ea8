#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/Event.h"
#include "platform/GameObject.h"

using namespace Engine;

namespace {

// Outlives a single test, so a test that reads it clears it first.
std::vector<std::string> g_trace;

class Probe : public Component {
public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {
        wantsUpdate_ = true;
        wantsLateUpdate_ = true;
    }
    int updates = 0;

protected:
    void Awake() override { g_trace.push_back(tag_ + ":awake"); }
    void OnEnable() override { g_trace.push_back(tag_ + ":enable"); }
    void Start() override { g_trace.push_back(tag_ + ":start"); }
    // Only counted, not traced, so the last line of the trace stays a lifecycle hook however many
    // frames have run.
    void Update() override { ++updates; }
    void OnDisable() override { g_trace.push_back(tag_ + ":disable"); }
    void OnDestroy() override { g_trace.push_back(tag_ + ":destroy"); }

private:
    std::string tag_;
};

class Runner : public Component {
public:
    std::vector<std::string> log;
    Routine WaitSeconds(double s) {
        log.push_back("begin");
        co_await Wait::Seconds(s);
        log.push_back("after@" + std::to_string(Time::TimeMicros()));
    }
    Routine Child() {
        log.push_back("child-begin");
        co_await Wait::Seconds(0.5);
        log.push_back("child-end@" + std::to_string(Time::frameCount()));
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent-resumed@" + std::to_string(Time::frameCount()));
    }
    Routine Immediate() {
        log.push_back("imm");
        co_return;
    }
    Routine ParentOfImmediate() {
        co_await Immediate();
        log.push_back("after-imm");
        co_await Wait::NextFrame();
        log.push_back("next@" + std::to_string(Time::frameCount()));
    }
    Routine EndOfFrameTwice() {
        co_await Wait::EndOfFrame();
        log.push_back("eof1@" + std::to_string(Time::frameCount()));
        co_await Wait::EndOfFrame();
        log.push_back("eof2@" + std::to_string(Time::frameCount()));
    }
    Routine Forever() {
        for (;;) {
            co_await Wait::NextFrame();
            log.push_back("tick");
        }
    }
    // Its frame holds a guard that starts Forever() again when the frame is destroyed.
    Routine RestartsWhenStopped() {
        struct Guard {
            Runner* self;
            ~Guard() { self->restarted = self->StartRoutine(self->Forever()); }
        } guard{this};
        for (;;) co_await Wait::NextFrame();
    }
    RoutineHandle restarted = 0;
    Routine SelfDeactivate() {
        co_await Wait::NextFrame();
        gameObject()->SetActive(false);
        log.push_back("after-deactivate");
        co_await Wait::NextFrame();
        log.push_back("never");
    }
};

}  // namespace

TEST_F(EngineTest, LifecycleHooksRunInOrder) {
    g_trace.clear();
    GameObject* go = World::Get().CreateObject("A");
    auto* p = go->AddComponent<Probe>("a");
    // Awake and OnEnable have run by the time AddComponent returns; Start waits for the first
    // step.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a:awake", "a:enable"}));
    Step();
    EXPECT_EQ(g_trace.back(), "a:start");
    EXPECT_EQ(p->updates, 1);
    go->SetActive(false);
    Step(3);
    EXPECT_EQ(p->updates, 1);
    go->SetActive(true);
    Step();
    EXPECT_EQ(p->updates, 2);
    World::Get().Destroy(go);
    Step();
    EXPECT_EQ(g_trace.back(), "a:destroy");
}

TEST_F(EngineTest, InactiveObjectAwakesOnFirstActivation) {
    g_trace.clear();
    GameObject* parent = World::Get().CreateObject("P");
    parent->SetActive(false);
    // Created under an inactive parent, so adding the component runs no hook. Activating the
    // parent then runs Awake and OnEnable at once, without a step.
    GameObject* child = World::Get().CreateObject("C", parent);
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(g_trace.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"c:awake", "c:enable"}));
    parent->SetActive(false);
    EXPECT_EQ(g_trace.back(), "c:disable");
}

TEST_F(EngineTest, SecondsWaitResumesOnExactFrame) {
    auto* r = World::Get().CreateObject("R")->AddComponent<Runner>();
    Step();
    r->StartRoutine(r->WaitSeconds(2.0));
    ASSERT_EQ(r->log.size(), 1u);  // ran synchronously to the first wait
    // Started at t=16667us; with 1 ms frames it must resume exactly at t = 16667 + 2 s.
    while (r->log.size() < 2) Step(1, 1000);
    // 2000 steps of 1000 us after 16667 give exactly 2016667, so resuming one frame early or late
    // would change the text.
    EXPECT_EQ(r->log[1], "after@2016667");
}

TEST_F(EngineTest, NestedRoutineResumesParentInTheSameFrame) {
    auto* r = World::Get().CreateObject("R")->AddComponent<Runner>();
    r->StartRoutine(r->Parent());
    // The child's half second is over after 30 frames (500010 us), well within the 60 stepped
    // here.
    StepSeconds(1.0);
    ASSERT_EQ(r->log.size(), 3u);
    std::string childFrame = r->log[1].substr(r->log[1].find('@') + 1);
    std::string parentFrame = r->log[2].substr(r->log[2].find('@') + 1);
    EXPECT_EQ(childFrame, parentFrame);
}

TEST_F(EngineTest, ImmediateChildDoesNotSuspendParent) {
    auto* r = World::Get().CreateObject("R")->AddComponent<Runner>();
    r->StartRoutine(r->ParentOfImmediate());
    // Checked before any step: StartRoutine has already run the child and carried the parent on to
    // its own first wait.
    EXPECT_EQ(r->log, (std::vector<std::string>{"imm", "after-imm"}));
    Step();
    EXPECT_EQ(r->log.back(), "next@1");
}

TEST_F(EngineTest, EndOfFrameWaitedAgainGoesToNextFrame) {
    auto* r = World::Get().CreateObject("R")->AddComponent<Runner>();
    r->StartRoutine(r->EndOfFrameTwice());
    Step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"eof1@1"}));
    Step();
    EXPECT_EQ(r->log.back(), "eof2@2");
}

TEST_F(EngineTest, RoutineDiesWithOwnerAndStopIsSafe) {
    GameObject* go = World::Get().CreateObject("R");
    auto* r = go->AddComponent<Runner>();
    RoutineHandle h = r->StartRoutine(r->Forever());
    Step(2);
    // The start itself ran only to the first wait, so two steps give two ticks.
    EXPECT_EQ(r->log.size(), 2u);
    go->SetActive(false);
    // No step lies between the two calls. Even so the routine is gone, and reactivating the object
    // does not bring it back.
    go->SetActive(true);
    Step(3);
    EXPECT_EQ(r->log.size(), 2u);
    EXPECT_FALSE(r->IsRoutineRunning(h));
    r->StopRoutine(h);  // stopping a dead routine is harmless
    // StopRoutine also clears the caller's handle. Zero is what a refused start returns too, so it
    // stands for no routine.
    EXPECT_EQ(h, 0u);
}

// Disabling one component stops its own routines (a nested pair included) and no one else's,
// also after many of its routines have come and gone.
TEST_F(EngineTest, DisablingAComponentStopsOnlyItsOwnRoutines) {
    GameObject* a = World::Get().CreateObject("A");
    GameObject* b = World::Get().CreateObject("B");
    auto* ra = a->AddComponent<Runner>();
    auto* rb = b->AddComponent<Runner>();
    // Each of these finishes inside StartRoutine, so twenty routines have ended before the two
    // that matter begin.
    for (int i = 0; i < 20; ++i) ra->StartRoutine(ra->Immediate());
    RoutineHandle aParent = ra->StartRoutine(ra->Parent());
    RoutineHandle aForever = ra->StartRoutine(ra->Forever());
    RoutineHandle bForever = rb->StartRoutine(rb->Forever());
    Step(2);
    a->SetActive(false);
    EXPECT_FALSE(ra->IsRoutineRunning(aParent));
    EXPECT_FALSE(ra->IsRoutineRunning(aForever));
    EXPECT_TRUE(rb->IsRoutineRunning(bForever));
    Step(60);  // the child's half second passes: a stopped parent is not resumed
    for (const std::string& line : ra->log) EXPECT_EQ(line.find("parent-resumed"), std::string::npos);
    a->SetActive(true);
    RoutineHandle again = ra->StartRoutine(ra->Forever());
    Step(1);
    EXPECT_TRUE(ra->IsRoutineRunning(again));
    // The same check the other way round: B going inactive must leave A's new routine running.
    b->SetActive(false);
    EXPECT_TRUE(ra->IsRoutineRunning(again));
    EXPECT_FALSE(rb->IsRoutineRunning(bForever));
}

// Stopping all of a component's routines stops those it has when asked (more than a handful
// included), in start order; one started while they die lives on until the next stop.
TEST_F(EngineTest, StoppingAllRoutinesStopsThoseThereWhenAsked) {
    GameObject* go = World::Get().CreateObject("R");
    auto* r = go->AddComponent<Runner>();
    std::vector<RoutineHandle> many;
    for (int i = 0; i < 12; ++i) many.push_back(r->StartRoutine(r->Forever()));
    RoutineHandle restarter = r->StartRoutine(r->RestartsWhenStopped());
    for (int i = 0; i < 5; ++i) r->StartRoutine(r->Immediate());
    Step(2);
    r->StopAllRoutines();
    for (RoutineHandle h : many) EXPECT_FALSE(r->IsRoutineRunning(h));
    EXPECT_FALSE(r->IsRoutineRunning(restarter));
    ASSERT_NE(r->restarted, 0u);
    EXPECT_TRUE(r->IsRoutineRunning(r->restarted));
    Step(40);  // compactions come and go
    EXPECT_TRUE(r->IsRoutineRunning(r->restarted));
    go->SetActive(false);
    EXPECT_FALSE(r->IsRoutineRunning(r->restarted));
    go->SetActive(true);
    RoutineHandle again = r->StartRoutine(r->RestartsWhenStopped());
    World::Get().Destroy(go);
    Step(2);  // its routines die with it, the one its guard starts as it goes included
    EXPECT_FALSE(World::Get().Routines().IsRunning(again));
    EXPECT_FALSE(World::Get().Routines().IsRunning(again + 1));
    Step(40);
}

TEST_F(EngineTest, RoutineThatDeactivatesItsOwnerIsNotResumed) {
    GameObject* go = World::Get().CreateObject("R");
    auto* r = go->AddComponent<Runner>();
    r->StartRoutine(r->SelfDeactivate());
    Step(2);
    // Reactivated before more frames are run, so the missing last line shows that the routine was
    // ended and not merely paused.
    go->SetActive(true);
    Step(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"after-deactivate"}));
}

TEST_F(EngineTest, StartingOnInactiveOwnerIsRefusedWithLogLine) {
    // Has to exist before the refused start, whose log line is looked for below.
    LogCapture cap;
    GameObject* go = World::Get().CreateObject("Off");
    auto* r = go->AddComponent<Runner>();
    go->SetActive(false);
    EXPECT_EQ(r->StartRoutine(r->Forever()), 0u);
    EXPECT_TRUE(Log::Contains("Routine not started: object 'Off' is inactive"));
}

TEST(EventTest, HandlersMayUnsubscribeDuringRaise) {
    Event<int> ev;
    std::vector<int> got;
    // Declared ahead of the handler, which captures it by reference and reads it only during a
    // raise, when Subscribe has already filled it in.
    EventToken a = 0;
    a = ev.Subscribe([&](int v) {
        got.push_back(v);
        ev.Unsubscribe(a);
    });
    ev.Subscribe([&](int v) { got.push_back(v * 10); });
    ev.Raise(1);
    ev.Raise(2);
    // The first raise reaches both handlers (1, then 10) although the first removes itself midway.
    // The second raise reaches only the one left, giving 20.
    EXPECT_EQ(got, (std::vector<int>{1, 10, 20}));
}

TEST(RandomTest, RangesRespectTheirBounds) {
    Random::InitState(7);
    // These show that both ends of the integer range are really drawn: the lower bound 10 is
    // included, and 14 is the largest value because 15 is excluded.
    bool sawMin = false, sawMaxMinus1 = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(10, 15);
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 15);
        sawMin |= v == 10;
        sawMaxMinus1 |= v == 14;
        float f = Random::Range(3.f, 1.f);  // reversed bounds
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 3.f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinus1);
    // An empty range gives back its bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Seeding again with the same number must repeat the sequence, so the first draw is compared
    // across two seedings.
    Random::InitState(7);
    int first = Random::Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), first);
}
