#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Component.h"

namespace Engine {

// Scene data names component types; this table turns a name into a new component. Each name is
// registered once, by the subsystem that owns the type: a second registration of a name is a
// mistake (two subsystems claiming one type, or a copy-paste slip) and is refused with an error
// line, so the first factory stays in use.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    // False (and an error line) when the name is taken.
    static bool Register(const std::string& type, Factory factory);
    template <class T>
    static bool Register(const std::string& type) {
        if (!Register(type, [] { return std::make_unique<T>(); })) return false;
        RememberName(typeid(T), type);
        return true;
    }
    static std::unique_ptr<Component> Create(const std::string& type);
    static bool Has(const std::string& type);
    static std::vector<std::string> Types();

    // The scene-data name of a component's type (the first name it was registered under), or
    // its C++ name when it was never registered; for error lines.
    static std::string NameOf(const Component& component);
    template <class T>
    static std::string NameOf() {
        return NameOf(std::type_index(typeid(T)));
    }
    static std::string NameOf(std::type_index type);

private:
    static void RememberName(std::type_index type, const std::string& name);
};

}  // namespace Engine
