/*
 * Reads a screen's type from the scene data and shows or hides the screen by activating its whole
 * object.
 */
#include "ui/UiCoreHolder.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"

namespace Management::UI {

void UiCoreHolder::ToggleUI(bool active) { gameObject()->SetActive(active); }

void UiCoreHolder::LoadFields(const nlohmann::json& f) {
    std::string t = Engine::SceneFields::String(f, "uiType", "NONE");
    // An unknown name is logged and the earlier type stays, NONE by default.
    if (auto parsed = Engine::EnumParse<UiType>(t))
        uiType = *parsed;
    else
        Engine::Log::Error("Unknown screen type '" + t + "'");
}

}  // namespace Management::UI
