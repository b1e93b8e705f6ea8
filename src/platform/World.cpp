/*
 * Runs the frame loop and the life of scenes, objects and components. Scenes own their objects,
 * while the update, start and destroy lists hold raw pointers, so an object must leave those lists
 * before it is freed. Enabling a component puts it in the lists and disabling it blanks its slots,
 * which Compact closes up later. Step calls the hooks in a fixed order, and objects passed to
 * Destroy stay alive until its destroy stage.
 */
#include "platform/World.h"

#include <algorithm>

#include "platform/MainThread.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/WallClock.h"

namespace Engine {

World& World::Get() {
    static World world;
    return world;
}

Scene* World::CreateScene(const std::string& name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(name, buildIndex));
    Scene* s = scenes_.back().get();
    s->orderStamp_ = NextOrderStamp();
    s->loaded_ = true;
    // Only the first scene becomes active by itself; later ones leave the active scene alone.
    if (!active_) active_ = s;
    return s;
}

Scene* World::DontDestroyScene() {
    if (!dontDestroy_) {
        scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
        dontDestroy_ = scenes_.back().get();
        dontDestroy_->orderStamp_ = NextOrderStamp();
        dontDestroy_->loaded_ = true;
    }
    return dontDestroy_;
}

// Given a child, this moves the whole tree from its root, so a parent and its children stay under
// the same owner.
void World::MarkDontDestroyOnLoad(GameObject* go) {
    while (go->parent_) go = go->parent_;
    Scene* target = DontDestroyScene();
    Scene* from = go->scene_;
    if (from == target || !from) return;
    // Move the tree's ownership to the surviving scene.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        tree.push_back(o);
        for (auto* c : o->children_) stack.push_back(c);
    }
    for (GameObject* o : tree) {
        auto it = std::find_if(from->owned_.begin(), from->owned_.end(),
                               [o](auto& p) { return p.get() == o; });
        if (it == from->owned_.end()) continue;
        // Moving the unique_ptr changes the owner but not the object's address, so pointers to it
        // held elsewhere stay valid. The emptied entry is then erased from the old scene.
        target->owned_.push_back(std::move(*it));
        from->owned_.erase(it);
        o->scene_ = target;
        o->orderStamp_ = NextOrderStamp();
    }
    from->roots_.erase(std::remove(from->roots_.begin(), from->roots_.end(), go),
                       from->roots_.end());
    target->roots_.push_back(go);
}

Scene* World::ActiveScene() const { return active_; }

int World::AddHookListener(HookListener listener) {
    // Ids start at 1 and are not reused after a removal.
    hookListeners_.push_back({++nextHookListener_, std::move(listener)});
    return nextHookListener_;
}

void World::RemoveHookListener(int id) {
    hookListeners_.erase(std::remove_if(hookListeners_.begin(), hookListeners_.end(),
                                        [id](const auto& l) { return l.first == id; }),
                         hookListeners_.end());
}

std::vector<Scene*> World::Scenes() const {
    std::vector<Scene*> out;
    out.reserve(scenes_.size());
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

GameObject* World::CreateObject(const std::string& name, GameObject* parent, Scene* scene) {
    // The scene is the one given, else the parent's, else the active one; with none of these, a
    // new scene is made, which also becomes active.
    if (!scene) scene = parent ? parent->scene_ : active_;
    if (!scene) scene = CreateScene("Untitled", -1);
    scene->owned_.push_back(std::make_unique<GameObject>(name, scene));
    GameObject* go = scene->owned_.back().get();
    go->orderStamp_ = NextOrderStamp();
    go->LinkParent(parent);
    if (parent)
        parent->children_.push_back(go);
    else
        scene->roots_.push_back(go);
    return go;
}

void World::Destroy(GameObject* go, double delaySeconds) {
    if (!go || go->destroyed_) return;
    // The due time is fixed now. With no delay it is already due when this frame's destroy stage
    // comes. A second call for the same object adds another entry, and freeing the object removes
    // both.
    destroys_.push_back({go, Time::TimeMicros() + Time::SecondsToMicros(delaySeconds)});
}

void World::DestroyImmediate(GameObject* go) {
    if (!go || go->destroyed_) return;
    // Disabling the whole tree first means its OnDisable hooks run before the first OnDestroy.
    if (go->activeInHierarchy()) Deactivate(go);
    if (go->parent_) {
        auto& sib = go->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), go), sib.end());
    } else if (go->scene_) {
        auto& roots = go->scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    }
    go->LinkParent(nullptr);
    FreeObject(go);
}

