#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/GameObject.h"

namespace Management::UI {

// The scene paths of a screen's widgets, by field name ("txtLevelValue": "Info/Level/Value"),
// read from the screen's "refs" block. Paths are relative to the screen object; "." is the
// object itself. A named widget that is missing is a scene error and is logged.
class WidgetRefs {
  public:
    void Load(const nlohmann::json& fields);
    bool Has(const std::string& field) const { return paths.count(field) > 0; }

    Engine::GameObject* Object(Engine::GameObject* root, const std::string& field) const;
    template <class T>
    T* Get(Engine::GameObject* root, const std::string& field) const {
        Engine::GameObject* go = Object(root, field);
        if (!go) return nullptr;
        T* t = go->GetComponent<T>();
        if (!t) Missing(root, field, "has no such widget");
        return t;
    }

  private:
    void Missing(Engine::GameObject* root, const std::string& field, const char* why) const;
    std::map<std::string, std::string> paths;
};

}  // namespace Management::UI
