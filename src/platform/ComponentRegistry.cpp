#include "platform/ComponentRegistry.h"

#include <map>

namespace Engine {
namespace {
std::map<std::string, ComponentRegistry::Factory>& Table() {
    static std::map<std::string, ComponentRegistry::Factory> t;
    return t;
}
}  // namespace

void ComponentRegistry::Register(const std::string& type, Factory factory) {
    Table()[type] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& type) {
    auto it = Table().find(type);
    if (it == Table().end()) return nullptr;
    return it->second();
}

bool ComponentRegistry::Has(const std::string& type) { return Table().count(type) > 0; }

std::vector<std::string> ComponentRegistry::Types() {
    std::vector<std::string> out;
    for (auto& [k, v] : Table()) out.push_back(k);
    return out;
}

}  // namespace Engine
