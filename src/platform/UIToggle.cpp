/*
 * Holds an on/off state and shows or hides a mark object to match. Click flips it through SetIsOn,
 * which updates the mark before reporting the change.
 */
#include "platform/UIToggle.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"

namespace Engine {

void UIToggle::SetIsOn(bool on) {
    bool changed = on != isOn;
    isOn = on;
    // Done even without a change, so the mark is brought back in line with the state.
    if (graphic) graphic->SetActive(isOn);
    if (changed) OnValueChanged.Raise(isOn);
}

void UIToggle::Click() {
    if (interactable && isActiveAndEnabled()) SetIsOn(!isOn);
}

void UIToggle::LoadFields(const nlohmann::json& f) {
    isOn = SceneFields::Bool(f, "isOn", isOn);
    interactable = SceneFields::Bool(f, "interactable", interactable);
    graphicPath = SceneFields::String(f, "graphic", graphicPath);
}

void UIToggle::ResolveReferences() {
    if (graphicPath.empty()) return;
    graphic = gameObject()->Find(graphicPath);
    if (!graphic) {
        Log::Error("UIToggle '" + gameObject()->Path() + "': no mark '" + graphicPath + "'");
        return;
    }
    // Shows the loaded state directly, so loading raises no event.
    graphic->SetActive(isOn);
}

}  // namespace Engine
