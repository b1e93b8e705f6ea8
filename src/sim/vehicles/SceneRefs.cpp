/*
 * Turns path strings from scene data into objects and transforms, searching from the component's
 * own object or from its scene depending on how the path begins. An empty path means no reference
 * and is not logged as missing.
 */
#include "sim/vehicles/SceneRefs.h"

#include "platform/Scene.h"

namespace Management::Car {

Engine::GameObject* FindSceneObject(const Engine::Component& self, const std::string& path) {
    if (path.empty()) return nullptr;
    Engine::GameObject* own = self.gameObject();
    Engine::GameObject* go = nullptr;
    if (path == ".")
        go = own;
    else if (path.rfind("./", 0) == 0)
        go = own->Find(path.substr(2));
    else if (own->scene())
        go = own->scene()->Find(path);
    if (!go)
        Engine::Log::Error("Game Error!! Scene object '" + path + "' referenced by '" +
                           own->Path() + "' is missing");
    return go;
}

std::vector<Engine::Transform*> FindSceneTransforms(const Engine::Component& self,
                                                    const std::vector<std::string>& paths) {
    std::vector<Engine::Transform*> out;
    out.reserve(paths.size());
    // Unresolved paths are skipped, so the result can be shorter than the input and its indexes
    // need not match.
    for (const auto& p : paths)
        if (Engine::Transform* t = FindSceneTransform(self, p)) out.push_back(t);
    return out;
}

}  // namespace Management::Car
