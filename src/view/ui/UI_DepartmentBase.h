#pragma once
#include <vector>

#include "view/ui/UiCoreHolder.h"

namespace Management::UI {

class UI_Button;

// Base of the department, reception and parking panels: pages with one tab button each.
class UI_DepartmentBase : public UiCoreHolder {
  public:
    // Shows page `index` and lets every other tab be pressed.
    virtual void CbOnUIPanelSwitchClicked(int index);
    int CurrentPanel() const { return currentPanel; }
    const std::vector<Engine::GameObject*>& InfoPanels() const { return infoPanels; }
    const std::vector<UI_Button*>& InfoButtons() const { return infoButtons; }

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;
    void SwitchTab(int index);

    std::vector<Engine::GameObject*> infoPanels;
    std::vector<UI_Button*> infoButtons;

  private:
    int tabCount = 0;
    int currentPanel = 0;
};

}  // namespace Management::UI
