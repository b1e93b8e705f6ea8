/*
 * Builds a scrolling list of upgrades and buys their levels through the session. Rows are created
 * from the session's upgrade data when the screen is enabled and dropped when it is disabled. A
 * row shows its values and hands a tap back through the callback given to Initilize; the screen
 * then runs the purchase, redraws that row and re-checks the buttons, since the rows draw on one
 * wallet. A routine repeats the check on a timer, and the purchase count taken on opening tells
 * the close handler whether there is a batch to end.
 */
#include "view/ui/UI_MegaUpgrade.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/UIButton.h"
#include "platform/UIColor.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "platform/UIScrollArea.h"
#include "platform/UIText.h"
#include "platform/World.h"
#include "sim/session/GameSession.h"
#include "sim/actions/MegaUpgradePurchases.h"
#include "types/AudioType.h"
#include "view/ui/PanelSupport.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UI_Slider.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

using namespace PanelSupport;

namespace {
// Wait between two checks of the buy buttons, so a button can lag behind the wallet by about this
// long.
constexpr float kRefreshSeconds = 1.f;
constexpr const char* kMax = "MAX";
}  // namespace

// ---- one row ----

void UIMegaUpgradePanel::LoadFields(const nlohmann::json& fields) { refs.Load(fields); }

// Needs the keys stored by LoadFields, so it has to run after it. The methods below test the
// images, the button and the slider for null before using them.
void UIMegaUpgradePanel::ResolveReferences() {
    txtUpgradeLevelNumber = refs.Get<Engine::UIText>(*this, "txtUpgradeLevelNumber");
    txtUpgradeName = refs.Get<Engine::UIText>(*this, "txtUpgradeName");
    txtUpgradeDescription = refs.Get<Engine::UIText>(*this, "txtUpgradeDescription");
    txtUpgradePrice = refs.Get<Engine::UIText>(*this, "txtUpgradePrice");
    txtCurrentPercentage = refs.Get<Engine::UIText>(*this, "txtCurrentPercentage");
    imgIcon = refs.Get<Engine::UIImage>(*this, "imgIcon");
    backgroundImg = refs.Get<Engine::UIImage>(*this, "backgroundImg");
    badgeImg = refs.Get<Engine::UIImage>(*this, "badgeImg");
    btnBuy = refs.Get<UI_Button>(*this, "btnBuy");
    sliderUpgrade = refs.Get<UI_Slider>(*this, "sliderUpgrade");
}

// Subscribing before Initilize is fine, because the handler reads the callback and the type at the
// moment of the tap.
void UIMegaUpgradePanel::Awake() {
    if (btnBuy && btnBuy->Button())
        btnBuy->Button()->OnClick.Subscribe([this] { CbOnBuyClicked(); });
}

std::string UIMegaUpgradePanel::PercentText(float percent) {
    // Two decimals at most, trailing zeros dropped: 40 -> "40%", 12.5 -> "12.5%".
    char buf[48];
    // The longest float printed this way takes 43 characters plus the terminator, so it fits the
    // buffer. The fixed two decimals also guarantee a point in finite numbers, which stops the
    // zero stripping below: 40 becomes "40.00", then "40.", then "40", and never "4".
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(percent));
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.001 prints as "-0.00" and is stripped to "-0", so the sign is
    // removed here.
    if (s == "-0") s = "0";
    return s + "%";
}

// Ties the row to one upgrade. The type stored here is what RowOf searches by and what a tap
// reports, so it must be set before the row is used.
void UIMegaUpgradePanel::Initilize(const MegaUpgradeData& data, int currlevel,
                                   std::function<void(MegaUpgradeTypes)> callback) {
    type = data.UpgradeType();
    inactive = data.IsInactive();
    CallbackOnBtnClicked = std::move(callback);
    UpdateUI(data, currlevel);
}

