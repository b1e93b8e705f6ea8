#pragma once
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace Engine {

// Components name other objects in scene data by path, resolved here and nowhere else:
//   "A/B"    from the roots of the component's scene
//   "."      the component's own object, "./A/B" below it
//   "../A"   from its parent ("../../A" from the grandparent, and so on)
// An empty path is no reference. A path that leads nowhere, or to an object without the
// expected component, is a scene fault: one line naming the component, its field and the path
// (see SceneProblems), and the reference stays null.
class SceneRefs {
public:
    explicit SceneRefs(const Component& self) : self_(self) {}

    // The plain look-up from `from`, without any error line; null when the path leads nowhere.
    static GameObject* Find(const GameObject& from, std::string_view path);

    GameObject* Object(std::string_view field, const std::string& path) const;
    Transform* TransformOf(std::string_view field, const std::string& path) const;
    template <class T>
    T* Get(std::string_view field, const std::string& path) const {
        GameObject* go = Object(field, path);
        if (!go) return nullptr;
        T* c = go->GetComponent<T>();
        if (!c) Lacks(field, path, typeid(T));
        return c;
    }

    // Lists: unresolved entries are reported and left out.
    std::vector<GameObject*> Objects(std::string_view field,
                                     const std::vector<std::string>& paths) const;
    std::vector<Transform*> Transforms(std::string_view field,
                                       const std::vector<std::string>& paths) const;
    template <class T>
    std::vector<T*> GetAll(std::string_view field, const std::vector<std::string>& paths) const {
        std::vector<T*> out;
        out.reserve(paths.size());
        for (const auto& p : paths)
            if (T* c = Get<T>(field, p)) out.push_back(c);
        return out;
    }

    // A reference the component cannot do without that the scene data does not name.
    void NotSet(std::string_view field) const;
    // A reference that reached an object without the component it needs.
    void Lacks(std::string_view field, const std::string& path, const std::type_info& type) const;

private:
    void Fault(std::string_view field, const std::string& path, const std::string& why) const;
    std::string Owner() const;
    const Component& self_;
};

}  // namespace Engine
