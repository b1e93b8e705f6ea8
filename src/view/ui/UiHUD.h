#pragma once
#include <map>
#include <vector>

#include "platform/Event.h"
#include "platform/Routine.h"
#include "types/BoosterType.h"
#include "view/ui/UiCoreHolder.h"

namespace Engine { class UIImage; class UISlider; }
namespace Management { class GameSession; class MissionsManager; }
namespace Management::Economy { class Wallet; }
namespace Management::Scriptable { class BoostersTypeContainer; }

namespace Management::UI {

class UINotificationHUDButton;
class UiBooster;
class PopupTimeBooster;
class UI_Button;

// The screen over the running hospital when no panel is open: the buttons to the feature
// screens, the notification button, the row of booster offers and the chips of running boosters.
// The scene binds only the buttons whose screens it has.
class UiHUD : public UiCoreHolder {
  public:
    void CbOnPrestigeClicked();
    void CbOnAdCampaignClicked();
    void CbOnMegaUpgradeClicked();
    void CbOnHireAdminClicked();
    void CnOnSettingBtnClicked();
    void CbOnMissionClicked();
    // The mission button shows the "complete" sprite while the current mission can be claimed;
    // the thin bar under it shows the current mission's progress.
    void UpdateMissionIcon();
    UI_Button* MissionButton() const { return btnMission; }
    bool MissionIconShowsComplete() const;
    float MissionBarValue() const;
    void UpdateNotificationCount(int count);
    UINotificationHUDButton* NotificationButton() const { return uiNotificationButton; }

    // ---- booster offers ----
    void AddBooster(BoosterType boosterType);
    void CbOnBoosterCallbackClicked(UiBooster* uiBooster);
    void PopupCallbackTimeBooster(int result, BoosterType type);
    void CbOnBoosterAdFinished(bool granted, BoosterType type);
    void OnStandbyBoosterTimerEnded(BoosterType type);
    void RemoveBoosterFromNotification(BoosterType type);
    void InstantiateTimer(BoosterType type);
    void ToggleUIBoosterInteraction(bool interactable);
    void ForceDisableAllBoosters();
    void CbOnInvestorBoosterClickedFromHospital();

    const std::vector<UiBooster*>& UiBoostersList() const { return uiBoostersList; }
    UiBooster* OfferOf(BoosterType type) const;
    UI_Button* AdCampaignButton() const;
    PopupTimeBooster* OpenBoosterPopup() const { return popupTimeBoosterInstance; }
    bool HasStandbyTimer(BoosterType type) const { return standbyTimers.count(type) > 0; }
    Engine::GameObject* BoosterTimerParent() const { return boosterTimerParentTrans; }

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Open(UiType type);
    GameSession* Session() const;
    const Scriptable::BoostersTypeContainer& BoosterTuning() const;
    void ShowBoosterPopup(BoosterType type);
    void LayOutOffers();
    void LayOutTimers();
    void CheckIfBoosterTimerUpdating();
    void CheckForTimeoutBoosters();
    void CheckForLineupBoosters();
    void SendBackInvestor();
    void Grant(BoosterType type);
    Engine::Routine CreateTimerAtEndOfFrame(BoosterType type);
    Engine::Routine ClearTouchBlockAtEndOfFrame();

    UINotificationHUDButton* uiNotificationButton = nullptr;
    Engine::GameObject* boosterParentTrans = nullptr;
    Engine::GameObject* boosterTimerParentTrans = nullptr;
    std::string boosterTemplate = "UiBooster";
    std::string boosterTimerTemplate = "UiBoosterTimer";
    float boosterSpacing = 84;
    float timerSpacing = 132;
    // Where the templates put the first icon and chip; the others follow at the spacings.
    Engine::Vector2 offerBase, timerBase;
    bool offerBaseKnown = false, timerBaseKnown = false;
    std::vector<UiBooster*> uiBoostersList;
    PopupTimeBooster* popupTimeBoosterInstance = nullptr;
    std::map<BoosterType, Engine::RoutineHandle> standbyTimers;
    UI_Button* btnMission = nullptr;
    Engine::UIImage* imgMissionIcon = nullptr;
    Engine::UISlider* missionProgressBar = nullptr;
    std::string missionCompletedSpr = "gift";
    Engine::EventToken missionCompletedToken = 0, missionProgressToken = 0, walletToken = 0;
    // The wallet followed while shown (the game in play's).
    Economy::Wallet* followedWallet = nullptr;
    MissionsManager* followedMissions = nullptr;
};

}  // namespace Management::UI
