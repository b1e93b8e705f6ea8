/*
 * Holds what the clickable departments share: finding the upgrade step for a level, showing
 * unlocked scene objects, working out staff times and reading scene settings. The upgrade document
 * comes from the game's designer data or a setter, and the current step is a copy taken out of it,
 * with its index remembered beside it. Scene loading has two stages: LoadFields stores names and
 * paths, then ResolveReferences turns the paths into pointers. The work that needs the game goes
 * through refStateController and copes with its absence.
 */
#include "sim/hospital/BaseDepartment.h"
#include "data/DepartmentUpgradeDataScriptable.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "sim/ports/GameContext.h"
#include "sim/ports/SessionEvents.h"
#include "sim/ports/WorldEffects.h"
#include "types/UiType.h"

namespace Management::Hospital {

BaseDepartment::BaseDepartment() : uiType(UI::UiType::NONE) {}

namespace {

// The current step is a copy that does not know its position, so it is found again by comparing
// its values. Two steps with equal fields cannot be told apart this way.
bool SameStep(const Json::UpgradableContent& a, const Json::UpgradableContent& b) {
    return a.level == b.level && a.upgrade_name == b.upgrade_name &&
           a.income_multiplyer == b.income_multiplyer && a.cost_multiplier == b.cost_multiplier &&
           a.description == b.description;
}

}  // namespace

int BaseDepartment::UpgradeContentIndex() const {
    if (!upgradeContent || !departmentUpgradeJson) return -1;
    // The remembered index can be stale: setting a step directly or replacing the document does
    // not update it. It is therefore trusted only while it is in range and its step still equals
    // the current one.
    const auto& steps = departmentUpgradeJson->upgradable_contents;
    // The index the level rule chose, while the step is still the one it chose.
    if (upgradeContentIndex >= 0 && upgradeContentIndex < static_cast<int>(steps.size()) &&
        SameStep(steps[upgradeContentIndex], *upgradeContent))
        return upgradeContentIndex;
    // A step set directly: like the level rule, the later of two alike.
    for (size_t i = steps.size(); i-- > 0;)
        if (SameStep(steps[i], *upgradeContent)) return static_cast<int>(i);
    // The current step does not occur in the present document, for example after the document was
    // replaced.
    return -1;
}

void BaseDepartment::LoadUpgradeContent(int level) {
    const int index = GetUpgradeContentIndexFromLevel(level);
    // This overload is virtual, so an override sees the new step while upgradeContentIndex still
    // holds the old index; the new one is stored afterwards.
    LoadUpgradeContent(index >= 0 ? std::optional<UpgradableContent>(
                                        departmentUpgradeJson->upgradable_contents[index])
                                  : std::nullopt);
    upgradeContentIndex = index;
}

int BaseDepartment::GetUpgradeContentIndexFromLevel(int level) const {
    if (!departmentUpgradeJson || departmentUpgradeJson->upgradable_contents.empty()) return -1;
    const auto& steps = departmentUpgradeJson->upgradable_contents;
    // With steps at levels 1, 10 and 25, level 12 gives index 1, and level 0 gives index 0 because
    // best starts there. The scan runs to the end, so of two steps with the same level the later
    // wins.
    size_t best = 0;
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].level <= level) best = i;
    return static_cast<int>(best);
}

std::optional<BaseDepartment::UpgradableContent> BaseDepartment::GetUpgradeContentFromLevel(
    int level) const {
    const int index = GetUpgradeContentIndexFromLevel(level);
    if (index < 0) return std::nullopt;
    // Returns a copy, which stays valid when the document is replaced.
    return departmentUpgradeJson->upgradable_contents[index];
}

void BaseDepartment::OfferBooster(BoosterType type) const {
    if (SessionEvents* events = refStateController ? refStateController->Events() : nullptr)
        events->AddBooster.Raise(type);
}

void BaseDepartment::UpgradeDepartmentAssetsWhileGameLoad() {
    if (!upgradeUnlockList.empty()) UnhideDepartmetnObjects(UpgradeContentIndex());
}

void BaseDepartment::UnhideDepartmetnObjects(int index) {
    if (index < 0 || index >= static_cast<int>(upgradeUnlockList.size())) return;
    // The step at index itself is left out: index 2 shows the objects of entries 0 and 1. Objects
    // are only switched on here, so going back to a lower step hides nothing.
    for (int i = 0; i < index; ++i)
        for (Engine::GameObject* go : upgradeUnlockList[i].objectList)
            if (go) go->SetActive(true);
}

float BaseDepartment::GetSalaryUpgtadeInPercent(int i) const {
    if (maxCanReduceWorkTimeByPercent <= 0) return 1.f;
    // Gives a fraction of the cap, not a number out of 100: by the defaults, 50 raises give 2 x 50
    // / 500 = 0.2. Unlike the share in GetWorkTime it is not clamped, so it can pass 1.
    return reduceWorkTimeByPercent * static_cast<float>(i) / maxCanReduceWorkTimeByPercent;
}

