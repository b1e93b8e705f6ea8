/*
 * Holds two tables: type name to factory, which Create uses, and C++ type to name, which serves
 * error lines. The templated Register fills the second only after the first has accepted the name,
 * so a refused registration leaves no name behind. Registering by factory alone records no C++
 * type, and NameOf then falls back to the demangled name.
 */
#include "platform/ComponentRegistry.h"

#include <map>
#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif
#include <cstdlib>

#include "platform/Log.h"

namespace Engine {
namespace {
// A static inside a function is built on first use, so registrations that run during static
// initialisation find the table ready.
std::map<std::string, ComponentRegistry::Factory>& Table() {
    static std::map<std::string, ComponentRegistry::Factory> t;
    return t;
}
std::map<std::type_index, std::string>& Names() {
    static std::map<std::type_index, std::string> n;
    return n;
}

std::string Demangled(const char* name) {
#if __has_include(<cxxabi.h>)
    int status = 0;
    // The returned text is allocated with malloc, hence the free below. If demangling fails, the
    // raw name is returned.
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    if (status == 0 && out) {
        std::string s(out);
        std::free(out);
        return s;
    }
#endif
    return name;
}
}  // namespace

bool ComponentRegistry::Register(const std::string& type, Factory factory) {
    if (type.empty() || !factory) {
        Log::Error("Game Error!! A component type is registered without a name or a factory");
        return false;
    }
    auto [it, inserted] = Table().emplace(type, std::move(factory));
    if (!inserted) {
        Log::Error("Game Error!! Component type '" + type +
                   "' is registered twice: the second registration is refused");
        return false;
    }
    return true;
}

void ComponentRegistry::RememberName(std::type_index type, const std::string& name) {
    // emplace keeps an existing entry: a class registered as "A" and then "B" can be created under
    // both names, but NameOf answers "A".
    Names().emplace(type, name);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& type) {
    auto it = Table().find(type);
    // An unknown name gives null without a log line, so reporting it is left to the caller.
    if (it == Table().end()) return nullptr;
    return it->second();
}

bool ComponentRegistry::Has(const std::string& type) { return Table().count(type) > 0; }

std::vector<std::string> ComponentRegistry::Types() {
    std::vector<std::string> out;
    for (auto& [k, v] : Table()) out.push_back(k);
    return out;
}

std::string ComponentRegistry::NameOf(const Component& component) {
    return NameOf(std::type_index(typeid(component)));
}

std::string ComponentRegistry::NameOf(std::type_index type) {
    if (auto it = Names().find(type); it != Names().end()) return it->second;
    return Demangled(type.name());
}

}  // namespace Engine
