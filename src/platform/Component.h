#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class World;

// Base of everything attached to a scene object. Hooks, in the order the engine calls them:
// Awake (once, when first active), OnEnable, Start (before the first Update), Update,
// LateUpdate, OnDisable (deactivation, destroy, scene teardown), OnDestroy.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool isActiveAndEnabled() const;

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
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool hooked_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
    int updateSlot_ = -1;
    int lateSlot_ = -1;
};

}  // namespace Engine
