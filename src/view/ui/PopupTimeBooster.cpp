/*
 * Fills the offer popup for one booster type and reports the tapped button through CbOnBtnClicked.
 * UpdateContent does most of the work: it takes texts and icon from the booster catalogue, draws
 * an investor reward, hands it to the building's investor handler, writes the offer line and
 * starts the opening animation. The buttons are bound separately in Awake, so refilling the popup
 * for another type adds no second subscription.
 */
#include "view/ui/PopupTimeBooster.h"
#include "data/BoostersTypeContainer.h"

#include "base/LargeNumberUtils.h"
#include "platform/GameObject.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"
#include "sim/ports/GameContext.h"
#include "sim/session/GameSession.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/InvestorBoosterHanlder.h"
#include "view/ui/UI_Button.h"

namespace Management::UI {

void PopupTimeBooster::ResolveReferences() {
    PopUpCore::ResolveReferences();
    contentParent = refs.Object(*this, "contentParent");
    txtTitle = refs.Get<Engine::UIText>(*this, "txtTitle");
    txtMessage = refs.Get<Engine::UIText>(*this, "txtMessage");
    imgIcon = refs.Get<Engine::UIImage>(*this, "imgIcon");
    txtSpeedUp = refs.Get<Engine::UIText>(*this, "txtSpeedUp");
    btnGet = refs.Get<UI_Button>(*this, "btnGet");
    btnDecline = refs.Get<UI_Button>(*this, "btnDecline");
    btnClose = refs.Get<UI_Button>(*this, "btnClose");
}

void PopupTimeBooster::Awake() {
    // Closing is bound to the same result as declining, so the opener need not tell them apart.
    // The result is captured by value because the parameter is gone by the time of the click.
    auto bind = [this](UI_Button* b, int result) {
        if (b && b->Button()) b->Button()->OnClick.Subscribe([this, result] { CbOnBtnClicked(result); });
    };
    bind(btnGet, kTake);
    bind(btnDecline, kDecline);
    bind(btnClose, kDecline);
}

namespace {
// Puts the value in place of the first "{0}" only: "Get {0} now" with "5 Gems" becomes "Get 5 Gems
// now". Text without the mark comes back unchanged.
std::string Replace(std::string text, const std::string& value) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}
}  // namespace

void PopupTimeBooster::UpdateContent(BoosterType type, GameSession* session) {
    boosterType = type;
    const auto& content =
        session ? session->BoosterContainer() : Scriptable::BoostersTypeContainer::Defaults();
    const auto* c = content.GetPopupContent(type);
    // A type with no catalogue entry is titled with its enum name and gets an empty message; the
    // icon then stays as it was.
    if (txtTitle) txtTitle->SetText(c ? c->title : Engine::EnumName(type));
    if (txtMessage) txtMessage->SetText(c ? c->message : "");
    if (imgIcon && c && !c->icon.empty()) imgIcon->sprite = c->icon;
    // A new reward is drawn whatever the offer; only the investor's is shown and paid.
    Hospital::InvestorReward reward;
    Hospital::InvestorBoosterHanlder* investor = nullptr;
    if (session) {
        reward = session->GetInvestorAmount();
        auto* hm = session->Context() ? session->Context()->HospitalManager() : nullptr;
        auto* b = hm ? hm->GetHospitalBuilding() : nullptr;
        investor = b ? b->investorVFXhandler : nullptr;
        // The handler receives the same reward that the investor line below prints, so the two
        // must keep using this one draw.
        if (investor) investor->SetAmount(reward);
    }
    std::string line = c ? c->speedUpMessage : "";
    if (type == BoosterType::Investor) {
        // Gems win over cash: a diamondReward of 5 reads "5 Gems", and only at 0 is the cash
        // amount formatted instead.
        const std::string value = reward.diamondReward != 0
                                      ? std::to_string(reward.diamondReward) + " Gems"
                                      : LargeNumberUtils::ToMesureString(reward.amount, true);
        // An empty line falls back to the bare mark, so the value is still shown on its own.
        line = Replace(line.empty() ? "{0}" : line, value);
    }
    if (txtSpeedUp) txtSpeedUp->SetText(line);
    if (btnGet) btnGet->gameObject()->SetActive(true);
    PlayOpenAnimation(contentParent, nullptr);
}

std::string PopupTimeBooster::Title() const { return txtTitle ? txtTitle->text : ""; }
std::string PopupTimeBooster::Message() const { return txtMessage ? txtMessage->text : ""; }
std::string PopupTimeBooster::SpeedUpText() const { return txtSpeedUp ? txtSpeedUp->text : ""; }

}  // namespace Management::UI
