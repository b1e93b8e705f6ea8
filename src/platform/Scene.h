#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace Engine {

// A loaded scene: owns its objects. Several scenes may be open at once (additive loading).
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // Where the scene stands among the open ones (World::NextOrderStamp).
    uint64_t OrderStamp() const { return orderStamp_; }

    const std::vector<GameObject*>& roots() const { return roots_; }
    // Root or descendant by "Root/Child" path; nullptr when absent.
    GameObject* Find(std::string_view path) const;
    GameObject* FindByName(std::string_view name) const;  // any depth, first match
    size_t ObjectCount() const { return owned_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return owned_; }

private:
    friend class World;
    friend class GameObject;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    uint64_t orderStamp_ = 0;
    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> roots_;
};

}  // namespace Engine
