/*
 * Adds the engine's own component types to the component registry, each under a fixed string name,
 * the first time it is called.
 */
#include "platform/EngineComponents.h"

#include "platform/AudioSource.h"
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
#include "platform/Visual.h"

namespace Engine {

void RegisterEngineComponents() {
    static bool registered = false;
    if (registered) return;
    // Set before the registrations, so even a call made during them would return at once.
    registered = true;
    // The string is independent of the C++ name: renaming a class leaves it unchanged, while
    // editing it changes the name scene data has to use.
    ComponentRegistry::Register<Visual>("Visual");
    ComponentRegistry::Register<UIRect>("UIRect");
    ComponentRegistry::Register<UICanvas>("UICanvas");
    ComponentRegistry::Register<UIImage>("UIImage");
    ComponentRegistry::Register<UIText>("UIText");
    ComponentRegistry::Register<UIButton>("UIButton");
    ComponentRegistry::Register<UISlider>("UISlider");
    ComponentRegistry::Register<UIToggle>("UIToggle");
    ComponentRegistry::Register<UIInputField>("UIInputField");
    ComponentRegistry::Register<UIScrollArea>("UIScrollArea");
    ComponentRegistry::Register<UIAnimator>("UIAnimator");
    ComponentRegistry::Register<AudioSource>("AudioSource");
}

}  // namespace Engine
