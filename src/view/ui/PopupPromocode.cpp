/*
 * Takes the code typed in the field, runs it as a redeem action against the current session and
 * writes the outcome to the popup's output line. Applying locks the controls, checks the code
 * within the same call, then clears the field and unlocks them. The popup does not judge the code
 * itself: it gathers the used-code record, the catalogue, the sign-in state and the current
 * location, and reads the answer from the returned grant. A travel reward needs one more step,
 * which the screen holder's routine carries out.
 */
#include "view/ui/PopupPromocode.h"
#include "persistence/MasterLoader.h"
#include "data/PromoCodeList.h"

#include "platform/GameObject.h"
#include "platform/UIButton.h"
#include "platform/UIInputField.h"
#include "platform/UIText.h"
#include "services/GooglePlayServices.h"
#include "sim/ports/GameContext.h"
#include "sim/session/GameSession.h"
#include "sim/actions/PromoCodeRedeem.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiHolder.h"
#include "persistence/PlayerScoreModel.h"

namespace Management::UI {

void PopupPromocode::ResolveReferences() {
    PopUpCore::ResolveReferences();
    inputField = refs.Get<Engine::UIInputField>(*this, "inputField");
    txtConsoleOutput = refs.Get<Engine::UIText>(*this, "txtConsoleOutput");
    btnPromoApply = refs.Get<UI_Button>(*this, "btnPromoApply");
    // This button is optional: it is looked up only if the layout names it, otherwise the pointer
    // stays null and BackButton() returns null.
    if (refs.Has("btnClose")) btnClose = refs.Get<UI_Button>(*this, "btnClose");
}

void PopupPromocode::Awake() {
    if (btnPromoApply && btnPromoApply->Button())
        btnPromoApply->Button()->OnClick.Subscribe([this] { CbOnPromocodeApplyClicked(); });
    if (btnClose && btnClose->Button())
        btnClose->Button()->OnClick.Subscribe([this] { CbOnBtnClicked(0); });
}

void PopupPromocode::SetStatus(const std::string& s) {
    if (txtConsoleOutput) txtConsoleOutput->SetText(s);
}

std::string PopupPromocode::ConsoleOutput() const {
    return txtConsoleOutput ? txtConsoleOutput->text : "";
}

void PopupPromocode::SetInteractable(bool on) {
    if (inputField) inputField->interactable = on;
    if (btnPromoApply) btnPromoApply->SetInteractable(on);
}

void PopupPromocode::CbOnPromocodeApplyClicked() {
    // A tap that lands while the popup is closing is dropped, so no code is spent from a popup on
    // its way out.
    if (closing) return;
    SetInteractable(false);
    SetStatus("verifying promo code");
    // The text has to be read before the field is cleared below; without a field an empty code is
    // submitted.
    VeryfyPromocode(inputField ? inputField->Text() : std::string());
    if (inputField) inputField->SetText("");
    SetInteractable(true);
}

void PopupPromocode::VeryfyPromocode(const std::string& code) {
    auto* play = Services::GooglePlayServices::Instance();
    const bool signedIn = play && play->IsUserAuthenticated();
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    GameSession* session = sc ? sc->Session() : nullptr;
    // The used-code record and the current location both come from the master loader, so this
    // check must precede building the action.
    if (!session || !session->HasMasterLoader()) return;
    const Scriptable::PromoCodeList none;  // no catalogue: every code is invalid
    const Scriptable::PromoCodeList* codes = sc->PromoCodes();
    Economy::RedeemPromoCode redeem(session->MasterLoader().PromoCode(), codes ? *codes : none, code,
                                    signedIn,
                                    session->MasterLoader().PlayerScoreModel().CurrentPrestigeLocation());
    const Economy::Grant granted = session->Rewards().Run(redeem);
    if (!granted.CanGrant()) {
        if (!granted.whyNot.empty()) SetStatus("Failed : " + granted.whyNot);
        return;
    }
    SetStatus("Success");
    if (redeem.RewardKind() == Economy::RedeemPromoCode::Kind::TRAVEL_TO_CITY)
        // Runs on the screen holder: closing the popup within the second must not cancel a
        // journey the player has already spent the code on.
        uiHolder->StartRoutine(uiHolder->TravelToCityAfterPromoCode(1.0f));
}

}  // namespace Management::UI
