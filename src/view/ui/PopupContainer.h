#pragma once
#include <map>
#include <string>

#include "platform/GameObject.h"
#include "types/PopupType.h"

namespace Management::UI {

// Which prefab each popup type is made from.
class PopupContainer {
  public:
    std::map<PopupType, std::string> popupList;

    // A new instance at the root of the active scene (or under `parent`), or none when the
    // type has no template.
    Engine::GameObject* GetPopupInstance(PopupType _popupType, Engine::GameObject* parent) const;
    template <class T>
    T* GetPopupInstance(PopupType type, Engine::GameObject* parent) const {
        Engine::GameObject* go = GetPopupInstance(type, parent);
        return go ? go->GetComponent<T>() : nullptr;
    }
    void LoadFields(const nlohmann::json& fields);
};

}  // namespace Management::UI
