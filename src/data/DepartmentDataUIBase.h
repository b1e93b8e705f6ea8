#pragma once
#include <string>

#include "types/DepartmentType.h"

namespace Management::UI::Admin {

// Title and icon of a department as the admin screen and the notification list show it.
struct DepartmentDataUIBase {
    std::string title;
    Management::Hospital::DepartmentType departmentType =
        Management::Hospital::DepartmentType::NONE;
    std::string sprIcon;  // image name

    const std::string& Title() const { return title; }
    Management::Hospital::DepartmentType DepartmentType() const { return departmentType; }
    const std::string& SprIcon() const { return sprIcon; }
};

}  // namespace Management::UI::Admin
