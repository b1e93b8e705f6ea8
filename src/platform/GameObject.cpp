/*
 * Keeps the object tree in order and turns changes to it into hook calls. An object is listed
 * among its parent's children or, without a parent, among its scene's roots, and the sibling
 * methods work on whichever list applies. SetActive and SetParent compare activeInHierarchy before
 * and after the change and call World only when the answer differs and activation is not held.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cstddef>

#include "platform/Scene.h"
#include "platform/World.h"

namespace Engine {

GameObject::GameObject(std::string name, Scene* scene)
    : transform_(this), name_(std::move(name)), scene_(scene) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // plain leading fields
    static_assert(offsetof(GameObject, lastTween_) + sizeof(void*) <= 128,
                  "an object's transform, parent pointer and tween list must stay in its first two "
                  "cache lines");
#pragma GCC diagnostic pop
}

GameObject::~GameObject() = default;

// One inactive ancestor is enough to make the answer false, but destroyed_ is tested on this
// object alone.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return !destroyed_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool before = activeInHierarchy();
    activeSelf_ = active;
    const bool after = activeInHierarchy();
    if (before == after || World::Get().ActivationHeld()) return;
    if (after)
        World::Get().Activate(this);
    else
        World::Get().Deactivate(this);
}

// The owner is set before the hooks run, since they may ask for it. While activation is held,
// references are not resolved here either.
void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    c->orderStamp_ = World::NextOrderStamp();
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (activeInHierarchy() && !World::Get().ActivationHeld()) {
        raw->ResolveReferences();
        World::Get().EnableComponent(raw);
    }
}

void GameObject::DestroyComponent(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [c](auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    // The hooks run while the component is still alive and listed; OnDestroy is skipped when Awake
    // never ran, and erase then frees the component.
    World::Get().DisableComponent(c);
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    components_.erase(it);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Taken before the parent changes, because this pose is put back under the new parent when
    // worldPositionStays is set; scale is not put back.
    Vector3 wp = transform_.position();
    Quaternion wr = transform_.rotation();
    const bool before = activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else if (scene_) {
        auto& roots = scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
    LinkParent(newParent);
    transform_.Invalidate();
    if (parent_) {
        parent_->children_.push_back(this);
    } else if (scene_) {
        scene_->roots_.push_back(this);
    }
    if (worldPositionStays) {
        transform_.SetPosition(wp);
        transform_.SetRotation(wr);
    }
    const bool after = activeInHierarchy();
    if (before != after && !World::Get().ActivationHeld()) {
        if (after)
            World::Get().Activate(this);
        else
            World::Get().Deactivate(this);
    }
}

void GameObject::SetAsLastSibling() {
    std::vector<GameObject*>* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    list->erase(std::remove(list->begin(), list->end(), this), list->end());
    list->push_back(this);
}

// A result of 0 also stands for an object with no list, so it does not prove that the object comes
// first.
int GameObject::SiblingIndex() const {
    const std::vector<GameObject*>* list =
        parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

// For "Door/Handle" the first live child named Door is taken, then its child Handle is sought; a
// second Door is not tried when that fails. An empty path gives this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* ch : cur->children_) {
            if (ch->name_ == head && !ch->destroyed_) {
                next = ch;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

// Starts with the topmost parent's name, while Find starts below the object it is called on.
std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

}  // namespace Engine
