#pragma once
#include <string>
#include <vector>

namespace Management::Hospital::Scriptable {

// The stage icons of one department, one image name per entry of `upgradable_contents`.
struct DepartmentUpgradeIconDataScriptable {
    std::vector<std::string> icons;

    const std::vector<std::string>& Icons() const { return icons; }
};

}  // namespace Management::Hospital::Scriptable
