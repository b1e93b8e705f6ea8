#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "types/State.h"
#include "sim/iManagerBase.h"
#include "data/DesignerData.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"
#include "sim/progression/PrestigeDataCollection.h"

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
class StateController : public Engine::Component {
public:
    // Scene references (object paths in the scene data).
    Management::PlayerInputManager* PlayerInputManager() const { return playerInputManager; }
    Management::GameManager* GameManager() const { return gameManager; }
    Management::Car::CarSpawner* CarSpawner() const { return carSpawner; }
    Management::Parking::ParkingManager* ParkingManager() const { return parkingManager; }
    Management::Hospital::HospitalManager* HospitalManager() const { return hospitalManager; }
    Management::UI::UiHolder* UiHolder() const { return uiHolder; }
    Management::Hospital::InspectionAreaManger* InspectionAreaManager() const {
        return inspectionAreaMgr;
    }
    Management::Audio::GameAudioManager* GameAudioManager() const { return gameAudioManager; }
    Management::FTUE::FTUEManager* FTUEManager() const { return ftueManager; }
    Management::MissionsManager* MissionManager() const { return missionManager; }
    // Money effects (optional references: a scene without them shows no effects).
    Management::vfx::VFXContainer* VFXContainer() const { return vfxContainer; }
    Management::vfx::HUDPaymentHoverVFXHandler* HUDPaymentVFXHandler() const {
        return hudPaymentHoverVFXHandler;
    }
    Management::vfx::FloatingVFXHandler* FloatingVFx() const { return floatingVFX; }

    // Designer data assets (read once from the assets folder when the controller is created).
    const Management::Hospital::Scriptable::DepartmentUpgradeDataScriptable*
    DepartmentUpgradeScriptable() const;
    const Management::Hospital::Scriptable::HospitalJsonDataScriptable* HospitalJsonDataScriptable()
        const;
    const Management::UI::Admin::AdminDepartmentsScriptable* AdminDepartmentScriptable() const;
    const Management::Prestige::PrestigeDataCollection* PrestigeDataCollection() const;

    State CurrState() const { return currentState; }
    SubStates CurrSubState() const { return currSubState; }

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

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Management::UI::PopupGeneric* OpenGenericPopup(
        std::function<void(int, const std::any*)> onResult, const std::string& title,
        const std::string& message, const std::string& btn1, const std::string& btn2);

    Management::PlayerInputManager* playerInputManager = nullptr;
    Management::GameManager* gameManager = nullptr;
    Management::Car::CarSpawner* carSpawner = nullptr;
    Management::Parking::ParkingManager* parkingManager = nullptr;
    Management::Hospital::HospitalManager* hospitalManager = nullptr;
    Management::UI::UiHolder* uiHolder = nullptr;
    Management::Hospital::InspectionAreaManger* inspectionAreaMgr = nullptr;
    Management::Audio::GameAudioManager* gameAudioManager = nullptr;
    Management::FTUE::FTUEManager* ftueManager = nullptr;
    Management::MissionsManager* missionManager = nullptr;
    Management::vfx::VFXContainer* vfxContainer = nullptr;
    Management::vfx::HUDPaymentHoverVFXHandler* hudPaymentHoverVFXHandler = nullptr;
    Management::vfx::FloatingVFXHandler* floatingVFX = nullptr;

    std::shared_ptr<Management::Scriptable::DesignerData> designerData;
    std::shared_ptr<Management::Prestige::PrestigeDataCollection> prestigeDataCollection;

    State currentState = State::PREGAME;
    SubStates currSubState = SubStates::User_Login;
    // CbOnStateChange: the registered managers, called in registration order.
    std::vector<iManagerBase*> CbOnStateChange;
    Management::UI::PopupGeneric* popupGeneric = nullptr;
    Management::UI::PopupGeneric* popupGoogleSignedInError = nullptr;

    std::map<std::string, std::string> referencePaths;
    Engine::EventToken focusToken = 0;
    int dispatchCount = 0;
};

}  // namespace Arch::Core
