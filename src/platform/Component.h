#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ObjectArena.h"
#include "platform/Routine.h"

namespace Engine {

class Component;
class GameObject;
class Transform;
class World;

// One key per C++ type: the address of a variable of its own.
template <class T>
struct TypeKey {
    static constexpr char key = 0;
};
template <class T>
constexpr const void* TypeIdOf() {
    return &TypeKey<std::remove_cv_t<T>>::key;
}

// What one concrete component class is, as component lookups ask it: "is it a T, and where is
// the T in it?". Each answer is worked out once per class (by a dynamic_cast) and remembered, so
// a lookup compares pointers instead of walking the type information every time.
class ComponentClass {
public:
    static const ComponentClass& Of(const Component& c);

    template <class T>
    T* Cast(Component* c) const {
        const void* key = TypeIdOf<T>();
        for (const Answer& a : answers_)
            if (a.key == key) return a.offset == kNotA ? nullptr : At<T>(c, a.offset);
        T* t = dynamic_cast<T*>(c);
        answers_.push_back({key, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA});
        return t;
    }

private:
    static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
    struct Answer {
        const void* key;
        std::ptrdiff_t offset;  // from the Component part to the T part
    };
    template <class T>
    static T* At(Component* c, std::ptrdiff_t offset) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(c);
        else
            return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
    mutable std::vector<Answer> answers_;
};

// Base of everything attached to a scene object. Hooks, in the order the engine calls them:
// Awake (once, when first active), OnEnable, Start (before the first Update), Update,
// LateUpdate, OnDisable (deactivation, destroy, scene teardown), OnDestroy.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    WARDLY_ARENA_ALLOCATED()

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool isActiveAndEnabled() const;
    // Its enable hooks ran and its disable hooks have not: what World's hook listeners follow.
    bool Hooked() const { return hooked_; }
    // Where the component stands among its object's components (World::NextOrderStamp).
    uint64_t OrderStamp() const { return orderStamp_; }

    // Designer fields from scene data; unknown keys are ignored.
    virtual void LoadFields(const nlohmann::json& fields);
    // Called once the whole scene (or instantiated tree) exists, before Awake: resolve references
    // to other objects by path here.
    virtual void ResolveReferences() {}

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);  // clears the handle
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    template <class T>
    T* GetComponent() const;
    // This component as a T (a class it derives from, or the class itself), or nullptr.
    template <class T>
    T* As() {
        if (!class_) class_ = &ComponentClass::Of(*this);
        return class_->Cast<T>(this);
    }
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Set in the constructor of components that need the per-frame hooks.
    bool wantsUpdate_ = false;
    bool wantsLateUpdate_ = false;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    const ComponentClass* class_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool hooked_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
    int updateSlot_ = -1;
    int lateSlot_ = -1;
    uint64_t orderStamp_ = 0;
};

}  // namespace Engine
