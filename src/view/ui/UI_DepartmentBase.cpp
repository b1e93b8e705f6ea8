/*
 * Runs a panel of tabbed pages, where button i opens page i. LoadFields reads the tab count and
 * must run before ResolveReferences, which looks up that many pairs. Clicks bound in Awake reach
 * CbOnUIPanelSwitchClicked, which switches the page and plays a sound.
 */
#include "view/ui/UI_DepartmentBase.h"

#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

void UI_DepartmentBase::LoadFields(const nlohmann::json& fields) {
    UiCoreHolder::LoadFields(fields);
    tabCount = Engine::SceneFields::Int(fields, "tabCount", tabCount);
}

void UI_DepartmentBase::ResolveReferences() {
    UiCoreHolder::ResolveReferences();
    infoPanels.clear();
    infoButtons.clear();
    for (int i = 0; i < tabCount; ++i) {
        infoPanels.push_back(refs.Object(*this, "infoPanels" + std::to_string(i)));
        infoButtons.push_back(refs.Get<UI_Button>(*this, "infoButtons" + std::to_string(i)));
    }
}

void UI_DepartmentBase::Awake() {
    for (size_t i = 0; i < infoButtons.size(); ++i)
        BindClick(infoButtons[i], [this, i] { CbOnUIPanelSwitchClicked(static_cast<int>(i)); });
}

void UI_DepartmentBase::SwitchTab(int index) {
    currentPanel = index;
    // With three tabs and index 1, page 1 shows and buttons 0 and 2 can be pressed; an index out
    // of range hides every page.
    for (size_t i = 0; i < infoPanels.size(); ++i)
        if (infoPanels[i]) infoPanels[i]->SetActive(static_cast<int>(i) == index);
    for (size_t i = 0; i < infoButtons.size(); ++i)
        if (infoButtons[i]) infoButtons[i]->SetInteractable(static_cast<int>(i) != index);
}

void UI_DepartmentBase::CbOnUIPanelSwitchClicked(int index) {
    SwitchTab(index);
    if (uiHolder) uiHolder->PlaySound(Audio::AudioType::UPGRADE_BTN_CLICKED);
}

}  // namespace Management::UI