// Redraws the row for a given level; it is called on creation and again after a purchase. It
// leaves the button alone, because whether the level can be paid for depends on the wallet, which
// the row does not know.
void UIMegaUpgradePanel::UpdateUI(const MegaUpgradeData& data, int currlevel) {
    if (imgIcon) imgIcon->overrideSprite = data.Icon();
    SetText(txtUpgradeName, data.Title());
    SetText(txtUpgradeDescription, data.Description());
    const int levels = data.MaxLevel();
    // An empty price means there is no further level to buy, and that alone selects the MAX look.
    // The level is not compared with MaxLevel here.
    if (auto price = data.PriceAt(currlevel)) {
        SetText(txtUpgradePrice, std::to_string(*price));
        SetText(txtUpgradeLevelNumber, std::to_string(currlevel));
        if (sliderUpgrade) {
            sliderUpgrade->SetMaxValue(1);
            // The bar shows the share of levels owned on a scale of 0 to 1: level 2 of 5 gives
            // 0.4.
            sliderUpgrade->SetValue(static_cast<float>(currlevel) / static_cast<float>(levels));
        }
        // The total is the value of one level times the levels owned, so 2.5 per level at level 3
        // reads "7.5%". A negative level counts as 0.
        SetText(txtCurrentPercentage,
                PercentText(data.Value() * static_cast<float>(std::max(0, currlevel))));
    } else {
        SetText(txtUpgradePrice, kMax);
        SetText(txtUpgradeLevelNumber, kMax);
        SetText(txtCurrentPercentage, kMax);
        if (sliderUpgrade) {
            sliderUpgrade->SetMaxValue(1);
            sliderUpgrade->SetValue(1);
        }
    }
}

// An inactive row stays untappable even when the caller passes true.
void UIMegaUpgradePanel::UpdateButton(bool enable) {
    if (btnBuy) btnBuy->SetInteractable(enable && !inactive);
}

// The string is parsed as a colour and tints the existing background; no sprite is swapped. Call
// it after Initilize, which sets the inactive flag again from the data.
void UIMegaUpgradePanel::OverrideInActiveSprite(const std::string& background) {
    inactive = true;
    if (backgroundImg)
        backgroundImg->SetColor(Engine::UIColors::Parse(background, {0.89f, 0.91f, 0.93f, 1}));
    if (badgeImg) badgeImg->SetColor(Engine::UIColors::FromHex(0x9AA7B4));
    UpdateButton(false);
}

void UIMegaUpgradePanel::CbOnBuyClicked() {
    // Calling an empty std::function throws, so a tap before Initilize is dropped here, as is one
    // on an inactive row.
    if (inactive || !CallbackOnBtnClicked) return;
    CallbackOnBtnClicked(type);
}

// Reads back what the label shows, so a finished upgrade gives "MAX" rather than a number, and a
// row without the label gives an empty string.
std::string UIMegaUpgradePanel::LevelText() const {
    return txtUpgradeLevelNumber ? txtUpgradeLevelNumber->text : std::string();
}
std::string UIMegaUpgradePanel::PriceText() const {
    return txtUpgradePrice ? txtUpgradePrice->text : std::string();
}
std::string UIMegaUpgradePanel::PercentageText() const {
    return txtCurrentPercentage ? txtCurrentPercentage->text : std::string();
}
float UIMegaUpgradePanel::BarValue() const { return sliderUpgrade ? sliderUpgrade->value() : 0.f; }

// ---- the screen ----

void UI_MegaUpgrade::LoadFields(const nlohmann::json& f) {
    UiCoreHolder::LoadFields(f);
    rowTemplate = Engine::SceneFields::String(f, "rowTemplate", rowTemplate);
    rowHeight = Engine::SceneFields::Float(f, "rowHeight", rowHeight);
}

void UI_MegaUpgrade::ResolveReferences() {
    UiCoreHolder::ResolveReferences();
    parentContainer = refs.Object(*this, "parentContainer");
    // The key in the scene data is "closeScroll", although the member is called listScroll.
    listScroll = refs.Get<Engine::UIScrollArea>(*this, "closeScroll");
    btnClose = refs.Get<UI_Button>(*this, "btnClose");
}

void UI_MegaUpgrade::Awake() {
    BindClick(btnClose, [this] { CbOnBackBtnClicked(); });
}

void UI_MegaUpgrade::OnEnable() {
    UiCoreHolder::OnEnable();
    // Taken before a row exists to be tapped, so purchases made on this screen count as new when
    // it closes.
    if (GameSession* gm = Session(uiHolder)) purchasesAtOpen = gm->Purchases().Made();
    CreateMenu();
    // The routine waits before its first check; CreateMenu has already set the buttons for the
    // moment of opening.
    StartRoutine(RefreshRoutine());
}

