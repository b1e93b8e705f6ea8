/*
 * Turns a screen's field names into scene objects through the path table that Load fills,
 * reporting paths that lead nowhere.
 */
#include "view/ui/WidgetRefs.h"

#include <nlohmann/json.hpp>

#include "platform/SceneProblems.h"

namespace Management::UI {

void WidgetRefs::Load(const nlohmann::json& fields) {
    auto it = fields.find("refs");
    if (it == fields.end() || !it->is_object()) return;
    // Entries that are not strings are dropped, so Has answers false for them.
    for (auto& [field, path] : it->items())
        if (path.is_string()) paths[field] = path.get<std::string>();
}

Engine::GameObject* WidgetRefs::Object(Engine::GameObject* root, const std::string& field) const {
    auto it = paths.find(field);
    // A field without a path is optional and gives null silently; only a path that finds nothing
    // is reported.
    if (it == paths.end() || !root) return nullptr;
    if (it->second == ".") return root;
    Engine::GameObject* go = root->Find(it->second);
    if (!go) Missing(root, field, "is not in the scene");
    return go;
}

void WidgetRefs::Missing(Engine::GameObject* root, const std::string& field,
                         const char* why) const {
    // Uses find because operator[] would insert and cannot be called on a const map.
    auto it = paths.find(field);
    Engine::SceneProblems::Report("Screen '" + (root ? root->Path() : std::string("?")) + "': widget " +
                       field + " (" + (it != paths.end() ? it->second : std::string()) + ") " +
                       why);
}

}  // namespace Management::UI
