/*
 * Turns the object paths written in scene data into live pointers, with the prefix of the path
 * choosing where the search begins. The transform and list forms go through FindRefObject, so a
 * path that leads nowhere is logged there and comes back as null, or is left out of a list. An
 * empty path means "no reference" and stays silent.
 */
#include "sim/hospital/HospitalSceneRefs.h"

#include "platform/Scene.h"

namespace Management::Hospital {

Engine::GameObject* FindRefObject(const Engine::Component& self, const std::string& path) {
    if (path.empty()) return nullptr;
    Engine::GameObject* own = self.gameObject();
    Engine::GameObject* found = nullptr;
    if (path == ".") {
        found = own;
    } else if (path.rfind("./", 0) == 0) {
        found = own->Find(path.substr(2));
    } else if (path.rfind("../", 0) == 0) {
        // An object without a parent cannot resolve "../A"; the result stays null and is logged
        // below like any other miss.
        Engine::GameObject* parent = own->parent();
        found = parent ? parent->Find(path.substr(3)) : nullptr;
    } else if (own->scene()) {
        found = own->scene()->Find(path);
    }
    if (!found)
        Engine::Log::Error("Game Error!! '" + own->Path() + "' refers to '" + path +
                           "', which is not in the scene");
    return found;
}

Engine::Transform* FindRefTransform(const Engine::Component& self, const std::string& path) {
    Engine::GameObject* go = path.empty() ? nullptr : FindRefObject(self, path);
    return go ? &go->transform() : nullptr;
}

std::vector<Engine::Transform*> FindRefTransforms(const Engine::Component& self,
                                                  const std::vector<std::string>& paths) {
    std::vector<Engine::Transform*> out;
    // Paths that do not resolve are skipped, so the result can be shorter than `paths` and its
    // indices need not match.
    for (const auto& p : paths)
        if (Engine::Transform* t = FindRefTransform(self, p)) out.push_back(t);
    return out;
}

std::vector<Engine::GameObject*> FindRefObjects(const Engine::Component& self,
                                                const std::vector<std::string>& paths) {
    std::vector<Engine::GameObject*> out;
    for (const auto& p : paths)
        if (Engine::GameObject* go = FindRefObject(self, p)) out.push_back(go);
    return out;
}

}  // namespace Management::Hospital
