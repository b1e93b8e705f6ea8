#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeinfo>

#include "platform/GameObject.h"

namespace Management::UI {

// The scene paths of a screen's widgets, by field name ("txtLevelValue": "Info/Level/Value"),
// read from the screen's "refs" block. Paths are relative to the screen object; "." is the
// object itself. They are kept as scene reference paths and looked up, and a missing widget
// reported, by the scene's reference resolver (SceneRefs), like any other reference.
class WidgetRefs {
  public:
    void Load(const nlohmann::json& fields);
    bool Has(const std::string& field) const { return paths.count(field) > 0; }

    Engine::GameObject* Object(const Engine::Component& screen, const std::string& field) const;
    template <class T>
    T* Get(const Engine::Component& screen, const std::string& field) const {
        Engine::GameObject* go = Object(screen, field);
        if (!go) return nullptr;
        T* t = go->GetComponent<T>();
        if (!t) Lacks(screen, field, typeid(T));
        return t;
    }

  private:
    void Lacks(const Engine::Component& screen, const std::string& field,
               const std::type_info& type) const;
    std::map<std::string, std::string> paths;
};

}  // namespace Management::UI
