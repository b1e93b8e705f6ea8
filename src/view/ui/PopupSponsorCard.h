#pragma once
#include <functional>
#include <string>
#include <vector>

#include "view/ui/PopUpCore.h"

namespace Engine { class UIText; }

namespace Management::UI {

class UI_Button;

// The local advertising provider's "video": a sponsor's card with a countdown of a few seconds.
// When the countdown runs out the video counts as watched (the reward is granted); the close
// button before then ends it unfinished.
class PopupSponsorCard : public PopUpCore {
  public:
    UI_Button* BackButton() const override { return btnClose; }
    float seconds = 5;

    void Play(bool rewarded, std::function<void(bool)> onDone);
    // Closing early (the close button, the back key, tests).
    void CloseEarly();
    std::string SponsorText() const;
    std::string CountdownText() const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;

  private:
    Engine::Routine Countdown();
    void Finish(bool finished);

    std::vector<std::string> sponsors;
    Engine::GameObject* contentParent = nullptr;
    Engine::UIText* txtSponsor = nullptr;
    Engine::UIText* txtTagline = nullptr;
    Engine::UIText* txtCountdown = nullptr;
    UI_Button* btnClose = nullptr;
    std::function<void(bool)> done;
    bool rewarded = true;
};

}  // namespace Management::UI
