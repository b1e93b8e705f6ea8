/*
 * Looks objects up in a loaded scene, by path from its roots or by name over every owned object,
 * in stored order.
 */
#include "platform/Scene.h"

namespace Engine {

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (GameObject* r : roots_) {
        if (r->name() != head || r->destroyed()) continue;
        if (slash == std::string_view::npos) return r;
        // A miss here moves on to the next root of the same name.
        if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

GameObject* Scene::FindByName(std::string_view name) const {
    for (auto& o : owned_)
        if (o->name() == name && !o->destroyed()) return o.get();
    return nullptr;
}

}  // namespace Engine
