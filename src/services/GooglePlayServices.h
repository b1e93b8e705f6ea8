#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/PlayGames.h"

namespace Management::SaveLoad { class MasterLoader; }

namespace Management::Services {

// The game's one gateway to Play Games: sign-in, the cloud copy of the saved game, the review
// prompt. All answers arrive on the main thread.
class GooglePlayServices : public Engine::Component {
public:
    using SignInCallback = std::function<void(bool success, const std::string& message)>;
    static constexpr double AuthenticationWaitTimeSeconds = 10.0;

    static GooglePlayServices* Instance();
    // The game in memory at the moment a cloud write serialises it; the game manager sets it
    // while it lives. Empty (or answering none): the snapshot taken at the call is written.
    static inline std::function<const SaveLoad::MasterLoader*()> LiveGame;

    bool IsUserAuthenticated() const;
    void ProcessSignIn(SignInCallback cbOnSigninCallback, bool isSilentLogin);
    void SignIn(SignInCallback signInCallback, bool isSilent);
    void SignOut();
    void ReadFromGoogleCloud(std::function<void(std::optional<SaveLoad::MasterLoader>)> cbOnReadScore);
    void WriteScore(SaveLoad::MasterLoader& masterLoaderSave);
    void ShowRateReview();
    int CloudWritesStarted() const { return cloudWritesStarted; }

    static std::optional<std::string> ObjectToByteArray(const SaveLoad::MasterLoader* object);
    static std::optional<SaveLoad::MasterLoader> ByteArrayToObject(const std::optional<std::string>& bytes);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine AuthenticationWait(std::string message);
    void AuthenticationSuccessful();
    void AuthenticationFailed(const std::string& message);
    static void WriteSavedGame(const Engine::PlayGames::SavedGame& game, std::string savedData);

    static inline GooglePlayServices* instance = nullptr;
    std::optional<Engine::PlayGames::SavedGame> cloudCurrentGame;
    SignInCallback CbGoogleSigninCallbackFunc;
    int cloudWritesStarted = 0;
};

}  // namespace Management::Services
