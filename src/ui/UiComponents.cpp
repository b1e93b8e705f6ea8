/*
 * Registers the user interface's component types with the component registry, each under a string
 * name. The strings equal the class names without their namespaces, but they are separate
 * literals, so renaming a class in C++ leaves its registered name as it was. Each type is passed
 * as a template argument, which is why the header of every one is included above. A new component
 * therefore needs an include and a line in the function.
 */
#include "ui/UiComponents.h"

#include "input/OrthoCamera.h"
#include "input/PlayerInputManager.h"
#include "input/TapCollider.h"
#include "platform/ComponentRegistry.h"
#include "platform/UIAnimator.h"
#include "platform/UIButton.h"
#include "platform/UICanvas.h"
#include "platform/UIImage.h"
#include "platform/UIInputField.h"
#include "platform/UIRect.h"
#include "platform/UIScrollArea.h"
#include "platform/UISlider.h"
#include "platform/UIText.h"
#include "platform/UIToggle.h"
#include "presentation/FloatingVFXHandler.h"
#include "presentation/HUDPaymentHoverVFXHandler.h"
#include "presentation/ParticleEffect.h"
#include "presentation/VFXContainer.h"
#include "presentation/VFXController.h"
#include "presentation/VFXNumberHover.h"
#include "ui/PopupGeneric.h"
#include "ui/UIDoctor.h"
#include "ui/UINotificationHUDButton.h"
#include "ui/UIPatient.h"
#include "ui/UIToggleButton.h"
#include "ui/UIUpdator.h"
#include "ui/UI_Button.h"
#include "ui/UI_Slider.h"
#include "ui/UiCoreHolder.h"
#include "ui/UiHUD.h"
#include "ui/UiHolder.h"
#include "ui/UiPlayerIncomeTab.h"
#include "ui/UiUtilities.h"
#include "ui/Ui_Department.h"

namespace Management::UI {

// Has to run before anything asks the registry for one of these names, for instance while a scene
// is being built.
void RegisterUiComponents() {
    using Engine::ComponentRegistry;
    // The widget model.
    ComponentRegistry::Register<Engine::UIRect>("UIRect");
    ComponentRegistry::Register<Engine::UICanvas>("UICanvas");
    ComponentRegistry::Register<Engine::UIImage>("UIImage");
    ComponentRegistry::Register<Engine::UIText>("UIText");
    ComponentRegistry::Register<Engine::UIButton>("UIButton");
    ComponentRegistry::Register<Engine::UISlider>("UISlider");
    ComponentRegistry::Register<Engine::UIToggle>("UIToggle");
    ComponentRegistry::Register<Engine::UIInputField>("UIInputField");
    ComponentRegistry::Register<Engine::UIScrollArea>("UIScrollArea");
    ComponentRegistry::Register<Engine::UIAnimator>("UIAnimator");
    // Screens, popups and their widgets.
    ComponentRegistry::Register<UiHolder>("UiHolder");
    // The screen base class is registered too: its virtual methods all have bodies, so an object
    // can carry it directly when a screen needs nothing beyond its type and being switched on and
    // off.
    ComponentRegistry::Register<UiCoreHolder>("UiCoreHolder");
    ComponentRegistry::Register<UiUtilities>("UiUtilities");
    ComponentRegistry::Register<UiPlayerIncomeTab>("UiPlayerIncomeTab");
    ComponentRegistry::Register<UiHUD>("UiHUD");
    ComponentRegistry::Register<UINotificationHUDButton>("UINotificationHUDButton");
    // Only the concrete popup has a line here; its base PopUpCore does not, so a new popup class
    // needs a line of its own.
    ComponentRegistry::Register<PopupGeneric>("PopupGeneric");
    ComponentRegistry::Register<UI_Button>("UI_Button");
    ComponentRegistry::Register<UI_Slider>("UI_Slider");
    ComponentRegistry::Register<UIToggleButton>("UIToggleButton");
    ComponentRegistry::Register<UIUpdator>("UIUpdator");
    ComponentRegistry::Register<UIDoctor>("UIDoctor");
    ComponentRegistry::Register<UIPatient>("UIPatient");
    ComponentRegistry::Register<Ui_Department>("Ui_Department");
    // Input and camera.
    ComponentRegistry::Register<PlayerInputManager>("PlayerInputManager");
    ComponentRegistry::Register<OrthoCamera>("OrthoCamera");
    ComponentRegistry::Register<TapCollider>("TapCollider");
    // Money effects.
    ComponentRegistry::Register<vfx::VFXContainer>("VFXContainer");
    // The effect classes live in the vfx namespace, but their registered names leave the prefix
    // out, so a class of the same name elsewhere would compete for the same string.
    ComponentRegistry::Register<vfx::VFXController>("VFXController");
    ComponentRegistry::Register<vfx::ParticleEffect>("ParticleEffect");
    ComponentRegistry::Register<vfx::VFXNumberHover>("VFXNumberHover");
    ComponentRegistry::Register<vfx::HUDPaymentHoverVFXHandler>("HUDPaymentHoverVFXHandler");
    ComponentRegistry::Register<vfx::FloatingVFXHandler>("FloatingVFXHandler");
}

}  // namespace Management::UI
