/*
 * Enters the UI component classes in ComponentRegistry, each under a text name, after making sure
 * that the engine, input and presentation components are entered too. One call to
 * RegisterUiComponents does it all, and later calls return at once. A new widget needs its include
 * above and one Register line here.
 */
#include "view/ui/UiComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/EngineComponents.h"
#include "view/input/InputComponents.h"
#include "view/presentation/PresentationComponents.h"
#include "view/ui/PopupGeneric.h"
#include "view/ui/PopupMissions.h"
#include "view/ui/PopupPromocode.h"
#include "view/ui/UIDoctor.h"
#include "view/ui/UINotificationHUDButton.h"
#include "view/ui/UIPatient.h"
#include "view/ui/UIToggleButton.h"
#include "view/ui/UIUpdator.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UI_Slider.h"
#include "view/ui/UiCoreHolder.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"
#include "view/ui/UiPlayerIncomeTab.h"
#include "view/ui/UiUtilities.h"
#include "view/ui/Ui_Department.h"
#include "view/ui/Ui_Setting.h"
#include "view/ui/AdCountdownManager.h"
#include "view/ui/PopupSponsorCard.h"
#include "view/ui/PopupTimeBooster.h"
#include "view/ui/UI2XTimer.h"
#include "view/ui/UI_AdCampaign.h"
#include "view/ui/UiBooster.h"
#include "view/ui/UiBoosterTimer.h"
#include "view/ui/UI_AdminDepartment.h"
#include "view/ui/UI_Recepetion.h"
#include "view/ui/Ui_Parking.h"
#include "view/ui/UINotificationHUDPanel.h"
#include "view/ui/Ui_WelcomeBackScreen.h"
#include "view/ui/UI_FTUE.h"
#include "view/ui/UI_MegaUpgrade.h"
#include "view/ui/UI_Prestige.h"

namespace Management::UI {

void RegisterUiComponents() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call that comes back here from one of the registrations
    // below returns instead of starting over.
    registered = true;
    // The screens are built from the engine's widgets and carry input and effect objects.
    Engine::RegisterEngineComponents();
    RegisterInputComponents();
    vfx::RegisterPresentationComponents();
    using Engine::ComponentRegistry;
    // The text is the key and repeats the class name letter for letter, unusual spellings
    // included. Renaming a class therefore does not rename its key, and data that uses the old key
    // depends on that string staying as it is.
    ComponentRegistry::Register<UiHolder>("UiHolder");
    ComponentRegistry::Register<UiCoreHolder>("UiCoreHolder");
    ComponentRegistry::Register<UiUtilities>("UiUtilities");
    ComponentRegistry::Register<UiPlayerIncomeTab>("UiPlayerIncomeTab");
    ComponentRegistry::Register<UiHUD>("UiHUD");
    ComponentRegistry::Register<UINotificationHUDButton>("UINotificationHUDButton");
    ComponentRegistry::Register<PopupGeneric>("PopupGeneric");
    ComponentRegistry::Register<PopupMissions>("PopupMissions");
    ComponentRegistry::Register<PopupPromocode>("PopupPromocode");
    ComponentRegistry::Register<Ui_Setting>("Ui_Setting");
    // Other components look these widgets up by type: UI_Recepetion::ResolveReferences, for
    // instance, asks for UI_Button and UI_Slider objects.
    ComponentRegistry::Register<UI_Button>("UI_Button");
    ComponentRegistry::Register<UI_Slider>("UI_Slider");
    ComponentRegistry::Register<UIToggleButton>("UIToggleButton");
    ComponentRegistry::Register<UIUpdator>("UIUpdator");
    ComponentRegistry::Register<UIDoctor>("UIDoctor");
    ComponentRegistry::Register<UIPatient>("UIPatient");
    ComponentRegistry::Register<Ui_Department>("Ui_Department");
    // UiBooster expects a UI_Button on its own object, so it works together with that
    // registration; without the button it counts as not interactable.
    ComponentRegistry::Register<UiBooster>("UiBooster");
    ComponentRegistry::Register<UiBoosterTimer>("UiBoosterTimer");
    ComponentRegistry::Register<PopupTimeBooster>("PopupTimeBooster");
    ComponentRegistry::Register<PopupSponsorCard>("PopupSponsorCard");
    ComponentRegistry::Register<UI2XTimer>("UI2XTimer");
    ComponentRegistry::Register<UI_AdCampaign>("UI_AdCampaign");
    ComponentRegistry::Register<AdCountdownManager>("AdCountdownManager");
    ComponentRegistry::Register<UI_AdminDepartment>("UI_AdminDepartment");
    // This panel and Ui_HireAdmin have no header of their own name in the list above, so their
    // declarations come in through another one. The same goes for UINotificationContentPanel and
    // UIMegaUpgradePanel further down.
    ComponentRegistry::Register<UIAdminDepartmentContentPanel>("UIAdminDepartmentContentPanel");
    ComponentRegistry::Register<Ui_HireAdmin>("Ui_HireAdmin");
    ComponentRegistry::Register<UI_Recepetion>("UI_Recepetion");
    ComponentRegistry::Register<Ui_Parking>("Ui_Parking");
    ComponentRegistry::Register<UINotificationHUDPanel>("UINotificationHUDPanel");
    ComponentRegistry::Register<UINotificationContentPanel>("UINotificationContentPanel");
    ComponentRegistry::Register<Ui_WelcomeBackScreen>("Ui_WelcomeBackScreen");
    ComponentRegistry::Register<UI_FTUE>("UI_FTUE");
    ComponentRegistry::Register<UI_MegaUpgrade>("UI_MegaUpgrade");
    ComponentRegistry::Register<UIMegaUpgradePanel>("UIMegaUpgradePanel");
    // This class and the two after it are all declared in UI_Prestige.h. They are separate
    // components, the screen, its card and the popup after a move, so each needs its own entry.
    ComponentRegistry::Register<UI_Prestige>("UI_Prestige");
    ComponentRegistry::Register<UIPrestigeDestination>("UIPrestigeDestination");
    ComponentRegistry::Register<UIPopupTravelToDestination>("UIPopupTravelToDestination");
}

}  // namespace Management::UI
