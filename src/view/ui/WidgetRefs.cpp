/*
 * Load fills the path table that Object and Lacks read, so it runs before either; each lookup
 * builds a resolver for the given screen and keeps nothing from it.
 */
#include "view/ui/WidgetRefs.h"

#include <nlohmann/json.hpp>

#include "platform/SceneRefs.h"

namespace Management::UI {

void WidgetRefs::Load(const nlohmann::json& fields) {
    auto it = fields.find("refs");
    if (it == fields.end() || !it->is_object()) return;
    for (auto& [field, path] : it->items()) {
        if (!path.is_string()) continue;
        // Below the screen object: "Info/Level" is "./Info/Level" to the resolver.
        const std::string p = path.get<std::string>();
        // An empty path is stored, not dropped, so Object can report a field left unset apart from
        // one not listed.
        paths[field] = p.empty() || p == "." ? p : "./" + p;
    }
}

Engine::GameObject* WidgetRefs::Object(const Engine::Component& screen,
                                       const std::string& field) const {
    auto it = paths.find(field);
    if (it == paths.end()) return nullptr;
    const Engine::SceneRefs refs(screen);
    if (it->second.empty()) {
        refs.NotSet(field);
        return nullptr;
    }
    return refs.Object(field, it->second);
}

void WidgetRefs::Lacks(const Engine::Component& screen, const std::string& field,
                       const std::type_info& type) const {
    // at() throws for an unknown field; Get comes here only after Object has found the entry.
    Engine::SceneRefs(screen).Lacks(field, paths.at(field), type);
}

}  // namespace Management::UI
