#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectArena.h"
#include "platform/Transform.h"

namespace Engine {

class Scene;
namespace detail {
struct TweenData;
class TweenRegistry;
}  // namespace detail

// A scene object: a transform, an active flag, components and children. The scene owns its
// objects; pointers to them stay valid until the object is destroyed or its scene unloaded.
class alignas(64) GameObject {
    // The transform and the parent pointer it follows come first, so that a frame moving an
    // object touches the object's first two cache lines and no more.
    Transform transform_;
    GameObject* parent_ = nullptr;
    // The oldest and newest of the tweens running on this object, ends of a list kept by the
    // tween registry beside the transform they move.
    detail::TweenData* firstTween_ = nullptr;
    detail::TweenData* lastTween_ = nullptr;
    friend class detail::TweenRegistry;

public:
    GameObject(std::string name, Scene* scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    WARDLY_ARENA_ALLOCATED()

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    int layer = 0;
    std::string tag;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    void SetAsLastSibling();
    int SiblingIndex() const;
    // Child by "A/B/C" path of names, inactive ones included; nullptr when absent.
    GameObject* Find(std::string_view path) const;
    std::string Path() const;

    Scene* scene() const { return scene_; }
    bool destroyed() const { return destroyed_; }
    // Where the object stands in its scene's list of objects (World::NextOrderStamp).
    uint64_t OrderStamp() const { return orderStamp_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> c) {
        Component* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    void DestroyComponent(Component* c);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = c->template As<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = c->template As<T>()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = c->template As<T>()) out.push_back(t);
        for (auto* ch : children_) ch->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);
    // The one place the parent pointer changes: the transform keeps its parent's transform too.
    void LinkParent(GameObject* p) {
        parent_ = p;
        transform_.parent_ = p ? &p->transform_ : nullptr;
    }

    bool activeSelf_ = true;
    bool destroyed_ = false;
    std::string name_;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    uint64_t orderStamp_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace Engine
