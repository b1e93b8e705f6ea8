#pragma once
#include "platform/Component.h"

namespace Management {

// The loader scene: signs in to Play Games, then loads the gameplay scene showing progress.
class GameplaySceneLoader : public Engine::Component {
public:
    float ProgressFill() const { return progressBar; }
    static constexpr const char* GameplaySceneName = "Gameplay_Final 1";

protected:
    void Start() override;

private:
    Engine::Routine SceneLoad();
    float progressBar = 0;  // fill amount of the progress bar image, 0 to 1
};

// Marks its object to survive scene loads.
class DontDestroyOnLoad : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace Management
