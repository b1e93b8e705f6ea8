#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace Management::Hospital {

// References between hospital objects are written in scene data as object paths: "A/B" from the
// scene's roots, "./A/B" below the component's own object ("." is the object itself) and
// "../A" from its parent. A path that leads nowhere is logged where it is resolved.
Engine::GameObject* FindRefObject(const Engine::Component& self, const std::string& path);

template <class T>
T* FindRefComponent(const Engine::Component& self, const std::string& path) {
    if (path.empty()) return nullptr;
    Engine::GameObject* go = FindRefObject(self, path);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (go && !c)
        Engine::Log::Error("Game Error!! '" + path + "' referenced by '" +
                           self.gameObject()->Path() + "' lacks the expected component");
    return c;
}

template <class T>
std::vector<T*> FindRefComponents(const Engine::Component& self,
                                  const std::vector<std::string>& paths) {
    std::vector<T*> out;
    for (const auto& p : paths)
        if (T* c = FindRefComponent<T>(self, p)) out.push_back(c);
    return out;
}

Engine::Transform* FindRefTransform(const Engine::Component& self, const std::string& path);
std::vector<Engine::Transform*> FindRefTransforms(const Engine::Component& self,
                                                  const std::vector<std::string>& paths);
std::vector<Engine::GameObject*> FindRefObjects(const Engine::Component& self,
                                                const std::vector<std::string>& paths);

}  // namespace Management::Hospital
