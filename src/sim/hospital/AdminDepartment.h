#pragma once
#include <string>

#include "sim/hospital/BaseDepartment.h"
#include "platform/Event.h"

namespace Management::UI::Admin {
class AdminDepartmentsScriptable;
}

namespace Management::Hospital {

// The admin building: flags with its exclamation mark, while the game is in play, that a new
// department can be bought.
class AdminDepartment : public BaseDepartment {
  public:
    const UI::Admin::AdminDepartmentsScriptable* adminDepartmentScriptable = nullptr;
    Engine::GameObject* exclamationMark = nullptr;

    void LoadDepartment(Arch::Core::GameContext* stateController) override;
    void OnPlayerIncomeUpdated();

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowMark(bool show);
    std::string markPath;
    // Hears the income of the game it is loaded for, once it is both enabled and loaded.
    void FollowGame();
    Engine::EventFollower<> incomeUpdated;
};

}  // namespace Management::Hospital
