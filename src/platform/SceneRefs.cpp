/*
 * Turns the object paths held in scene data into pointers and reports those that fail. The path
 * walk itself is silent; the member look-ups run it from the component's own object and add the
 * error line, and the list forms repeat the single look-up per entry. Every error line goes
 * through SceneProblems::Report and starts with the owner's type name and path.
 */
#include "platform/SceneRefs.h"

#include <typeindex>

#include "platform/ComponentRegistry.h"
#include "platform/Scene.h"
#include "platform/SceneProblems.h"
#include "platform/Transform.h"

namespace Engine {

GameObject* SceneRefs::Find(const GameObject& from, std::string_view path) {
    if (path.empty()) return nullptr;
    // An object that is in no scene resolves no root path.
    if (path[0] != '.') return from.scene() ? from.scene()->Find(path) : nullptr;
    // Relative: walk "." and ".." steps, then look the rest up below where they lead.
    const GameObject* at = &from;
    // For "../A/B" the first step moves to the parent and leaves "A/B", which ends the loop.
    while (!path.empty() && path[0] == '.') {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        if (step == "..") {
            at = at->parent();
            if (!at) return nullptr;
        } else if (step != ".") {
            // The path is still uncut here, so the whole name, dot included, goes to the look-up
            // below.
            break;  // a name that starts with a dot
        }
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // Only steps were given, as in "..", so the object reached is itself the answer.
    if (path.empty()) return const_cast<GameObject*>(at);
    return at->Find(path);
}

GameObject* SceneRefs::Object(std::string_view field, const std::string& path) const {
    if (path.empty()) return nullptr;
    GameObject* go = Find(*self_.gameObject(), path);
    if (!go) Fault(field, path, "is not in the scene");
    return go;
}

Transform* SceneRefs::TransformOf(std::string_view field, const std::string& path) const {
    GameObject* go = Object(field, path);
    return go ? &go->transform() : nullptr;
}

std::vector<GameObject*> SceneRefs::Objects(std::string_view field,
                                            const std::vector<std::string>& paths) const {
    std::vector<GameObject*> out;
    out.reserve(paths.size());
    // Failed entries close up, so an index into the result need not match the same index in paths.
    for (const auto& p : paths)
        if (GameObject* go = Object(field, p)) out.push_back(go);
    return out;
}

std::vector<Transform*> SceneRefs::Transforms(std::string_view field,
                                              const std::vector<std::string>& paths) const {
    std::vector<Transform*> out;
    out.reserve(paths.size());
    for (const auto& p : paths)
        if (Transform* t = TransformOf(field, p)) out.push_back(t);
    return out;
}

std::string SceneRefs::Owner() const {
    return ComponentRegistry::NameOf(self_) + " '" + self_.gameObject()->Path() + "'";
}

void SceneRefs::NotSet(std::string_view field) const {
    SceneProblems::Report("Game Error!! " + Owner() + ": " + std::string(field) + " is not set");
}

void SceneRefs::Lacks(std::string_view field, const std::string& path,
                      const std::type_info& type) const {
    Fault(field, path, "has no " + ComponentRegistry::NameOf(std::type_index(type)));
}

void SceneRefs::Fault(std::string_view field, const std::string& path,
                      const std::string& why) const {
    SceneProblems::Report("Game Error!! " + Owner() + ": " + std::string(field) + " '" + path +
                          "' " + why);
}

}  // namespace Engine
