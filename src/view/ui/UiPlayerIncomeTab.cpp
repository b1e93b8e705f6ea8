/*
 * Writes the player's cash, gems and income rate into three text widgets and hands the shown
 * strings back. Cash and gems come from the model the caller passes in, while the rate is pulled
 * from the session through the holder, so neither update refreshes the other's texts.
 */
#include "view/ui/UiPlayerIncomeTab.h"

#include "sim/session/GameSession.h"
#include "base/LargeNumberUtils.h"
#include "sim/ports/GameContext.h"
#include "persistence/PlayerScoreModel.h"
#include "platform/UIText.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

void UiPlayerIncomeTab::ResolveReferences() {
    UiCoreHolder::ResolveReferences();
    // Later uses of these three pointers check for null, so updates made before this runs change
    // nothing and the text getters return empty strings.
    txtPerMinIncome = refs.Get<Engine::UIText>(*this, "txtPerMinIncome");
    txtPlayerIncome = refs.Get<Engine::UIText>(*this, "txtPlayerIncome");
    txtDiamond = refs.Get<Engine::UIText>(*this, "txtDiamond");
}

void UiPlayerIncomeTab::UpdatePlayerScore(const SaveLoad::PlayerScoreModel& model) {
    if (txtPlayerIncome)
        txtPlayerIncome->SetText(LargeNumberUtils::ToMesureString(model.TotalIncome(), true));
    if (txtDiamond) txtDiamond->SetText(std::to_string(model.DiamondCount()));
}

void UiPlayerIncomeTab::UpdateIncomePerMin() {
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    GameSession* gm = sc ? sc->Session() : nullptr;
    // Without a holder, context or session the old rate stays on display instead of dropping to
    // zero.
    if (!gm || !txtPerMinIncome) return;
    txtPerMinIncome->SetText(LargeNumberUtils::ToMesureString(gm->IncomePerMin(), true) + "/Min");
}

// Gives the formatted text on display, not the amount, so it trails the model until the next
// UpdatePlayerScore.
std::string UiPlayerIncomeTab::PlayerIncomeText() const {
    return txtPlayerIncome ? txtPlayerIncome->text : std::string();
}
std::string UiPlayerIncomeTab::DiamondText() const {
    return txtDiamond ? txtDiamond->text : std::string();
}
std::string UiPlayerIncomeTab::PerMinIncomeText() const {
    return txtPerMinIncome ? txtPerMinIncome->text : std::string();
}

Engine::GameObject* UiPlayerIncomeTab::CoinPlaceholder() const {
    return refs.Object(*this, "coinPlaceholder");
}
Engine::GameObject* UiPlayerIncomeTab::GemsPlaceholder() const {
    return refs.Object(*this, "gemsPlaceholder");
}

}  // namespace Management::UI
