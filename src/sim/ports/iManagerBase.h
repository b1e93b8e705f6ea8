#pragma once

namespace Arch::Core {

class GameContext;

// The contract of every manager of the gameplay scene.
class iManagerBase {
public:
    virtual ~iManagerBase() = default;
    virtual void Initilize(GameContext* _stateController) = 0;
    virtual void OnStateChange(GameContext* _stateController) = 0;
    virtual void LoadGameData() {}
    virtual void OnGameFocused(bool /*focus*/) {}
};

}  // namespace Arch::Core
