#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"

using namespace Engine;

namespace {

// 10 ms frames divide the durations below exactly, so "halfway" lands on a frame.
constexpr int64_t k10ms = 10'000;

class TweenTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tween::KillAll();
        go = World::Get().CreateObject("Target", nullptr, scene);
    }
    void TearDown() override {
        Tween::KillAll();
        EngineTest::TearDown();
    }
    void Frames(int n) { Step(n, k10ms); }
    Vector3 Pos() const { return go->transform().position(); }

    GameObject* go = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TweenTest, MoveIsLinearWhenAskedAndLandsExactlyOnTheLastFrame) {
    int done = 0;
    Tween::Move(go, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Frames(50);
    ExpectNear(Pos(), {5, 0, 0});
    Frames(49);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    ExpectNear(Pos(), {10, 0, 0}, 0);
    Frames(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float v = -1;
    Tween::Value(go, 0, 1, 1.0f, [&](float x) { v = x; });
    Frames(50);
    EXPECT_NEAR(v, 0.75f, 1e-5f);  // 1 - (1 - 0.5)^2
}

TEST_F(TweenTest, PathRunsAtConstantSpeedFacingAlongEachSegment) {
    // From the origin: 3 units along +x, then 1 unit along +z (4 in all, over 4 s).
    Tween::MovePath(go, {{3, 0, 0}, {3, 0, 1}}, 4.0f).SetEase(Ease::Linear);
    Frames(100);
    ExpectNear(Pos(), {1, 0, 0});
    ExpectNear(go->transform().forward(), {1, 0, 0}, 1e-3f);
    Frames(250);  // 3.5 s: half way up the second segment
    ExpectNear(Pos(), {3, 0, 0.5f});
    ExpectNear(go->transform().forward(), {0, 0, 1}, 1e-3f);
    Frames(50);
    ExpectNear(Pos(), {3, 0, 1}, 0);
}

TEST_F(TweenTest, PathFacingIgnoresHeightChanges) {
    Tween::MovePath(go, {{0, 4, 2}}, 1.0f);
    Frames(10);
    ExpectNear(go->transform().forward(), {0, 0, 1}, 1e-3f);
}

TEST_F(TweenTest, MoveYChangesOnlyTheHeight) {
    go->transform().SetPosition({1, 0, 2});
    Tween::MoveY(go, 4, 1.0f).SetEase(Ease::Linear);
    Frames(50);
    go->transform().SetPosition({7, Pos().y, 8});  // someone else moves it sideways
    Frames(25);
    ExpectNear(Pos(), {7, 3, 8});
}

TEST_F(TweenTest, ScaleIsUniformFromTheCurrentScale) {
    go->transform().localScale = {0.8f, 0.8f, 0.8f};
    Tween::Scale(go, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(50);
    ExpectNear(go->transform().localScale, {0.9f, 0.9f, 0.9f});
}

TEST_F(TweenTest, ColourAndValueSettersReceiveEveryStep) {
    std::vector<TweenRgba> colours;
    std::vector<float> values;
    Tween::Color(go, {0, 0, 0, 0}, {1, 0.5f, 0.25f, 1}, 0.02f, [&](const TweenRgba& c) {
        colours.push_back(c);
    }).SetEase(Ease::Linear);
    Tween::Value(nullptr, 10, 20, 0.02f, [&](float v) {
        values.push_back(v);
    }).SetEase(Ease::Linear);
    Frames(3);
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_NEAR(colours[0].g, 0.25f, 1e-6f);
    EXPECT_EQ(colours[1], (TweenRgba{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(values, (std::vector<float>{15, 20}));
}

TEST_F(TweenTest, YoyoGoesThereAndBackThenCompletes) {
    int done = 0;
    Tween::Move(go, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetYoyoLoops(2).OnComplete([&] {
        ++done;
    });
    Frames(150);
    ExpectNear(Pos(), {5, 0, 0});
    Frames(49);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    ExpectNear(Pos(), {0, 0, 0}, 0);
}

TEST_F(TweenTest, EndlessYoyoRunsUntilKilled) {
    int done = 0;
    TweenHandle h = Tween::Scale(go, 2.0f, 0.5f).SetYoyoLoops(-1).OnComplete([&] { ++done; });
    Frames(1000);
    EXPECT_TRUE(h.IsActive());
    h.Kill();
    Frames(1);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsAndDropsTheCallback) {
    int done = 0;
    TweenHandle h =
        Tween::Move(go, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Frames(30);
    h.Kill();
    Frames(100);
    EXPECT_EQ(done, 0);
    ExpectNear(Pos(), {3, 0, 0});
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndFiresAtOnce) {
    int done = 0;
    TweenHandle h = Tween::Move(go, {10, 0, 0}, 1.0f).OnComplete([&] { ++done; });
    Frames(10);
    h.Complete();
    EXPECT_EQ(done, 1);
    ExpectNear(Pos(), {10, 0, 0}, 0);
    // A finished handle is inert: neither Complete nor Kill runs anything again.
    h.Complete();
    h.Kill();
    Frames(10);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, HandlesOfEndedOrUnknownTweensAreHarmless) {
    TweenHandle none;
    none.Kill();
    none.Complete();
    EXPECT_FALSE(none.IsActive());
    TweenHandle h = Tween::Move(go, {1, 0, 0}, 0.01f);
    Frames(1);
    EXPECT_FALSE(h.IsActive());
    h.SetEase(Ease::Linear).OnComplete([] { FAIL() << "late callback must never run"; });
    h.Kill();
    Frames(2);
}

TEST_F(TweenTest, KillAllOfATargetAndOfOneKind) {
    int colourDone = 0, moveDone = 0;
    Tween::Color(go, {}, {}, 1.0f, [](const TweenRgba&) {}).OnComplete([&] { ++colourDone; });
    Tween::Move(go, {1, 0, 0}, 1.0f).OnComplete([&] { ++moveDone; });
    GameObject* other = World::Get().CreateObject("Other", nullptr, scene);
    TweenHandle otherMove = Tween::Move(other, {1, 0, 0}, 1.0f);

    Tween::Kill(go, TweenKind::Color);
    EXPECT_TRUE(Tween::IsTweening(go));
    Tween::Kill(go, /*complete=*/true);
    EXPECT_EQ(moveDone, 1);
    EXPECT_EQ(colourDone, 0);
    EXPECT_FALSE(Tween::IsTweening(go));
    EXPECT_TRUE(otherMove.IsActive());
}

// A yo-yo walk goes back over segments it has passed; each point of the way back is the
// point of the way there, and the facing turns at the corners both ways.
TEST_F(TweenTest, YoyoPathRetracesEverySegmentOnTheWayBack) {
    // From the origin: 2 along +x, 2 along +z, 2 along -x (6 units over 6 s, each way).
    Tween::MovePath(go, {{2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, 6.0f).SetEase(Ease::Linear).SetYoyoLoops(2);
    // The middle of each segment, a second apart from the next (10 ms frames).
    const std::vector<Vector3> there = {{1, 0, 0}, {2, 0, 1}, {1, 0, 2}};
    Frames(100);
    for (const Vector3& p : there) {
        ExpectNear(Pos(), p);
        Frames(200);
    }
    // Now a second back from the far end, and back along the same points.
    for (auto it = there.rbegin(); it != there.rend(); ++it) {
        ExpectNear(Pos(), *it);
        Frames(200);
    }
    Frames(1);
    ExpectNear(Pos(), {0, 0, 0}, 1e-5f);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

// Completing a target's tweens fires them in creation order and leaves other targets' tweens
// (made in between) running.
TEST_F(TweenTest, CompletingATargetFiresItsTweensInCreationOrderAmongOthers) {
    std::vector<std::string> order;
    std::vector<GameObject*> others;
    std::vector<TweenHandle> otherTweens;
    for (int i = 0; i < 4; ++i) {
        Tween::Value(go, 0, 1, 1.0f, [](float) {}).OnComplete([&, i] {
            order.push_back("go" + std::to_string(i));
        });
        others.push_back(World::Get().CreateObject("Other", nullptr, scene));
        otherTweens.push_back(Tween::Move(others.back(), {1, 0, 0}, 1.0f));
    }
    Frames(10);
    Tween::Kill(go, /*complete=*/true);
    EXPECT_EQ(order, (std::vector<std::string>{"go0", "go1", "go2", "go3"}));
    EXPECT_FALSE(Tween::IsTweening(go));
    for (const TweenHandle& h : otherTweens) EXPECT_TRUE(h.IsActive());
    World::Get().DestroyImmediate(others[1]);
    EXPECT_FALSE(otherTweens[1].IsActive());
    EXPECT_TRUE(otherTweens[2].IsActive());
    Frames(100);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

// Completing a target's tweens, for a few and for more than the registry keeps on the stack:
// a completion that kills a later tween of the same target, starts a new one on it, or destroys
// the target changes nothing of the tweens present when the completion began, except that the
// killed one and those of the destroyed target end silently.
TEST_F(TweenTest, CompletionCallbacksThatKillStartOrDestroyOnTheSameTarget) {
    struct Case {
        int count;      // tweens on the target
        int killer;     // its completion kills tween killer + 2
        int starter;    // its completion starts a new tween on the target
        int destroyer;  // its completion destroys the target (-1: none)
    };
    for (const Case& c : {Case{4, 0, 1, -1}, Case{12, 3, 9, -1}, Case{12, 2, 5, 8}}) {
        SCOPED_TRACE(c.count);
        GameObject* target = World::Get().CreateObject("Crowded", nullptr, scene);
        std::vector<int> done;
        std::vector<TweenHandle> handles;
        TweenHandle started;
        for (int i = 0; i < c.count; ++i) {
            handles.push_back(Tween::Value(target, 0, 1, 1.0f, [](float) {}));
            handles.back().OnComplete([&, i] {
                done.push_back(i);
                if (i == c.killer) handles[static_cast<size_t>(i + 2)].Kill();
                if (i == c.starter)
                    started = Tween::Move(target, {1, 0, 0}, 1.0f).OnComplete([&] { done.push_back(-1); });
                if (i == c.destroyer) World::Get().DestroyImmediate(target);
            });
        }
        Tween::Kill(target, /*complete=*/true);
        std::vector<int> want;
        for (int i = 0; i < c.count && (c.destroyer < 0 || i <= c.destroyer); ++i)
            if (i != c.killer + 2) want.push_back(i);
        EXPECT_EQ(done, want);
        for (const TweenHandle& h : handles) EXPECT_FALSE(h.IsActive());
        EXPECT_EQ(started.IsActive(), c.destroyer < 0);
        EXPECT_EQ(Tween::ActiveCount(), c.destroyer < 0 ? 1u : 0u);
        if (c.destroyer < 0) {
            EXPECT_TRUE(Tween::IsTweening(target));
            Frames(100);
            EXPECT_EQ(done.back(), -1);
            EXPECT_FALSE(Tween::IsTweening(target));
        }
    }
}

// Handles keep finding their tweens after the registry drops the dead ones around them.
TEST_F(TweenTest, HandlesOutliveTheClearingOfDeadTweens) {
    std::vector<TweenHandle> handles;
    std::vector<GameObject*> targets;
    for (int i = 0; i < 40; ++i) {
        targets.push_back(World::Get().CreateObject("T" + std::to_string(i), nullptr, scene));
        handles.push_back(Tween::Move(targets.back(), {1, 0, 0}, 1.0f));
    }
    for (int i = 0; i < 40; ++i)
        if (i % 4 != 3) handles[static_cast<size_t>(i)].Kill();
    Frames(1);  // three in four dead: cleared
    EXPECT_EQ(Tween::ActiveCount(), 10u);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(handles[static_cast<size_t>(i)].IsActive(), i % 4 == 3);
        EXPECT_EQ(Tween::IsTweening(targets[static_cast<size_t>(i)]), i % 4 == 3);
    }
    handles[7].Complete();
    EXPECT_FALSE(handles[7].IsActive());
    EXPECT_TRUE(handles[11].IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 9u);
}

TEST_F(TweenTest, OverlappingTweensOnOnePropertyAllRunInCreationOrder) {
    std::vector<std::string> order;
    Tween::Scale(go, 2.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { order.push_back("A"); });
    Frames(50);  // A at 1.5
    Tween::Scale(go, 0.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { order.push_back("B"); });
    Frames(25);  // A writes 1.75, then B (from 1.5) writes 0.75: the newer one shows
    EXPECT_NEAR(go->transform().localScale.x, 0.75f, 1e-5f);
    Frames(25);  // both end in this frame, A first
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
    EXPECT_NEAR(go->transform().localScale.x, 0.0f, 1e-6f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextStepNotInsideTheCall) {
    int done = 0;
    Tween::Move(go, {5, 0, 0}, 0.0f).OnComplete([&] { ++done; });
    EXPECT_EQ(done, 0);
    ExpectNear(Pos(), {0, 0, 0}, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    ExpectNear(Pos(), {5, 0, 0}, 0);
}

TEST_F(TweenTest, ATweenStartedByACompletionWaitsForTheNextStep) {
    std::vector<int64_t> frames;
    Tween::Move(go, {1, 0, 0}, 0.0f).OnComplete([&] {
        frames.push_back(Time::frameCount());
        Tween::Move(go, {2, 0, 0}, 0.0f).OnComplete([&] { frames.push_back(Time::frameCount()); });
    });
    Frames(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(TweenTest, KeepsRunningOnAnInactiveObject) {
    int done = 0;
    Tween::Scale(go, 0.5f, 0.1f).OnComplete([&] { ++done; });
    go->SetActive(false);
    Frames(10);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(go->transform().localScale.x, 0.5f);
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweensSilently) {
    int done = 0;
    TweenHandle h = Tween::Move(go, {1, 0, 0}, 0.5f).OnComplete([&] { ++done; });
    World::Get().Destroy(go);
    Frames(100);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillAllFromACallbackDuringTheStepIsSafe) {
    int later = 0;
    Tween::Value(nullptr, 0, 1, 0.0f, [](float) {}).OnComplete([] { Tween::KillAll(); });
    Tween::Value(nullptr, 0, 1, 0.0f, [](float) {}).OnComplete([&] { ++later; });
    Frames(2);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

// The world steps tweens after routines and before late updates.
class LateReader : public Component {
  public:
    LateReader() { wantsLateUpdate_ = true; }
    std::vector<float> seen;

  protected:
    void LateUpdate() override { seen.push_back(transform().position().x); }
};

TEST_F(TweenTest, TheWorldStepsTweensBeforeLateUpdates) {
    auto* reader = go->AddComponent<LateReader>();
    Frames(1);  // start hooks
    Tween::Move(go, {1, 0, 0}, 0.0f);
    Frames(1);
    ASSERT_FALSE(reader->seen.empty());
    EXPECT_FLOAT_EQ(reader->seen.back(), 1.0f);
}

// Tweens made, ended, killed, completed by hand and orphaned by a destroyed target in mixed
// order over many frames, against a plain account of what each one should be doing. Each
// frame: the tweens that end fire in creation order; every handle tells whether its tween is
// still running; a running value tween's setter last received its own progress and a running
// move tween's target (one per move) stands at its own progress, so no tween ever steps with
// another's values or target as the registry drops the dead ones around it.
TEST_F(TweenTest, TweensComingAndGoingInMixedOrderKeepTheirHandlesValuesAndOrder) {
    struct Case {
        const char* name;
        int shared;       // targets carrying several value tweens each
        int perShared;    // value tweens on each
        int moves;        // move tweens, each on a target of its own
        int killEvery;    // each frame, kill the running tweens with (i + frame) % killEvery == 0 (0: none)
        int completeEvery;  // likewise, completed by their handles (0: none)
        bool restart;       // a completion starts a new tween on the same target
        int destroyFrame;   // the first shared target is destroyed before this frame (-1: never)
    };
    const Case cases[] = {
        {"steady", 2, 3, 3, 0, 0, false, -1},
        {"kills", 3, 4, 6, 3, 0, false, -1},
        {"restarts", 3, 3, 5, 0, 0, true, -1},
        {"everything", 4, 5, 12, 5, 7, true, 9},
        {"crowd", 40, 6, 300, 11, 13, true, 20},
    };
    constexpr int kFrames = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween::KillAll();
        struct Account {
            TweenHandle handle;
            GameObject* target;  // the shared target, or the move's own
            bool move;
            int firstFrame;      // the frame of its first step
            int lengthFrames;    // it ends in the step of frame firstFrame + lengthFrames - 1
            bool over = false;   // ended, killed, completed or orphaned
            float fromX = 0;     // a move's start: it goes `lengthFrames` further along x
            float seen = -1;     // a value tween's last value
        };
        std::deque<Account> tweens;  // grows inside callbacks; references stay good
        std::vector<size_t> fired;  // indices into `tweens`, in the order their callbacks ran
        int frame = 0;
        std::vector<GameObject*> shared;
        for (int s = 0; s < c.shared; ++s)
            shared.push_back(World::Get().CreateObject("Shared" + std::to_string(s), nullptr, scene));

        // Starts a tween of the given kind; during a step it takes its first step in the next.
        std::function<void(GameObject*, bool, bool)> start = [&](GameObject* target, bool move,
                                                                 bool inStep) {
            const size_t i = tweens.size();
            const int length = 1 + static_cast<int>((i * 7 + 3) % 12);
            const float seconds = static_cast<float>(length) * 0.01f;
            const float fromX = target->transform().position().x;
            tweens.push_back({{}, target, move, frame + (inStep ? 1 : 0), length, false, fromX});
            TweenHandle h =
                move ? Tween::Move(target, {fromX + static_cast<float>(length), 0, 0}, seconds)
                     : Tween::Value(target, 0, 1, seconds, [&tweens, i](float v) { tweens[i].seen = v; });
            h.SetEase(Ease::Linear).OnComplete([&, i] {
                fired.push_back(i);
                tweens[i].over = true;
                if (c.restart) start(tweens[i].target, tweens[i].move, /*inStep=*/true);
            });
            tweens[i].handle = h;
        };
        for (int s = 0; s < c.shared; ++s)
            for (int k = 0; k < c.perShared; ++k) start(shared[static_cast<size_t>(s)], false, false);
        for (int m = 0; m < c.moves; ++m) {
            GameObject* own = World::Get().CreateObject("Mover" + std::to_string(m), nullptr, scene);
            own->transform().SetPosition({0, 0, 0});
            start(own, true, false);
        }

        for (frame = 0; frame < kFrames; ++frame) {
            // Between steps: kills, completions by hand (fired at once) and a destroyed target.
            for (size_t i = 0; i < tweens.size(); ++i) {
                Account& a = tweens[i];
                if (a.over) continue;
                const int pick = static_cast<int>(i) + frame;
                if (c.killEvery && pick % c.killEvery == 0) {
                    a.handle.Kill();
                    a.over = true;
                } else if (c.completeEvery && pick % c.completeEvery == 0) {
                    const size_t before = fired.size();
                    // A tween started by this completion takes its first step in this frame.
                    a.handle.Complete();
                    ASSERT_EQ(fired.size(), before + 1);
                    EXPECT_EQ(fired[before], i);
                    if (c.restart) tweens.back().firstFrame = frame;
                    if (a.move) {
                        EXPECT_EQ(a.target->transform().position().x,
                                  a.fromX + static_cast<float>(a.lengthFrames));
                    }
                }
            }
            if (frame == c.destroyFrame && !shared.empty()) {
                for (Account& a : tweens)
                    if (a.target == shared[0]) a.over = true;
                World::Get().DestroyImmediate(shared[0]);
                shared.erase(shared.begin());
            }

            std::vector<size_t> due;
            for (size_t i = 0; i < tweens.size(); ++i)
                if (!tweens[i].over && tweens[i].firstFrame + tweens[i].lengthFrames - 1 == frame)
                    due.push_back(i);
            fired.clear();
            Frames(1);
            ASSERT_EQ(fired, due) << "frame " << frame;

            size_t running = 0;
            for (size_t i = 0; i < tweens.size(); ++i) {
                const Account& a = tweens[i];
                ASSERT_EQ(a.handle.IsActive(), !a.over) << "tween " << i << ", frame " << frame;
                if (a.over) continue;
                ++running;
                if (a.firstFrame > frame) continue;  // started in this step's callbacks
                const float progress = static_cast<float>(frame - a.firstFrame + 1) /
                                       static_cast<float>(a.lengthFrames);
                if (a.move) {
                    EXPECT_NEAR(a.target->transform().position().x,
                                a.fromX + progress * static_cast<float>(a.lengthFrames), 1e-3f)
                        << "tween " << i << ", frame " << frame;
                } else {
                    EXPECT_NEAR(a.seen, progress, 1e-5f) << "tween " << i << ", frame " << frame;
                }
            }
            EXPECT_EQ(Tween::ActiveCount(), running);
            for (GameObject* s : shared) {
                bool any = false;
                for (const Account& a : tweens) any |= !a.over && a.target == s;
                EXPECT_EQ(Tween::IsTweening(s), any);
            }
        }
    }
}

// A setter that kills its own tween as it receives the end value: the tween ends there without
// its callback, and the target's other tweens and the count of running ones are untouched.
TEST_F(TweenTest, ASetterThatKillsItsOwnTweenOnTheLastStepLeavesTheOthersAlone) {
    int done = 0;
    TweenHandle before = Tween::Move(go, {1, 0, 0}, 1.0f);
    TweenHandle self;
    self = Tween::Value(go, 0, 1, 0.1f, [&](float v) {
                  if (v == 1.f) self.Kill();
              }).OnComplete([&] { ++done; });
    TweenHandle after = Tween::Scale(go, 2, 1.0f);
    Frames(10);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 2u);
    EXPECT_TRUE(Tween::IsTweening(go));
    Tween::Kill(go, TweenKind::Scale);
    EXPECT_FALSE(after.IsActive());
    EXPECT_TRUE(before.IsActive());
    EXPECT_TRUE(Tween::IsTweening(go));
    Frames(90);
    EXPECT_FALSE(Tween::IsTweening(go));
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

}  // namespace
