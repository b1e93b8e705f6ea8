#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/GameHost.h"
#include "game/GameManager.h"
#include "game/StateController.h"
#include "persistence/GameBinarySaveManager.h"
#include "persistence/KEYS.h"
#include "persistence/MasterLoader.h"
#include "persistence/SaveSerializer.h"
#include "platform/Application.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayGames.h"
#include "platform/PlayerPrefs.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/UIEventSystem.h"
#include "platform/UILayout.h"
#include "platform/UIRect.h"
#include "platform/UIScreen.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "view/input/GestureInput.h"
#include "view/input/InputRouter.h"
#include "view/ui/UI_Button.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"

// Boots the real game headless in a fresh data folder, with platform services answering on the
// next frame, a manual wall clock and a fixed seed.
class GameBootTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/wardly-boot-XXXXXX";
        dir = mkdtemp(tmpl);
        Engine::Paths::SetDataDir(dir);
        Engine::Paths::SetConfigDir(dir + "/config");
        Engine::Settings::Reload();
        Engine::Http::SetResponder([this](const std::string&) {
            ++internetChecks;
            return internetUp;
        });
        capture = std::make_unique<Engine::LogCapture>();
    }
    void TearDown() override {
        Management::GestureInput::Main().Reset();  // no touch held over into the next test
        host.reset();
        capture.reset();
        Engine::Http::SetResponder(nullptr);
        Engine::WallClock::UseSystem();
        Engine::Application::SetFocus(true);
        Engine::Settings::SetPlayGamesAvailable(true);
        Engine::PlayGames::Drain();  // no cloud write lands in the folder after it is gone
        std::filesystem::remove_all(dir);
    }

    static constexpr int64_t kStart = 639000000000000000LL;  // a fixed local time in 2025
    // Runs on each new host before it boots (a test sets the run's flags here).
    std::function<void(Management::GameHost&)> beforeBoot;

    Management::GameHost& Boot(bool offline = false, bool noTutorial = true) {
        auto o = Management::GameHost::Options::Headless(dir, 42);
        o.offline = offline;
        o.noTutorial = noTutorial;
        o.startTicks = startTicks;
        o.clockOffsetSeconds = clockOffsetSeconds;
        host = std::make_unique<Management::GameHost>(o);
        if (beforeBoot) beforeBoot(*host);
        host->Boot();
        return *host;
    }

    // A landscape screen with no touch or pointer left over from an earlier test: what the tests
    // that tap the game's buttons start from.
    static void FreshScreenAndInput(int width = 1280, int height = 720) {
        Engine::UIScreen::SetSize(width, height);
        Management::GestureInput::Main().Reset();
        Engine::UIEventSystem::Get().Reset();
    }

    // Frames as a player's input sees them: the gesture reader starts each one.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Management::GestureInput::Main().BeginFrame();
            host->Step(16667);
        }
    }
    // Where a widget is drawn on the screen, laid out now.
    static Engine::Vector2 CenterOf(Engine::GameObject* widget) {
        Engine::UILayout::Build(Engine::UIScreen::Width(), Engine::UIScreen::Height());
        return widget->GetComponent<Engine::UIRect>()->computed.Center();
    }
    static Engine::Vector2 CenterOf(Management::UI::UI_Button* button) {
        return CenterOf(button->gameObject());
    }
    // A mouse tap, held for `holdFrames` frames.
    void Click(Engine::Vector2 at, int holdFrames = 1) {
        Management::InputRouter::Main().PointerDown(Management::GestureInput::kMouse, at);
        Frames(holdFrames);
        Management::InputRouter::Main().PointerUp(Management::GestureInput::kMouse, at);
        Frames(1);
    }
    // The back key (Escape), then a second for what it starts to finish.
    void Back() {
        Management::GestureInput::Main().BackKey(true);
        Frames(1);
        Management::GestureInput::Main().BackKey(false);
        Frames(60);
    }

    // Steps 60 fps frames until `done` holds or `maxSeconds` of game time pass.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 60) {
        const int64_t end = Engine::Time::TimeMicros() + Engine::Time::SecondsToMicros(maxSeconds);
        while (Engine::Time::TimeMicros() < end) {
            host->Step(16667);
            if (done()) return true;
        }
        return done();
    }
    void RunSeconds(double s) {
        RunUntil([] { return false; }, s);
    }

    Arch::Core::StateController* Controller() const {
        return Engine::World::Get().FindObjectOfType<Arch::Core::StateController>(true);
    }
    Management::GameManager* Game() const { return host->FindGameManager(); }
    bool InSubState(Arch::Core::SubStates s) const {
        auto* sc = Controller();
        return sc && sc->CurrSubState() == s;
    }
    std::vector<std::string> StateLines() const {
        return Engine::Log::CapturedWithPrefix("WARDLY: Log states: ");
    }

    // A signed-in returning player: a profile and the silent-login preference.
    void SignedInBefore() {
        std::filesystem::create_directories(dir + "/playgames");
        std::ofstream(dir + "/playgames/profile.json") << R"({"player":"Tester","signedIn":true})";
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::SetInt("GOOGLE_SILENT_LOGIN", 1);
    }

    static Management::SaveLoad::MasterLoader Game(int saveAttempt, int gems) {
        Management::SaveLoad::MasterLoader ml(12);
        ml.PlayerGameConfig().SetSaveAttempt(saveAttempt);
        ml.PlayerGameConfig().SetFtueType(Management::FTUE::FTUEType::FTUE_FINISHED);
        ml.PlayerGameConfig().SetLastPlayedTime(kStart);
        Management::SaveLoad::ScoreSetUp::SetDiamondCount(ml.PlayerScoreModel(), gems);
        return ml;
    }
    void WriteLocal(const Management::SaveLoad::MasterLoader& ml) {
        bool ok = false;
        Arch::Save::GameBinarySaveManager::SaveGame(&ml, Management::SaveLoad::KEYS::KEY_MASYER_LOADER,
                                                    [&](bool r) { ok = r; });
        ASSERT_TRUE(ok);
    }
    void WriteCloud(const Management::SaveLoad::MasterLoader& ml) {
        std::filesystem::create_directories(dir + "/cloud");
        std::ofstream(dir + "/cloud/KEY_MASYER_LOADER.cloudsave") << Arch::Save::SerializeToText(ml);
    }
    std::optional<Management::SaveLoad::MasterLoader> ReadLocal() const {
        return Arch::Save::GameBinarySaveManager::LoadGame<Management::SaveLoad::MasterLoader>(
            Management::SaveLoad::KEYS::KEY_MASYER_LOADER);
    }

    std::string dir;
    int64_t clockOffsetSeconds = 0;  // --clock-offset of the next Boot
    int64_t startTicks = kStart;     // the manual clock's start (0: the real clock, as a run does)
    bool internetUp = true;
    int internetChecks = 0;
    std::unique_ptr<Engine::LogCapture> capture;
    std::unique_ptr<Management::GameHost> host;
};
