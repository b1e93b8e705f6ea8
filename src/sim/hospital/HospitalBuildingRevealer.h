/*
 * Keeps, per department type, raw pointers to the scene objects to show, to hide and to use as
 * revealers, next to private lists of scene paths in the same three groups. RevealBuilding is
 * handed the department list by its caller, so the component holds no departments of its own.
 */
#pragma once
#include <string>
#include <vector>

#include "types/DepartmentType.h"
#include "platform/Component.h"

namespace Management::Hospital {
class Department;
}

namespace Management::Hospital::Revealer {

// Which building parts appear and disappear when each department unlocks.
class HospitalBuildingRevealer : public Engine::Component {
  public:
    class BuildingElements {
      public:
        // NONE until it is set, so a default entry stands for no department.
        DepartmentType departmentType = DepartmentType::NONE;
        std::vector<Engine::GameObject*> objectsToUnhide;
        std::vector<Engine::GameObject*> objectsToHide;
        std::vector<Engine::GameObject*> objectRevealers;
        const std::vector<Engine::GameObject*>& ObjectsToUnhide() const { return objectsToUnhide; }
        const std::vector<Engine::GameObject*>& ObjectsToHide() const { return objectsToHide; }
        const std::vector<Engine::GameObject*>& ObjectRevealers() const { return objectRevealers; }
    };

    std::vector<BuildingElements> buildingElementList;
    const std::vector<BuildingElements>& BuildingElementList() const { return buildingElementList; }

    void RevealBuilding(DepartmentType departmentType, const std::vector<Department*>& departments);
    static void ToggleObjectArray(const std::vector<Engine::GameObject*>& objects, bool flag);

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    // The text side of BuildingElements: the same key and three groups, as path strings instead of
    // object pointers.
    struct Paths {
        DepartmentType type = DepartmentType::NONE;
        std::vector<std::string> unhide, hide, revealers;
    };
    std::vector<Paths> paths;
};

}  // namespace Management::Hospital::Revealer
