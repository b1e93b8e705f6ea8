// The bot's travels: once a later destination's unlock value is in the till and the place pays
// more, it moves there by taps (the HUD's travel button, next until the card, travel) and plays
// on in the new hospital.
#include <cstdio>
#include <limits>

#include "game/StateController.h"
#include "persistence/MasterLoader.h"
#include "game/bot/PlayerBot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "sim/session/GameSession.h"
#include "sim/actions/TravelPurchase.h"
#include "sim/ledger/Wallet.h"
#include "view/input/GestureInput.h"
#include "view/ui/UIToggleButton.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UI_Prestige.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"
#include "persistence/PlayerScoreModel.h"

namespace Management::Bot {

using UI::UiType;

namespace {
constexpr double kStepSeconds = 1.0;  // the cards' slide, and a little more
constexpr int kMaxSteps = 16;
}  // namespace

int PlayerBot::TravelTarget() const {
    GameSession* gm = controller ? controller->Session() : nullptr;
    const auto* list = controller ? controller->PrestigeDataCollection() : nullptr;
    if (!gm || !list) return -1;
    const auto here = gm->MasterLoader().PlayerScoreModel().CurrentPrestigeLocation();
    const auto* now = gm->PrestigeData();
    const int multiplier = now ? now->ProfitMultiplyer() : 1;
    // The furthest place it may go to that pays more than here.
    int best = -1;
    for (int i = static_cast<int>(list->PrestigeDataArr().size()) - 1; i >= 0 && best < 0; --i) {
        Economy::TravelToDestination travel(*gm, list, here, i);
        if (!travel.Query(gm->Wallet()).CanBuy()) continue;
        if (travel.Target()->ProfitMultiplyer() > multiplier) best = i;
    }
    return best;
}

double PlayerBot::MinutesToNextMove(double incomePerMin) const {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    GameSession* gm = controller ? controller->Session() : nullptr;
    const auto* list = controller ? controller->PrestigeDataCollection() : nullptr;
    if (!options.travel || !gm || !list || incomePerMin <= 0) return kNever;
    const auto here = gm->MasterLoader().PlayerScoreModel().CurrentPrestigeLocation();
    const auto* now = gm->PrestigeData();
    const int multiplier = now ? now->ProfitMultiplyer() : 1;
    // The nearest later place on offer that pays more.
    for (int i = 0; i < static_cast<int>(list->PrestigeDataArr().size()); ++i) {
        Economy::TravelToDestination travel(*gm, list, here, i);
        if (!travel.Query(gm->Wallet()).available || travel.Target()->ProfitMultiplyer() <= multiplier)
            continue;
        const double missing = travel.Target()->UnlockValue().ToDouble() - gm->Wallet().Cash().ToDouble();
        return std::max(0.0, missing) / incomePerMin;
    }
    return kNever;
}

bool PlayerBot::StartTravel() {
    const int target = TravelTarget();
    if (target < 0) return false;
    auto* hud = holder->GetUI<UI::UiHUD>(UiType::HUD);
    Engine::GameObject* go = hud ? hud->gameObject()->Find("BtnPrestige") : nullptr;
    if (!go || !input.TapButton(go->GetComponent<UI::UI_Button>())) return false;
    travelTarget = target;
    travelSteps = 0;
    char line[160];
    std::snprintf(line, sizeof line, "Bot: travels, with %s cash and %d gems",
                  controller->Session()->Wallet().Cash().ToString().c_str(),
                  controller->Session()->Wallet().Gems());
    Engine::Log::Info(line);
    After(kStepSeconds, Phase::Travel);
    return true;
}

void PlayerBot::Travel() {
    auto* screen = holder->GetUI<UI::UI_Prestige>(UiType::Prestige);
    if (!screen || holder->CurrActiveUI() != UiType::Prestige) {
        After(options.thinkEverySeconds, Phase::Idle);
        return;
    }
    if (++travelSteps > kMaxSteps) {  // something is in the way: leave the screen
        if (!input.TapButton(screen->BtnClose())) {
            BotInput::PressBack();
        }
        After(options.thinkEverySeconds, Phase::Idle);
        return;
    }
    const int selected = screen->SelectedDestination();
    if (selected != travelTarget) {
        input.TapButton(selected < travelTarget ? screen->BtnNext() : screen->BtnPrev());
        After(kStepSeconds, Phase::Travel);
        return;
    }
    UI::UIToggleButton* toggle = screen->BtnToggleTravel();
    if (screen->CanTravel() && toggle && input.TapButton(toggle->Button())) {
        ++bought["travel"];
        // The game saves and starts again in the new place; the bot binds to it there.
        After(options.thinkEverySeconds, Phase::Idle);
        return;
    }
    After(kStepSeconds, Phase::Travel);
}

}  // namespace Management::Bot