void World::EnableComponent(Component* c) {
    if (!c->enabled_ || c->destroyed_ || c->hooked_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have disabled the component, deactivated its object or already led to it being
        // hooked, so the conditions are checked again before going on.
        if (!c->gameObject_->activeInHierarchy() || !c->enabled_ || c->hooked_) return;
    }
    c->hooked_ = true;
    if (c->wantsUpdate_) {
        // The slot remembers the position in the list, so disabling needs no search.
        c->updateSlot_ = static_cast<int>(updaters_.size());
        updaters_.push_back(c);
    }
    if (c->wantsLateUpdate_) {
        c->lateSlot_ = static_cast<int>(lateUpdaters_.size());
        lateUpdaters_.push_back(c);
    }
    // A component disabled and enabled again before its Start can be queued twice; RunStarts skips
    // the second entry because started_ is set by then.
    if (!c->started_) pendingStart_.push_back(c);
    TellHook(c, true);
    c->OnEnable();
}

void World::DisableComponent(Component* c) {
    if (!c->hooked_) return;
    c->hooked_ = false;
    TellHook(c, false);
    if (c->updateSlot_ >= 0) {
        // The slot is blanked, not erased, because Step may be walking this list by index and
        // erasing would shift the components after it.
        updaters_[c->updateSlot_] = nullptr;
        c->updateSlot_ = -1;
        dirty_ = true;
    }
    if (c->lateSlot_ >= 0) {
        lateUpdaters_[c->lateSlot_] = nullptr;
        c->lateSlot_ = -1;
        dirty_ = true;
    }
    routines_.StopAllOf(c);
    c->OnDisable();
}

void World::Activate(GameObject* go) {
    // The size is read on each pass, so components added by a hook are enabled too. Activation
    // stops as soon as a hook turns the object off.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        if (!go->activeInHierarchy()) return;
        EnableComponent(go->components_[i].get());
    }
    // Hooks may add or remove children, so the loop walks a copy.
    auto children = go->children_;
    for (GameObject* ch : children) {
        if (!go->activeInHierarchy()) return;
        if (ch->activeSelf_ && !ch->destroyed_) Activate(ch);
    }
}

void World::Deactivate(GameObject* go) {
    for (size_t i = 0; i < go->components_.size(); ++i) DisableComponent(go->components_[i].get());
    auto children = go->children_;
    for (GameObject* ch : children)
        if (ch->activeSelf_) Deactivate(ch);
}

void World::FreeObject(GameObject* go) {
    // Children are freed before their parent, so their OnDestroy hooks run while the parent still
    // exists.
    for (GameObject* ch : std::vector<GameObject*>(go->children_)) {
        ch->LinkParent(nullptr);
        FreeObject(ch);
    }
    go->children_.clear();
    OnObjectDestroyed.Raise(go);
    for (auto& c : go->components_) {
        routines_.StopAllOf(c.get());
        if (c->hooked_) DisableComponent(c.get());
        // A component that never awoke, such as one on an object that was never active, gets no
        // OnDestroy.
        if (c->awoken_ && !c->destroyed_) c->OnDestroy();
        c->destroyed_ = true;
        Component* raw = c.get();
        pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), raw),
                            pendingStart_.end());
    }
    go->destroyed_ = true;
    destroys_.erase(std::remove_if(destroys_.begin(), destroys_.end(),
                                   [go](const PendingDestroy& d) { return d.go == go; }),
                    destroys_.end());
    Scene* s = go->scene_;
    if (!s) return;
    s->roots_.erase(std::remove(s->roots_.begin(), s->roots_.end(), go), s->roots_.end());
    auto it = std::find_if(s->owned_.begin(), s->owned_.end(),
                           [go](auto& p) { return p.get() == go; });
    // Erasing the owning pointer frees the object, so this must stay the last step that touches
    // it.
    if (it != s->owned_.end()) s->owned_.erase(it);
}