void UI_MegaUpgrade::OnDisable() {
    UiCoreHolder::OnDisable();
    DestroyRows();
}

// Can be called again at any time, since it first removes the rows of the previous build.
void UI_MegaUpgrade::CreateMenu() {
    DestroyRows();
    if (listScroll) listScroll->ScrollToTop();
    GameSession* gm = Session(uiHolder);
    const auto* data = gm ? gm->MegaUpgradeData() : nullptr;
    if (!gm || !data || !parentContainer) {
        if (!data) Engine::Log::Error("Mega upgrades: no upgrade data to show");
        SizeList(0);
        return;
    }
    int index = 0;
    // Those for sale first, then the rest, each in the data's order.
    for (bool inactivePass : {false, true}) {
        for (const auto& entry : data->MegaUpgradeDataArr()) {
            // With A and C for sale and B not, in the order A, B, C, the first pass places A at 0
            // and C at 1, and the second places B at 2. The index runs on across both passes.
            if (entry.IsInactive() != inactivePass) continue;
            UIMegaUpgradePanel* row = CreateUpgradePanel(entry, index);
            if (!row) {
                // The rows share one template, so building stops at the first failure and the list
                // is sized to the rows already made.
                SizeList(index);
                return;
            }
            if (entry.IsInactive()) row->OverrideInActiveSprite(data->SprInactiveBG());
            ++index;
        }
    }
    SizeList(index);
    UpdateAllButtons();
}

UIMegaUpgradePanel* UI_MegaUpgrade::CreateUpgradePanel(
    const UIMegaUpgradePanel::MegaUpgradeData& data, int index) {
    Engine::GameObject* go = Engine::SceneLoader::InstantiatePrefab(rowTemplate, parentContainer);
    auto* row = go ? go->GetComponent<UIMegaUpgradePanel>() : nullptr;
    if (!row) {
        Engine::Log::Error("Mega upgrades: row template '" + rowTemplate + "' has no row on it");
        // The instance already hangs under the list, so it is removed rather than left there as a
        // stray object.
        if (go) Engine::World::Get().Destroy(go);
        return nullptr;
    }
    // Rows stack from the top of the list, one row height apart.
    if (auto* r = go->GetComponent<Engine::UIRect>()) {
        // The template's own height is kept and only its position moves. With a row height of 128,
        // row 3 starts at 384, and a template 120 tall then ends at 504. The portrait layout is
        // optional and gets the same treatment.
        const float top = static_cast<float>(index) * rowHeight;
        for (auto* a : {&r->landscape, r->portrait ? &*r->portrait : nullptr}) {
            if (!a) continue;
            const float h = a->offsetMax.y - a->offsetMin.y;
            a->offsetMin.y = top;
            a->offsetMax.y = top + h;
        }
    }
    GameSession* gm = Session(uiHolder);
    row->Initilize(data, gm ? gm->GetMegaUpgradeLevelByType(data.UpgradeType()) : 0,
                   [this](MegaUpgradeTypes t) { CbOnUpgradebuyClicked(t); });
    megaUpgradePanelList.push_back(row);
    return row;
}

// Takes the number of rows really placed; 0 collapses the list to no height.
void UI_MegaUpgrade::SizeList(int count) {
    // The list and the scrolled content around it are as tall as the rows, so they scroll.
    const float rows = static_cast<float>(count) * rowHeight;
    float rowsTop = 0;
    if (auto* r = parentContainer ? parentContainer->GetComponent<Engine::UIRect>() : nullptr) {
        rowsTop = r->landscape.offsetMin.y;
        for (auto* a : {&r->landscape, r->portrait ? &*r->portrait : nullptr}) {
            if (!a) continue;
            // With both vertical anchors equal the parent's height no longer stretches the list,
            // so the offsets alone give its height.
            a->anchorMax.y = a->anchorMin.y;
            a->offsetMax.y = a->offsetMin.y + rows;
        }
    }
    // When the list is itself the scrolled content, it has just been sized and must not be
    // overwritten by the second step.
    Engine::GameObject* content = listScroll ? listScroll->Content() : nullptr;
    if (auto* r = content && content != parentContainer ? content->GetComponent<Engine::UIRect>()
                                                        : nullptr) {
        for (auto* a : {&r->landscape, r->portrait ? &*r->portrait : nullptr}) {
            if (!a) continue;
            a->anchorMin.y = a->anchorMax.y = 0;
            a->offsetMin.y = 0;
            // Covers the space above the list, the rows and a margin of 16: a list starting at 40
            // with 10 rows of 128 gives 40 + 1280 + 16 = 1336. The start comes from the landscape
            // layout for both orientations.
            a->offsetMax.y = rowsTop + rows + 16;
        }
    }
}

