/*
 * Gives panels short, null-tolerant ways to reach the game and its widgets through their holder.
 * Lookups go from holder to context and on to the session or building, returning null at the first
 * absent link, so a caller needs to check only the final result.
 */
#include "view/ui/PanelSupport.h"

#include "base/LargeNumberUtils.h"
#include "platform/UIText.h"
#include "sim/ports/GameContext.h"
#include "sim/hospital/HospitalManager.h"
#include "view/ui/UiHolder.h"
#include "view/ui/UiPlayerIncomeTab.h"

namespace Management::UI::PanelSupport {

std::string Money(const LargeNumber& v) {
    return LargeNumberUtils::ToMesureString(v, true);
}

void SetText(Engine::UIText* t, const std::string& s) {
    if (t) t->SetText(s);
}

Arch::Core::GameContext* Context(const UiHolder* holder) {
    return holder ? holder->GetStateController() : nullptr;
}

GameSession* Session(const UiHolder* holder) {
    auto* sc = Context(holder);
    return sc ? sc->Session() : nullptr;
}

Hospital::HospitalBuilding* Building(const UiHolder* holder) {
    auto* sc = Context(holder);
    auto* hm = sc ? sc->HospitalManager() : nullptr;
    return hm ? hm->GetHospitalBuilding() : nullptr;
}

// Does nothing when the holder or its income tab is absent.
void RefreshIncome(UiHolder* holder) {
    if (holder && holder->PlayerIncomeTab()) holder->PlayerIncomeTab()->UpdateIncomePerMin();
}

}  // namespace Management::UI::PanelSupport
