#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "base/EnumNames.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace Management::Car {

// References between road and parking objects are written in scene data as object paths:
// "A/B" from the scene's roots, or "./A/B" below the component's own object ("." is the object
// itself). A path that leads nowhere is logged once, where it is resolved.
Engine::GameObject* FindSceneObject(const Engine::Component& self, const std::string& path);

template <class T>
T* FindSceneComponent(const Engine::Component& self, const std::string& path) {
    if (path.empty()) return nullptr;
    Engine::GameObject* go = FindSceneObject(self, path);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (go && !c)
        Engine::Log::Error("Game Error!! '" + path + "' referenced by '" +
                           self.gameObject()->Path() + "' lacks the expected component");
    return c;
}

inline Engine::Transform* FindSceneTransform(const Engine::Component& self,
                                             const std::string& path) {
    if (path.empty()) return nullptr;
    Engine::GameObject* go = FindSceneObject(self, path);
    return go ? &go->transform() : nullptr;
}

std::vector<Engine::Transform*> FindSceneTransforms(const Engine::Component& self,
                                                    const std::vector<std::string>& paths);

// An enumeration member named in designer data; a wrong name is logged with where it was met.
template <class E>
std::optional<E> ParseEnumField(const nlohmann::json& fields, const char* key,
                                const std::string& where) {
    auto it = fields.find(key);
    if (it == fields.end()) return std::nullopt;
    if (it->is_number_integer()) {
        E v = static_cast<E>(it->get<int>());
        if (Engine::EnumIsDefined(v)) return v;
    } else if (it->is_string()) {
        if (auto v = Engine::EnumParse<E>(it->get<std::string>())) return v;
    }
    Engine::Log::Error("Game Error!! " + where + ": '" + it->dump() + "' is not a valid " + key);
    return std::nullopt;
}

}  // namespace Management::Car
