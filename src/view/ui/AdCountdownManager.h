#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace Engine { class GameObject; class UIText; }

namespace Management::UI {

class UI_AdCampaign;

// The 24-hour countdown after the sixth campaign take ("Come back in ..." on the campaign
// screen); when it runs out the take count starts again. Taking the campaign stays possible
// meanwhile, so a note beside it (`countdownNote`, optional) says what the countdown is about.
class AdCountdownManager : public Engine::Component {
  public:
    static inline AdCountdownManager* instance = nullptr;

    bool Incountdown() const { return incountdown; }
    // Whether the note beside the countdown is up (it shows while the countdown runs).
    bool NoteShown() const;
    void CheckAdstate();
    // Parses the stored "yyyy-MM-ddTHH:mm:ss+hh:mm" into UTC ticks; none when malformed.
    static std::optional<int64_t> ParseStoredTime(const std::string& text);
    static std::string FormatLeft(int64_t seconds);  // hh:mm:ss

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Engine::Routine Countdown(int64_t endUtcTicks);
    void ShowNote(bool shown);
    std::string countdownPath, campaignPath, notePath;
    Engine::UIText* countdown = nullptr;
    Engine::GameObject* note = nullptr;
    UI_AdCampaign* adCampain = nullptr;
    bool incountdown = false;
    Engine::RoutineHandle routine = 0;
};

}  // namespace Management::UI
