// Sessions recorded and played again in the real game. A session run the way the window runs it
// (the system clock, the real-time clock, services answering from their own threads, frames of
// uneven length, the window's Escape-to-quit) and driven by taps, a drag, a zoom, Escape and a
// focus loss replays headless to the same status and the same final poses; a record changed
// after the fact is caught at the frame where the game leaves it.
#include <memory>
#include <set>

#include "GameBootFixture.h"
#include "game/SessionRecording.h"
#include "platform/GameObject.h"
#include "platform/SessionRecord.h"
#include "platform/SessionTap.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"

namespace {

using Engine::Record::InputKind;
using Engine::Record::Op;
using Engine::Record::Session;
using Management::GestureInput;
using Management::InputRouter;
namespace Recording = Management::SessionRecording;

Engine::GameObject* FindNamed(Engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (Engine::GameObject* c : root->children())
        if (auto* hit = FindNamed(c, name)) return hit;
    return nullptr;
}

class ReplayTest : public GameBootTest {
  protected:
    void TearDown() override {
        Engine::Time::UseRealClock(false);
        Management::UI::UiHolder::SetOfferQuitOnBack(false);
        Engine::UIEventSystem::Get().Reset();
        GameBootTest::TearDown();
    }

    // One frame of the window: its input is read, then the game steps a frame of the length
    // the display gave (uneven, as a real window's are).
    void WindowFrame() {
        GestureInput::Main().BeginFrame();
        host->Step(15500 + (windowFrames++ % 7) * 450);
    }
    void WindowFrames(int n) {
        for (int i = 0; i < n; ++i) WindowFrame();
    }
    void Tap(Engine::Vector2 at) {
        InputRouter::Main().PointerDown(GestureInput::kMouse, at);
        WindowFrame();
        InputRouter::Main().PointerUp(GestureInput::kMouse, at);
        WindowFrames(30);
    }

    // Plays the window session and records it; returns its status (without wall time).
    nlohmann::json RecordWindowSession(const std::string& record) {
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        FreshScreenAndInput(1280, 720);
        Management::GameHost::Options o;  // as the window runs the game
        o.dataDir = dir + "/game";
        o.noTutorial = true;
        host = std::make_unique<Management::GameHost>(o);
        Recording::RecordFromBoot(*host, record, {true, false, 60});
        Management::UI::UiHolder::SetOfferQuitOnBack(true);
        EXPECT_TRUE(host->Boot());
        Engine::Time::UseRealClock(true);
        GestureInput::Main().Reset();
        // The services answer from their threads when they are done (waited for here, not
        // slept on), at whatever frame that is.
        for (int i = 0; i < 20000 && !InSubState(Arch::Core::SubStates::IngameInit); ++i) {
            if (i % 40 == 39) Engine::PlayGames::Drain(5.0);
            WindowFrame();
        }
        EXPECT_TRUE(InSubState(Arch::Core::SubStates::IngameInit));
        WindowFrames(120);
        const Engine::Vector2 middle{640, 360};
        // A tap on the HUD's settings button, then Escape closes the screen.
        auto* hud = holderHud();
        Engine::GameObject* settings = hud ? FindNamed(hud->gameObject(), "BtnSetting") : nullptr;
        EXPECT_NE(settings, nullptr);
        if (settings) Tap(CenterOf(settings));
        InputRouter::Main().BackKey(true);
        WindowFrame();
        InputRouter::Main().BackKey(false);
        WindowFrames(60);
        // A drag: held past the hold time, moving.
        InputRouter::Main().PointerDown(GestureInput::kMouse, middle);
        WindowFrames(70);
        for (int i = 1; i <= 20; ++i) {
            InputRouter::Main().PointerMove(GestureInput::kMouse, {640.f - 9 * i, 360.f + 4 * i});
            WindowFrame();
        }
        InputRouter::Main().PointerUp(GestureInput::kMouse, {460, 440});
        WindowFrames(30);
        // A zoom in and out with the wheel.
        InputRouter::Main().Wheel(middle, 2);
        WindowFrames(10);
        InputRouter::Main().Wheel(middle, -1);
        WindowFrames(10);
        // The window loses focus with a finger down, no frames are stepped while it has none,
        // then it comes back.
        InputRouter::Main().PointerDown(3, {300, 300});
        WindowFrame();
        InputRouter::Main().FocusLost();
        Engine::Application::SetFocus(false);
        Engine::Application::SetFocus(true);
        WindowFrames(60);
        // A tap on the hospital, and a while to let what it opened run.
        Tap(middle);
        WindowFrames(600);
        const uint64_t poses = host->PoseHash(), state = host->StateHash();
        host->Shutdown();
        Engine::Time::UseRealClock(false);
        Management::UI::UiHolder::SetOfferQuitOnBack(false);
        Recording::FinishRecord(*host, poses, state);
        nlohmann::json status = host->Status(0);
        status.erase("wallSeconds");
        host.reset();
        return status;
    }

