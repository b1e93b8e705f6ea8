#pragma once
#include <string>

#include "platform/Event.h"
#include "view/ui/PopUpCore.h"

namespace Engine { class UIImage; class UIText; }

namespace Management { class MissionsManager; }

namespace Management::UI {

class UI_Button;
class UI_Slider;

// The mission popup, opened from the HUD's mission button: the current mission's title and
// description, its reward with the coin or gem icon, the progress bar and the claim button,
// tappable only once the mission is complete. Claiming pays, flies the reward to the header and
// shows the next mission.
class PopupMissions : public PopUpCore {
  public:
    UI_Button* BackButton() const override { return btnClose; }
    static constexpr int kClose = 0;

    // Shows the current mission (or that every mission is done).
    void UpdateMissionData();
    void CbOnClaimClicked();

    std::string Title() const;
    std::string Description() const;
    std::string RewardText() const;
    std::string ProgressText() const;
    std::string RewardIcon() const;
    float Progress() const;
    UI_Button* ClaimButton() const { return btnClaim; }
    UI_Button* CloseButton() const { return btnClose; }
    bool CanClaim() const;

    // The reward as a plain decimal number, the shortest text of the double (500, 2.5).
    static std::string RewardNumber(double reward);

    void Initilize(UiHolder* _uiHolder, ResultCallback onResultCallback, void* uiCamera) override;
    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;
    // While open it follows the mission's progress (a counted patient, a claim elsewhere).
    void OnEnable() override;
    void OnDisable() override;

  private:
    MissionsManager* Missions() const;

    std::string coinIcon = "coin";
    std::string gemIcon = "gem";
    std::string coinColor, gemColor;  // the icon's tint for each; empty keeps the image's own
    std::string doneTitle = "All missions done";
    std::string doneDescription;
    Engine::GameObject* contentParent = nullptr;
    Engine::UIText* txtTitle = nullptr;
    Engine::UIText* txtDescription = nullptr;
    Engine::UIText* txtReward = nullptr;
    Engine::UIText* txtProgress = nullptr;
    Engine::UIImage* imgRewardType = nullptr;
    Engine::GameObject* rewardRow = nullptr;
    UI_Slider* sliderProgress = nullptr;
    UI_Button* btnClaim = nullptr;
    UI_Button* btnClose = nullptr;
    Engine::GameObject* vfxPlaceholder = nullptr;
    // Follows the missions of its holder's game while open (from when it is handed the holder).
    void FollowMissions();
    MissionsManager* followed = nullptr;
    Engine::EventToken progressToken = 0;
};

}  // namespace Management::UI
