#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace Engine {

// Scene data names component types; this table turns a name into a new component.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static void Register(const std::string& type, Factory factory);
    template <class T>
    static void Register(const std::string& type) {
        Register(type, [] { return std::make_unique<T>(); });
    }
    static std::unique_ptr<Component> Create(const std::string& type);
    static bool Has(const std::string& type);
    static std::vector<std::string> Types();
};

}  // namespace Engine