    Management::UI::UiHUD* holderHud() const {
        auto* holder = host->FindUiHolder();
        return holder ? holder->GetUI<Management::UI::UiHUD>(Management::UI::UiType::HUD) : nullptr;
    }

    static std::shared_ptr<const Session> Load(const std::string& path) {
        std::string error;
        auto s = Engine::Record::Load(path, &error);
        EXPECT_TRUE(s) << error;
        return s ? std::make_shared<const Session>(std::move(*s)) : nullptr;
    }

    Recording::Replayer::Outcome Replay(std::shared_ptr<const Session> s, const std::string& folder) {
        Recording::Replayer replayer(std::move(s), folder);
        std::string error;
        EXPECT_TRUE(replayer.Begin(&error)) << error;
        while (replayer.Step()) {
        }
        auto out = replayer.Finish(0);
        out.status.erase("wallSeconds");
        return out;
    }

    int64_t windowFrames = 0;
};

TEST_F(ReplayTest, AWindowSessionOfTapsADragAZoomEscapeAndAFocusLossReplaysHeadlessToTheSameStatus) {
    const std::string record = dir + "/window.wrec";
    const nlohmann::json recorded = RecordWindowSession(record);
    auto session = Load(record);
    ASSERT_TRUE(session);
    ASSERT_TRUE(session->end);
    // The record holds what the session was made of.
    std::set<InputKind> inputs;
    std::set<Engine::Record::PullKind> reads;
    int answers = 0;
    for (const auto& e : session->ops) {
        if (e.op == Op::Input) inputs.insert(e.input.kind);
        if (e.op == Op::Pull) reads.insert(e.pull.kind);
        answers += e.op == Op::Answer;
    }
    for (InputKind k : {InputKind::PointerDown, InputKind::PointerMove, InputKind::PointerUp,
                        InputKind::Wheel, InputKind::BackKey, InputKind::FocusLost,
                        InputKind::Focus, InputKind::BeginFrame, InputKind::Reset})
        EXPECT_TRUE(inputs.count(k)) << Engine::Record::InputName(k);
    EXPECT_TRUE(reads.count(Engine::Record::PullKind::LocalTicks));
    EXPECT_TRUE(reads.count(Engine::Record::PullKind::UtcTicks)) << "the seed came from the clock";
    EXPECT_GT(answers, 2) << "sign-in, cloud open and read";
    EXPECT_TRUE(session->header.value("window", false));

    const auto out = Replay(session, dir + "/replay");
    EXPECT_EQ(out.exitCode, 0) << out.message;
    EXPECT_EQ(out.status, recorded);
    EXPECT_EQ(out.status.value("frames", 0), session->Frames());
}

TEST_F(ReplayTest, ARecordChangedAfterTheFactIsCaughtAtTheFrameWhereTheGameLeavesIt) {
    const std::string record = dir + "/window.wrec";
    RecordWindowSession(record);
    auto session = Load(record);
    ASSERT_TRUE(session);
    struct Case {
        const char* what;
        std::function<bool(Session&)> change;  // false: nothing to change in this record
        int64_t firstFrame;                    // the divergence is reported at or after it
    };
    int64_t movedTapFrame = -1;
    const Case cases[] = {
        {"a checkpoint's hash",
         [](Session& s) {
             for (auto& e : s.ops)
                 if (e.op == Op::Checkpoint) {
                     e.hash ^= 1;
                     return true;
                 }
             return false;
         },
         300},
        {"the drag moved elsewhere",
         [&movedTapFrame](Session& s) {
             int64_t frame = 0;
             for (auto& e : s.ops) {
                 frame += e.op == Op::Step;
                 if (e.op == Op::Input && e.input.kind == InputKind::PointerMove) {
                     e.input.x = 100;
                     movedTapFrame = frame;
                 }
             }
             return movedTapFrame >= 0;
         },
         0},
        {"a clock read taken out (the last one before the quit)",
         [](Session& s) {
             size_t lastStep = s.ops.size();
             while (lastStep > 0 && s.ops[lastStep - 1].op != Op::Step) --lastStep;
             for (size_t i = lastStep; i-- > 0;)
                 if (s.ops[i].op == Op::Pull) {
                     s.ops.erase(s.ops.begin() + static_cast<long>(i));
                     return true;
                 }
             return false;
         },
         0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto changed = std::make_shared<Session>(*session);
        ASSERT_TRUE(c.change(*changed));
        const auto out = Replay(changed, dir + "/replay-" + std::to_string(n++));
        EXPECT_NE(out.exitCode, 0);
        EXPECT_NE(out.message.find("the game left the record at"), std::string::npos) << out.message;
        EXPECT_GE(out.frames, c.firstFrame);
        EXPECT_LT(out.frames, session->Frames()) << "the replay stops where it diverged: " << out.message;
    }
    EXPECT_GE(movedTapFrame, 0);
}

}  // namespace
