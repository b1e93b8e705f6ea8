#include "view/ui/PopupPromocode.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/UIButton.h"
#include "platform/UIInputField.h"
#include "platform/UIText.h"
#include "services/GooglePlayServices.h"
#include "persistence/PromoCode.h"
#include "view/ui/PromoCodeReward.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

std::vector<std::string> PopupPromocode::LoadPromocodes(const std::string& assetsDir) {
    const std::string path = assetsDir + "/data/" + AssetFileName;
    std::ifstream in(path);
    if (!in) {
        Engine::Log::Error("Game Error!! Promo codes not found: " + path);
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    std::vector<std::string> codes;
    if (!j.is_object() || !j.contains("Promocodes") || !j["Promocodes"].is_array()) {
        Engine::Log::Error("Game Error!! " + path + " has no \"Promocodes\" list");
        return codes;
    }
    for (const auto& c : j["Promocodes"])
        if (c.is_string()) codes.push_back(c.get<std::string>());
    return codes;
}

void PopupPromocode::ResolveReferences() {
    PopUpCore::ResolveReferences();
    Engine::GameObject* root = gameObject();
    inputField = refs.Get<Engine::UIInputField>(root, "inputField");
    txtConsoleOutput = refs.Get<Engine::UIText>(root, "txtConsoleOutput");
    btnPromoApply = refs.Get<UI_Button>(root, "btnPromoApply");
    if (refs.Has("btnClose")) btnClose = refs.Get<UI_Button>(root, "btnClose");
    Promocodes = LoadPromocodes(Engine::Paths::AssetsDir());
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
    if (closing) return;
    SetInteractable(false);
    SetStatus("verifying promo code");
    VeryfyPromocode(inputField ? inputField->Text() : std::string());
    if (inputField) inputField->SetText("");
    SetInteractable(true);
}

void PopupPromocode::VeryfyPromocode(const std::string& code) {
    auto* play = Services::GooglePlayServices::Instance();
    if (!play || !play->IsUserAuthenticated()) {
        SetStatus("Failed : Player not logged in");
        return;
    }
    size_t position = Promocodes.size();
    for (size_t i = 0; i < Promocodes.size(); ++i)
        if (Promocodes[i] == code) {
            position = i;
            break;
        }
    if (position == Promocodes.size()) {
        SetStatus("Failed : Invalid promo code");
        return;
    }
    SaveLoad::PromoCode* used = PromoCodeReward::UsedCodes(uiHolder);
    if (!used) return;
    if (position == 0) {
        if (used->Is2TCoinPromocodeUsed()) {
            SetStatus("Failed : Promocode is already used");
            return;
        }
        used->Use2TPromoCode();
        PromoCodeReward::PayCash(uiHolder, PromoCodeReward::CashReward());
        PromoCodeReward::SaveNow(uiHolder);
        uiHolder->ReloadPlayerScoreInHeaderUI();
        SetStatus("Success");
    } else if (position == 1) {
        if (used->IsTravelledToCityCodeused()) {
            SetStatus("Failed : Promocode is already used");
            return;
        }
        used->UseTravelToCityPromoCode();
        PromoCodeReward::SaveNow(uiHolder);
        SetStatus("Success");
        // Runs on the screen holder: closing the popup within the second must not cancel a
        // journey the player has already spent the code on.
        uiHolder->StartRoutine(PromoCodeReward::TravelToCityAfter(uiHolder, 1.0f));
    }
}

}  // namespace Management::UI
