#pragma once

namespace Arch::Core {

class StateController;

// The contract of every manager of the gameplay scene.
class iManagerBase {
public:
    virtual ~iManagerBase() = default;
    virtual void Initilize(StateController* _stateController) = 0;
    virtual void OnStateChange(StateController* _stateController) = 0;
    virtual void LoadGameData() {}
    virtual void OnGameFocused(bool /*focus*/) {}
};

}  // namespace Arch::Core
