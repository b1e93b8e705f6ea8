#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/MegaUpgradeDataContainer.h"
#include "platform/Component.h"
#include "types/MegaUpgradeTypes.h"
#include "view/ui/UiCoreHolder.h"
#include "view/ui/WidgetRefs.h"

namespace Engine {
class UIImage;
class UIScrollArea;
class UIText;
}  // namespace Engine

namespace Management::UI {

class UI_Button;
class UI_Slider;

// One row of the mega-upgrade list: icon, name, what it does, its level and bar, what its
// levels add so far, and the buy button with the gem price of the next level.
class UIMegaUpgradePanel : public Engine::Component {
  public:
    using MegaUpgradeTypes = Scriptable::MegaUpgradeTypes;
    using MegaUpgradeData = Scriptable::MegaUpgradeDataContainer::MegaUpgradeData;

    void Initilize(const MegaUpgradeData& data, int currlevel,
                   std::function<void(MegaUpgradeTypes)> callback);
    void UpdateUI(const MegaUpgradeData& data, int currlevel);
    // Tappable or not; the screen decides with the purchase's own check.
    void UpdateButton(bool enable);
    // The look of a row that is not for sale.
    void OverrideInActiveSprite(const std::string& background);
    void CbOnBuyClicked();

    MegaUpgradeTypes Type() const { return type; }
    bool IsInactive() const { return inactive; }
    UI_Button* BtnBuy() const { return btnBuy; }
    std::string LevelText() const;
    std::string PriceText() const;
    std::string PercentageText() const;
    float BarValue() const;

    // "40%" for 40, "12.5%" for 12.5.
    static std::string PercentText(float percent);

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;

  private:
    WidgetRefs refs;
    Engine::UIText *txtUpgradeLevelNumber = nullptr, *txtUpgradeName = nullptr,
                   *txtUpgradeDescription = nullptr, *txtUpgradePrice = nullptr,
                   *txtCurrentPercentage = nullptr;
    Engine::UIImage *imgIcon = nullptr, *backgroundImg = nullptr, *badgeImg = nullptr;
    UI_Button* btnBuy = nullptr;
    UI_Slider* sliderUpgrade = nullptr;
    MegaUpgradeTypes type = MegaUpgradeTypes::TAX_BENIFITS;
    bool inactive = false;
    std::function<void(MegaUpgradeTypes)> CallbackOnBtnClicked;
};

// The mega-upgrade screen: every upgrade as a row, those for sale first, then the greyed-out
// ones. Levels are bought with gems; the screen saves on closing when something was bought.
class UI_MegaUpgrade : public UiCoreHolder {
  public:
    using MegaUpgradeTypes = Scriptable::MegaUpgradeTypes;

    void CreateMenu();
    void CbOnUpgradebuyClicked(MegaUpgradeTypes type);
    void UpdateAllButtons();
    void CbOnBackBtnClicked() override;

    const std::vector<UIMegaUpgradePanel*>& Rows() const { return megaUpgradePanelList; }
    UIMegaUpgradePanel* RowOf(MegaUpgradeTypes type) const;
    UI_Button* BtnClose() const { return btnClose; }
    Engine::UIScrollArea* ListScroll() const { return listScroll; }

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    UIMegaUpgradePanel* CreateUpgradePanel(const UIMegaUpgradePanel::MegaUpgradeData& data,
                                           int index);
    void DestroyRows();
    void SizeList(int rows);
    Engine::Routine RefreshRoutine();

    Engine::GameObject* parentContainer = nullptr;
    Engine::UIScrollArea* listScroll = nullptr;
    UI_Button* btnClose = nullptr;
    std::string rowTemplate = "UIMegaUpgradeRow";
    float rowHeight = 128.f;
    std::vector<UIMegaUpgradePanel*> megaUpgradePanelList;
    // The session's purchase count when the screen opened.
    int64_t purchasesAtOpen = 0;
};

}  // namespace Management::UI