void UI_MegaUpgrade::DestroyRows() {
    for (UIMegaUpgradePanel* row : megaUpgradePanelList) {
        // Hiding the row first takes it off the screen whenever the destruction itself takes
        // effect.
        row->gameObject()->SetActive(false);
        Engine::World::Get().Destroy(row->gameObject());
    }
    // The vector holds plain pointers, so it is emptied before RowOf or UpdateAllButtons can reach
    // a destroyed row.
    megaUpgradePanelList.clear();
}

// Returns null when no row has the type, for example after the rows were dropped.
UIMegaUpgradePanel* UI_MegaUpgrade::RowOf(MegaUpgradeTypes type) const {
    for (UIMegaUpgradePanel* row : megaUpgradePanelList)
        if (row->Type() == type) return row;
    return nullptr;
}

// Asks for a quote on each active row without buying. Without a session the buttons keep their
// last state.
void UI_MegaUpgrade::UpdateAllButtons() {
    GameSession* gm = Session(uiHolder);
    if (!gm) return;
    for (UIMegaUpgradePanel* row : megaUpgradePanelList) {
        if (row->IsInactive()) continue;
        // The price tested is the one the purchase charges.
        row->UpdateButton(Economy::BuyMegaUpgrade(*gm, row->Type()).Query(gm->Wallet()).CanBuy());
    }
}

void UI_MegaUpgrade::CbOnUpgradebuyClicked(MegaUpgradeTypes type) {
    GameSession* gm = Session(uiHolder);
    const auto* data = gm ? gm->MegaUpgradeData() : nullptr;
    if (!gm || !data) return;
    Economy::BuyMegaUpgrade buy(*gm, type);
    // Run decides for itself whether the purchase goes through, because the button's state may be
    // out of date by the time of the tap.
    const auto quote = gm->Purchases().Run(buy);
    if (!quote.CanBuy()) {
        Engine::Log::Info("Mega upgrades: " + data->GetData(type).Title() + " not bought: " +
                          quote.whyNot);
        // A refusal suggests that the button was out of date, so the states are brought up to the
        // wallet at once.
        UpdateAllButtons();
        return;
    }
    if (uiHolder) uiHolder->PlaySound(Audio::AudioType::UPGRADE_BTN_CLICKED);
    if (UIMegaUpgradePanel* row = RowOf(type))
        row->UpdateUI(data->GetData(type), gm->GetMegaUpgradeLevelByType(type));
    if (uiHolder) uiHolder->ReloadPlayerScoreInHeaderUI();
    // Paying for one level can put other rows out of reach, so more than the tapped row is
    // checked.
    UpdateAllButtons();
}

void UI_MegaUpgrade::CbOnBackBtnClicked() {
    // Ignoring taps during an animation or while closing keeps a double tap from closing the
    // screen twice.
    if (isAnimationPlaying || IsClosing()) return;
    // What was bought while the screen was open is saved as it closes.
    if (GameSession* gm = Session(uiHolder); gm && gm->Purchases().Made() != purchasesAtOpen) {
        // Opened at 12 purchases and now at 14, the counts differ and the batch is ended; with
        // equal counts nothing is done. The stored count then moves up, so a repeated call does
        // not end the batch again.
        gm->Purchases().EndBatch();
        purchasesAtOpen = gm->Purchases().Made();
    }
    UiCoreHolder::CbOnBackBtnClicked();
}

// Picks up wallet changes that did not come from a purchase on this screen.
Engine::Routine UI_MegaUpgrade::RefreshRoutine() {
    for (;;) {
        co_await Engine::Wait::Seconds(kRefreshSeconds);
        UpdateAllButtons();
    }
}

}  // namespace Management::UI
