#pragma once
#include <optional>
#include <string>
#include <vector>

#include "types/TypesFwd.h"
#include "data/DepartmentUpgrades.h"
#include "data/UpgradableContent.h"
#include "types/DepartmentType.h"
#include "platform/Component.h"
#include "platform/Transform.h"

namespace Arch::Core {
class GameContext;
}

namespace Engine {
class GameObject;
}

namespace Management::Hospital {

// Scene objects that become visible with one upgrade step of a department.
class UnlockItems {
  public:
    std::vector<Engine::GameObject*> objectList;
};

// Common to every clickable building part: its type and panel, its upgrade data and the work
// time of its staff.
class BaseDepartment : public Engine::Component {
  public:
    using UpgradableContent = Json::UpgradableContent;
    using DepartmentUpgrades = Json::DepartmentUpgrades;

    BaseDepartment();

    DepartmentType departmentType = DepartmentType::NONE;
    bool isDiagnosisCabin = true;
    std::vector<UnlockItems> upgradeUnlockList;
    UI::UiType uiType;  // NONE until the scene names the panel
    float initialWorkTime = 10;
    float reduceWorkTimeByPercent = 2;
    float maxCanReduceWorkTimeByPercent = 500;
    float minWorkTime = 0.1f;
    Engine::Transform* entryPointTrans = nullptr;
    std::vector<Engine::Transform*> pathTowardsDoor;
    std::vector<Engine::Transform*> pathTowardsChairNearCabin;
    Arch::Core::GameContext* refStateController = nullptr;

    const std::optional<UpgradableContent>& UpgradeContent() const { return upgradeContent; }
    const std::optional<DepartmentUpgrades>& DepartmentUpgradeJson() const {
        return departmentUpgradeJson;
    }
    void SetDepartmentUpgradeJson(std::optional<DepartmentUpgrades> json) {
        departmentUpgradeJson = std::move(json);
    }
    float MaxCanReduceWorkTimeByPercent() const { return maxCanReduceWorkTimeByPercent; }
    // Index of the current step in the document's steps; -1 when none is set.
    int UpgradeContentIndex() const;

    virtual void LoadDepartment(Arch::Core::GameContext* stateController) {
        refStateController = stateController;
    }
    // Asks the game this department is part of to offer that booster (its lines are filling up);
    // nothing in a scene without a game.
    void OfferBooster(BoosterType type) const;
    virtual void LoadUpgradeContent(const std::optional<UpgradableContent>& content) {
        upgradeContent = content;
    }
    virtual void UpgradeDepartmentAssetsWhileGameLoad();
    virtual float GetWorkTime(int salaryIncreaseIndex) const;
    virtual float GetStaffPercentage() const { return 0; }

    // The step of `level`, and its index kept as the rule chose it (two steps may be alike).
    void LoadUpgradeContent(int level);
    // The step with the greatest index whose level is at most `level` (step 0 when none); none
    // without a document.
    std::optional<UpgradableContent> GetUpgradeContentFromLevel(int level) const;
    // Its index; -1 without a document.
    int GetUpgradeContentIndexFromLevel(int level) const;
    void UnhideDepartmetnObjects(int index);
    bool IsSalaryUpgradeAvailable(int i) const {
        return reduceWorkTimeByPercent * static_cast<float>(i) < maxCanReduceWorkTimeByPercent;
    }
    float GetSalaryUpgtadeInPercent(int i) const;
    float GetReducedTimePercentage(int i) const { return GetSalaryUpgtadeInPercent(i); }
    // Reads the department's document from the designer data; logs and leaves none when absent.
    void FetchDepartmentJson();
    // The money particles played where a payment is made.
    void PrepareMoneyEffect();
    void PlayMoneyEffect(const Engine::Vector3& position) const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    std::optional<UpgradableContent> upgradeContent;
    std::optional<DepartmentUpgrades> departmentUpgradeJson;
    int upgradeContentIndex = -1;  // the index the level rule chose for `upgradeContent`

  private:
    std::string entryPointPath;
    std::vector<std::string> pathTowardsDoorPaths, pathTowardsChairPaths;
    std::vector<std::vector<std::string>> upgradeUnlockPaths;
};

}  // namespace Management::Hospital
