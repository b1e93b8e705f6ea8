#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "types/State.h"
#include "sim/ports/GameContext.h"
#include "sim/ports/iManagerBase.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace Management {
class GameManager;
class PlayerInputManager;
class MissionsManager;
namespace Parking { class ParkingManager; }
namespace Car { class CarSpawner; }
namespace Hospital { class HospitalManager; class InspectionAreaManger; }
namespace UI { class UiHolder; class PopupGeneric; }
namespace Audio { class GameAudioManager; }
namespace FTUE { class FTUEManager; }
namespace vfx { class VFXContainer; class HUDPaymentHoverVFXHandler; class FloatingVFXHandler; }
}  // namespace Management

namespace Arch::Core {

// The spine of the gameplay scene: hands every manager and data asset to the others, walks the
// game from sign-in to play through the sub-states, and fans every change out to the managers
// in registration order.
class StateController : public Engine::Component, public GameContext {
public:
    StateController();
    ~StateController() override;

    // Scene references (object paths in the scene data).
    Management::PlayerInputManager* PlayerInputManager() const { return playerInputManager; }
    Management::GameManager* GameManager() const { return gameManager; }
    Management::UI::UiHolder* UiHolder() const { return uiHolder; }
    Management::Audio::GameAudioManager* GameAudioManager() const { return gameAudioManager; }
    // Money effects (optional references: a scene without them shows no effects).
    Management::vfx::VFXContainer* VFXContainer() const { return vfxContainer; }
    Management::vfx::HUDPaymentHoverVFXHandler* HUDPaymentVFXHandler() const {
        return hudPaymentHoverVFXHandler;
    }
    Management::vfx::FloatingVFXHandler* FloatingVFx() const { return floatingVFX; }



    void ChangeSubState(SubStates _subState);
    void DispatchEvent();
    void InitilizeGame();
    void CheckForUserLogin();
    Engine::Routine CheckInternetConnection(std::function<void(bool)> checkInternetCallbackFunc);
    void CbInternetConnectionCallback(int btnIndex, const std::any* customData);
    void CbOnGoogleSigninCallback(bool success, const std::string& message);
    void CbOnGoogleLoggedinTryAgainCallback(int btnIndex, const std::any* customData);
    void ShowGoogleLoggedinErrorMessage();

    Management::UI::PopupGeneric* PopupGenericOpen() const { return popupGeneric; }
    Management::UI::PopupGeneric* PopupGoogleSignedInError() const {
        return popupGoogleSignedInError;
    }

    // Fan-outs made so far (the flow's tests read it).
    int DispatchCount() const { return dispatchCount; }

    // GameContext: the game's flow writes the save.
    void RequestSave(bool isIntentionalSave) override;
    void RequestSubState(SubStates s) override { ChangeSubState(s); }
    Management::GameNotifications::GameNotificationHandler* Notifications() const override;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // Hands the simulation its session and the screen's effects.
    void BindSimulation();
    Management::UI::PopupGeneric* OpenGenericPopup(
        std::function<void(int, const std::any*)> onResult, const std::string& title,
        const std::string& message, const std::string& btn1, const std::string& btn2);

    Management::PlayerInputManager* playerInputManager = nullptr;
    Management::GameManager* gameManager = nullptr;
    Management::UI::UiHolder* uiHolder = nullptr;
    Management::Audio::GameAudioManager* gameAudioManager = nullptr;
    Management::vfx::VFXContainer* vfxContainer = nullptr;
    Management::vfx::HUDPaymentHoverVFXHandler* hudPaymentHoverVFXHandler = nullptr;
    Management::vfx::FloatingVFXHandler* floatingVFX = nullptr;


    // CbOnStateChange: the registered managers, called in registration order.
    std::vector<iManagerBase*> CbOnStateChange;
    Management::UI::PopupGeneric* popupGeneric = nullptr;
    Management::UI::PopupGeneric* popupGoogleSignedInError = nullptr;

    std::map<std::string, std::string> referencePaths;
    Engine::EventToken focusToken = 0;
    std::unique_ptr<Management::WorldEffects> screenEffects;
    // The flags and tallies of a scene built with no host (a test's); a hosted scene uses the
    // host's.
    struct Unhosted;
    std::unique_ptr<Unhosted> unhosted;
    int dispatchCount = 0;
};

}  // namespace Arch::Core
