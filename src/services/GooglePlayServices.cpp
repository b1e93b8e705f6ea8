/*
 * Connects the game to Play Games for signing in, for reading and writing the cloud save, and for
 * asking for a review. Each operation is a chain of callbacks that may finish after the scene has
 * gone, so they look the component up again through Instance or use static functions. Reading and
 * writing open the saved game under the same key and convert it with the same text serialiser. The
 * caller's sign-in callback waits in a single member until one of the two authentication outcomes
 * takes it.
 */
#include "services/GooglePlayServices.h"
#include "persistence/MasterLoader.h"

#include "types/Config.h"
#include "persistence/KEYS.h"
#include "persistence/SaveSerializer.h"
#include "platform/InAppReview.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "services/Analytics.h"

namespace Management::Services {

using Engine::PlayGames;

// Searches the world when no instance is registered, so it also works before Awake has run.
GooglePlayServices* GooglePlayServices::Instance() {
    if (!instance) instance = Engine::World::Get().FindObjectOfType<GooglePlayServices>(true);
    return instance;
}

void GooglePlayServices::Awake() {
    // The first component keeps the role; a later one does not replace it.
    if (!instance) instance = this;
}

void GooglePlayServices::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool GooglePlayServices::IsUserAuthenticated() const { return PlayGames::IsAuthenticated(); }

void GooglePlayServices::ProcessSignIn(SignInCallback cb, bool isSilentLogin) {
    // Once ReadFromGoogleCloud has stored a game, the caller is told of success at once, without a
    // new authentication.
    if (cloudCurrentGame) {
        cb(true, "");
        return;
    }
    PlayGames::Activate();
    SignIn(std::move(cb), isSilentLogin);
}

void GooglePlayServices::SignIn(SignInCallback signInCallback, bool isSilent) {
    CbGoogleSigninCallbackFunc = std::move(signInCallback);
    PlayGames::Authenticate(isSilent, [](bool ok, std::string message) {
        // The component may be destroyed before the answer comes; the answer is then dropped.
        GooglePlayServices* self = Instance();
        if (!self) return;
        if (ok) {
            self->AuthenticationSuccessful();
            return;
        }
        // The wait runs as a routine on this component, so an inactive or disabled one reports the
        // failure at once.
        if (self->isActiveAndEnabled())
            self->StartRoutine(self->AuthenticationWait(message));
        else
            self->AuthenticationFailed(message);
    });
}

// A refusal is not taken as final: the state is polled each frame until the user is authenticated
// or the time limit passes. The message is taken by value because a reference could dangle once
// the routine has been suspended.
Engine::Routine GooglePlayServices::AuthenticationWait(std::string message) {
    const float start = Engine::Time::realtimeSinceStartup();
    while (!IsUserAuthenticated() &&
           Engine::Time::realtimeSinceStartup() - start <= AuthenticationWaitTimeSeconds)
        co_await Engine::Wait::NextFrame();
    if (IsUserAuthenticated())
        AuthenticationSuccessful();
    else
        AuthenticationFailed(message);
}

void GooglePlayServices::AuthenticationSuccessful() {
    // The member is emptied before the call, so a callback that starts another sign-in can store
    // its own callback without having it wiped afterwards. The explicit reset is needed because a
    // moved-from function has an unspecified state.
    auto cb = std::move(CbGoogleSigninCallbackFunc);
    CbGoogleSigninCallbackFunc = nullptr;
    if (cb) cb(true, "");
}

void GooglePlayServices::AuthenticationFailed(const std::string& message) {
    auto cb = std::move(CbGoogleSigninCallbackFunc);
    CbGoogleSigninCallbackFunc = nullptr;
    if (cb) cb(false, message);
}

void GooglePlayServices::SignOut() {
    std::string error;
    if (!PlayGames::SignOut(&error)) Engine::Log::Error("Sign out exception: " + error);
}

std::optional<std::string> GooglePlayServices::ObjectToByteArray(const SaveLoad::MasterLoader* object) {
    if (!object) return std::nullopt;
    return Arch::Save::SerializeToText(*object);
}

std::optional<SaveLoad::MasterLoader> GooglePlayServices::ByteArrayToObject(
    const std::optional<std::string>& bytes) {
    if (!bytes) return std::nullopt;
    return Arch::Save::DeserializeFromText<SaveLoad::MasterLoader>(*bytes);
}

// Each path through the callbacks ends in one call of cbOnReadScore, with nothing in it when there
// is no usable save.
void GooglePlayServices::ReadFromGoogleCloud(
    std::function<void(std::optional<SaveLoad::MasterLoader>)> cbOnReadScore) {
    PlayGames::OpenSavedGame(SaveLoad::KEYS::KEY_MASYER_LOADER, [cbOnReadScore](
                                                                    PlayGames::Status,
                                                                    PlayGames::SavedGame game) {
        if (auto* self = Instance()) self->cloudCurrentGame = game;
        // An empty path, not the status, decides that there is nothing to read.
        if (game.path.empty()) {
            cbOnReadScore(std::nullopt);
            return;
        }
        PlayGames::ReadSavedGame(game, [cbOnReadScore](PlayGames::Status st,
                                                       std::optional<std::string> bytes) {
            // A failed read and an empty save are reported in the same way; only data that is
            // present but cannot be deserialised also sends an event.
            if (st != PlayGames::Status::Success || !bytes || bytes->empty()) {
                cbOnReadScore(std::nullopt);
                return;
            }
            auto loaded = ByteArrayToObject(bytes);
            if (!loaded) Analytics::SendEvent("GAMEERRE: Google Read Failed");
            cbOnReadScore(std::move(loaded));
        });
    });
}

void GooglePlayServices::WriteScore(SaveLoad::MasterLoader& masterLoaderSave) {
    ++cloudWritesStarted;
    // The graph is serialised when the read completes, from the game manager's live copy; the
    // snapshot taken now stands in when the scene has gone by then.
    auto snapshot = std::make_shared<SaveLoad::MasterLoader>(masterLoaderSave);
    PlayGames::OpenSavedGame(SaveLoad::KEYS::KEY_MASYER_LOADER, [snapshot](
                                                                    PlayGames::Status st,
                                                                    PlayGames::SavedGame game) {
        if (st != PlayGames::Status::Success) return;
        // The bytes read are ignored, but the read has to succeed before anything is written.
        PlayGames::ReadSavedGame(game, [snapshot, game](PlayGames::Status rst,
                                                        std::optional<std::string>) {
            if (rst != PlayGames::Status::Success) return;
            const SaveLoad::MasterLoader* live = LiveGame ? LiveGame() : nullptr;
            const SaveLoad::MasterLoader* graph = live ? live : snapshot.get();
            auto bytes = ObjectToByteArray(graph);
            if (!bytes) {
                Analytics::SendEvent("GAME_ERROR : Google Save Failed");
                return;
            }
            WriteSavedGame(game, std::move(*bytes));
        });
    });
}

void GooglePlayServices::WriteSavedGame(const PlayGames::SavedGame& game, std::string savedData) {
    // Each write adds a fixed minute to the game's stored time, whatever was really played:
    // 120,000 ms becomes 180,000.
    const int64_t played = game.playedTimeMillis + 60'000;
    std::string description = "Saved at: " + Engine::WallClock::Format(Engine::WallClock::NowTicks());
    PlayGames::CommitSavedGame(game, std::move(savedData), played, std::move(description), nullptr);
}

void GooglePlayServices::ShowRateReview() {
    Engine::InAppReview::RequestReviewFlow([](bool ok) {
        if (!ok) return;  // no flow to show: nothing happens
        Engine::InAppReview::LaunchReviewFlow([](bool completed) {
            // The setting is stored only once the flow reports completion, so a flow that fails
            // leaves it untouched.
            if (completed) Engine::PlayerPrefs::SetInt(Config::REVIEW_THE_GAME, 1);
        });
    });
}

}  // namespace Management::Services