void World::UnloadScene(Scene* scene) {
    if (!scene) return;
    for (GameObject* r : std::vector<GameObject*>(scene->roots_))
        if (r->activeInHierarchy()) Deactivate(r);
    // Objects are only marked here and are freed together with the scene below, so a destroy hook
    // can still reach others in the same scene.
    for (auto& o : scene->owned_) {
        OnObjectDestroyed.Raise(o.get());
        for (auto& c : o->components_) {
            routines_.StopAllOf(c.get());
            if (c->awoken_ && !c->destroyed_) c->OnDestroy();
            c->destroyed_ = true;
        }
        o->destroyed_ = true;
    }
    // The test reads each component's object, so it has to run before the scene is freed.
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [scene](Component* c) {
                                           return c->gameObject_->scene_ == scene;
                                       }),
                        pendingStart_.end());
    destroys_.erase(std::remove_if(destroys_.begin(), destroys_.end(),
                                   [scene](const PendingDestroy& d) {
                                       return d.go->scene_ == scene;
                                   }),
                    destroys_.end());
    Compact();
    if (dontDestroy_ == scene) dontDestroy_ = nullptr;
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [scene](auto& p) { return p.get() == scene; });
    if (it != scenes_.end()) scenes_.erase(it);
    if (active_ == scene) {
        active_ = nullptr;
        // The first remaining scene takes over, but never the one for surviving objects; if no
        // other is left, there is no active scene.
        for (auto& s : scenes_)
            if (s.get() != dontDestroy_) {
                active_ = s.get();
                break;
            }
    }
}

void World::RunStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Component*> batch;
    // Components queued by a Start hook go into the emptied list and wait for the next call.
    batch.swap(pendingStart_);
    for (size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i];
        if (c->destroyed_ || c->started_) continue;
        if (!c->hooked_) continue;  // re-queued when it is enabled again
        c->started_ = true;
        c->Start();
    }
}

void World::RunDestroys() {
    if (destroys_.empty()) return;
    const int64_t now = Time::TimeMicros();
    for (size_t i = 0; i < destroys_.size();) {
        if (destroys_[i].atMicros > now) {
            ++i;
            continue;
        }
        GameObject* go = destroys_[i].go;
        DestroyImmediate(go);  // also drops this entry and those of its descendants
        // Freeing one object can remove several entries, so the scan starts again. With a parent,
        // its child and another object all due, freeing the parent leaves only the last, now at
        // index 0.
        i = 0;
        if (destroys_.empty()) break;
    }
}

// Closes gaps and renumbers slots: A, null, B becomes A, B, and B's slot goes from 2 to 1. Entries
// move, so Step calls it after both update loops have ended.
void World::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    auto squeeze = [](std::vector<Component*>& v, bool late) {
        size_t w = 0;
        for (Component* c : v) {
            if (!c) continue;
            (late ? c->lateSlot_ : c->updateSlot_) = static_cast<int>(w);
            v[w++] = c;
        }
        v.resize(w);
    };
    squeeze(updaters_, false);
    squeeze(lateUpdaters_, true);
}

void World::Step(int64_t frameMicros) {
    inFrame_ = true;
    Time::BeginFrame(frameMicros);
    WallClock::OnFrame(frameMicros);
    MainThread::Drain();
    SceneManager::Process();
    RunStarts();
    // The count is fixed at the start, so components enabled by an Update are appended beyond it
    // and wait for the next frame. Indexing also survives the list growing. Blank slots belong to
    // components disabled since the last Compact.
    for (size_t i = 0, n = updaters_.size(); i < n; ++i) {
        Component* c = updaters_[i];
        if (c && c->started_) c->Update();
    }
    routines_.StepWaits();
    if (tweenStep_) tweenStep_(frameMicros);
    for (size_t i = 0, n = lateUpdaters_.size(); i < n; ++i) {
        Component* c = lateUpdaters_[i];
        if (c && c->started_) c->LateUpdate();
    }
    RunDestroys();
    routines_.StepEndOfFrame();
    Compact();
    inFrame_ = false;
}

// Scenes go first, newest to oldest, because their teardown hooks still use the lists and the
// scheduler cleared afterwards. Hook listeners, the tween step and the order stamps are kept.
void World::Reset() {
    while (!scenes_.empty()) UnloadScene(scenes_.back().get());
    routines_.Clear();
    pendingStart_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    destroys_.clear();
    active_ = nullptr;
    dontDestroy_ = nullptr;
    hold_ = 0;
    MainThread::Clear();
    SceneManager::CancelAll();
    Time::Reset();
}

}  // namespace Engine
