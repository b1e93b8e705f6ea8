#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Event.h"
#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"

namespace Engine {

// The engine's world: open scenes, the frame loop and its fixed order:
// 1 main-thread queue, 2 start hooks, 3 updates, 4 routine waits, 5 tweens, 6 late updates,
// 7 deferred destroys, 8 end-of-frame routines.
class World {
public:
    static World& Get();

    void Step(int64_t frameMicros);

    Scene* CreateScene(const std::string& name, int buildIndex);
    // Tears a scene down: inactive hooks, then destroy hooks, then frees its objects.
    void UnloadScene(Scene* scene);
    Scene* ActiveScene() const;
    void SetActiveScene(Scene* s) { active_ = s; }
    std::vector<Scene*> Scenes() const;
    Scene* DontDestroyScene();  // objects marked to survive scene loads live here (created on use)
    Scene* ExistingDontDestroyScene() const { return dontDestroy_; }
    void MarkDontDestroyOnLoad(GameObject* go);

    // A new active object with no components, at the root of `scene` (the active scene by
    // default) or under `parent`.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr,
                             Scene* scene = nullptr);
    // Destroyed at frame step 7, or after `delaySeconds` of game time.
    void Destroy(GameObject* go, double delaySeconds = 0);
    void DestroyImmediate(GameObject* go);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& s : scenes_) {
            for (auto& o : s->objects()) {
                if (o->destroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
                if (auto* t = o->GetComponent<T>()) return t;
            }
        }
        return nullptr;
    }

    RoutineScheduler& Routines() { return routines_; }

    // Frame step 5: tween systems register here.
    using TweenStep = std::function<void(int64_t frameMicros)>;
    void SetTweenStep(TweenStep step) { tweenStep_ = std::move(step); }

    // Raised just before an object is freed (tweens drop their targets silently).
    Event<GameObject*> OnObjectDestroyed;

    // Listeners (the window's drawing lists) told when a component's hooks start (true: it is
    // active and enabled now) and stop (false), so they can follow what is on stage without
    // walking every object each frame. Called with no snapshot and no allocation: a listener
    // must neither change the world nor add or remove listeners.
    using HookListener = std::function<void(Component*, bool)>;
    int AddHookListener(HookListener listener);
    void RemoveHookListener(int id);

    // Increasing numbers handed out as scenes, objects and components take their places, so that
    // (scene, object, component) stamps sort in the order a walk of the open scenes meets them.
    static uint64_t NextOrderStamp() { return ++orderStamp_; }

    // Tears down every scene (the way the game quits) and resets engine time.
    void Reset();
    bool InFrame() const { return inFrame_; }

    // Activation plumbing used by GameObject and Component.
    void Activate(GameObject* go);
    void Deactivate(GameObject* go);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    // Builds a tree with activation held back: objects created while a hold is on get no
    // hooks until ReleaseActivationHold runs them for the roots given.
    void HoldActivation() { ++hold_; }
    void ReleaseActivationHold() { --hold_; }
    bool ActivationHeld() const { return hold_ > 0; }

private:
    World() = default;
    void RunStarts();
    void RunDestroys();
    void FreeObject(GameObject* go);
    void Compact();

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* dontDestroy_ = nullptr;
    RoutineScheduler routines_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    struct PendingDestroy {
        GameObject* go;
        int64_t atMicros;
    };
    std::vector<PendingDestroy> destroys_;
    TweenStep tweenStep_;
    void TellHook(Component* c, bool on) {
        for (auto& [id, listener] : hookListeners_) listener(c, on);
    }
    std::vector<std::pair<int, HookListener>> hookListeners_;
    int nextHookListener_ = 0;
    static inline uint64_t orderStamp_ = 0;
    bool inFrame_ = false;
    bool dirty_ = false;
    int hold_ = 0;
};

}  // namespace Engine