float BaseDepartment::GetWorkTime(int salaryIncreaseIndex) const {
    // A cap of 0 would divide by zero: such a department is at its minimum time already.
    const float t =
        maxCanReduceWorkTimeByPercent > 0
            ? Engine::Clamp01(reduceWorkTimeByPercent * static_cast<float>(salaryIncreaseIndex) /
                              maxCanReduceWorkTimeByPercent)
            : 1.f;
    // Moves in a straight line from the initial to the minimum time. By the defaults, 125 raises
    // give t = 0.5 and 10 + (0.1 - 10) x 0.5 = 5.05, and from 250 raises on the time stays at 0.1.
    return initialWorkTime + (minWorkTime - initialWorkTime) * t;
}

void BaseDepartment::FetchDepartmentJson() {
    const auto* data =
        refStateController ? refStateController->DepartmentUpgradeScriptable() : nullptr;
    // Without designer data a document set earlier is kept, and the error below is logged only if
    // there is none at all.
    if (data) departmentUpgradeJson = data->GetJsonModel<DepartmentUpgrades>(departmentType);
    if (!departmentUpgradeJson)
        Engine::Log::Error("Game Error!! Json for department type :" +
                           Engine::EnumName(departmentType) + " is not set");
}

void BaseDepartment::PrepareMoneyEffect() {
    if (auto* fx = refStateController ? refStateController->Effects() : nullptr)
        fx->PrepareMoneyEffect(gameObject());
}

void BaseDepartment::PlayMoneyEffect(const Engine::Vector3& position) const {
    if (auto* fx = refStateController ? refStateController->Effects() : nullptr)
        fx->PlayMoneyEffect(gameObject(), position);
}

// Absent keys leave the present values in place, so defaults set by a class survive a scene that
// does not name them.
void BaseDepartment::LoadFields(const nlohmann::json& f) {
    using Engine::SceneFields;
    if (auto it = f.find("departmentType"); it != f.end() && it->is_string()) {
        if (auto t = Engine::EnumParse<DepartmentType>(it->get<std::string>()))
            departmentType = *t;
        else
            Engine::Log::Error("Game Error!! Unknown department type: " + it->get<std::string>());
    }
    if (auto it = f.find("uiType"); it != f.end() && it->is_string()) {
        if (auto t = Engine::EnumParse<UI::UiType>(it->get<std::string>())) uiType = *t;
    }
    isDiagnosisCabin = SceneFields::Bool(f, "isDiagnosisCabin", isDiagnosisCabin);
    initialWorkTime = SceneFields::Float(f, "initialWorkTime", initialWorkTime);
    reduceWorkTimeByPercent =
        SceneFields::Float(f, "reduceWorkTimeByPercent", reduceWorkTimeByPercent);
    maxCanReduceWorkTimeByPercent =
        SceneFields::Float(f, "maxCanReduceWorkTimeByPercent", maxCanReduceWorkTimeByPercent);
    minWorkTime = SceneFields::Float(f, "minWorkTime", minWorkTime);
    entryPointPath = SceneFields::String(f, "entryPointTrans", entryPointPath);
    // The key is tested first so that a scene without it keeps the earlier list of paths.
    if (f.contains("pathTowardsDoor"))
        pathTowardsDoorPaths = SceneFields::Strings(f, "pathTowardsDoor");
    if (f.contains("pathTowardsChairNearCabin"))
        pathTowardsChairPaths = SceneFields::Strings(f, "pathTowardsChairNearCabin");
    if (auto it = f.find("upgradeUnlockList"); it != f.end() && it->is_array()) {
        upgradeUnlockPaths.clear();
        for (const auto& entry : *it) {
            std::vector<std::string> paths;
            if (entry.is_array())
                for (const auto& p : entry)
                    if (p.is_string()) paths.push_back(p.get<std::string>());
            // An entry is added even when it holds no usable path: its position is matched with
            // the upgrade step's index, and skipping it would shift the later entries to the wrong
            // step.
            upgradeUnlockPaths.push_back(std::move(paths));
        }
    }
}

void BaseDepartment::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    entryPointTrans = refs.TransformOf("entryPointTrans", entryPointPath);
    pathTowardsDoor = refs.Transforms("pathTowardsDoor", pathTowardsDoorPaths);
    pathTowardsChairNearCabin = refs.Transforms("pathTowardsChairNearCabin", pathTowardsChairPaths);
    // Cleared first so that resolving again does not append the entries twice. The rebuilt list
    // keeps the order and length of upgradeUnlockPaths.
    upgradeUnlockList.clear();
    for (const auto& paths : upgradeUnlockPaths)
        upgradeUnlockList.push_back(UnlockItems{refs.Objects("upgradeUnlockList", paths)});
}

}  // namespace Management::Hospital
