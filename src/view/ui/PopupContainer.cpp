/*
 * Maps popup types to prefab names loaded from JSON and instantiates the matching prefab on
 * request, logging an error and returning null for a type with no entry.
 */
#include "view/ui/PopupContainer.h"

#include <nlohmann/json.hpp>

#include "platform/SceneLoader.h"

#include "platform/Log.h"

namespace Management::UI {

Engine::GameObject* PopupContainer::GetPopupInstance(PopupType type,
                                                     Engine::GameObject* parent) const {
    auto it = popupList.find(type);
    if (it == popupList.end()) {
        Engine::Log::Error("Popup template not set for " + Engine::EnumName(type));
        return nullptr;
    }
    return Engine::SceneLoader::InstantiatePrefab(it->second, parent);
}

void PopupContainer::LoadFields(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    for (auto& [key, value] : fields.items()) {
        auto type = Engine::EnumParse<PopupType>(key);
        if (!type || !value.is_string()) {
            Engine::Log::Error("Popup table entry '" + key + "' is not a popup type");
            continue;
        }
        // Loading merges: a type named here replaces its earlier prefab, while types not named
        // keep theirs.
        popupList[*type] = value.get<std::string>();
    }
}

}  // namespace Management::UI
