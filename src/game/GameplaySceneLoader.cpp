/*
 * Asks for the sign-in first and then loads the gameplay scene whether or not it worked. A success
 * is stored in the player prefs, which changes how the next start asks.
 */
#include "game/GameplaySceneLoader.h"

#include "types/Config.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "services/GooglePlayServices.h"

namespace Management {

void GameplaySceneLoader::Start() {
    const int silent = Engine::PlayerPrefs::GetInt(Config::GOOGLE_SILENT_LOGIN, 0);
    auto after = [this](bool result, const std::string&) {
        if (result) Engine::PlayerPrefs::SetInt(Config::GOOGLE_SILENT_LOGIN, 1);
        StartRoutine(SceneLoad());
    };
    if (auto* gps = Services::GooglePlayServices::Instance()) {
        gps->ProcessSignIn(after, silent == 1);
    } else {
        Engine::Log::Error("Play Games service object is missing from the loader scene");
        // Takes the same path as a failed sign-in, so the game still loads.
        after(false, "");
    }
}

Engine::Routine GameplaySceneLoader::SceneLoad() {
    co_await Engine::Wait::NextFrame();
    auto op = Engine::SceneManager::LoadSceneAsync(GameplaySceneName, Engine::LoadSceneMode::Single);
    // Activation is held back until progress reaches 0.9, and the frame wait lets the bar move
    // meanwhile.
    op->allowSceneActivation = false;
    while (!op->isDone) {
        progressBar = op->progress;
        if (op->progress >= 0.9f) op->allowSceneActivation = true;
        co_await Engine::Wait::NextFrame();
    }
}

void DontDestroyOnLoad::Awake() { Engine::World::Get().MarkDontDestroyOnLoad(gameObject()); }

}  // namespace Management
