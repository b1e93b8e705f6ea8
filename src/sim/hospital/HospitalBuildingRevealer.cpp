/*
 * Swaps parts of the building when a department opens. LoadFields reads object paths for each
 * department type, ResolveReferences turns them into objects, and RevealBuilding hides and shows
 * them and then lets the conditional revealers decide on the details. The first two must have run
 * in that order before a reveal finds anything.
 */
#include "sim/hospital/HospitalBuildingRevealer.h"

#include <nlohmann/json.hpp>

#include "sim/hospital/ConditionalRevealer.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"

namespace Management::Hospital::Revealer {

void HospitalBuildingRevealer::ToggleObjectArray(const std::vector<Engine::GameObject*>& objects,
                                                 bool flag) {
    for (Engine::GameObject* go : objects)
        if (go) go->SetActive(flag);
}

// Uses the first entry for the type and does nothing when there is none.
void HospitalBuildingRevealer::RevealBuilding(DepartmentType type,
                                              const std::vector<Department*>& departments) {
    const BuildingElements* e = nullptr;
    for (const auto& el : buildingElementList)
        if (el.departmentType == type) {
            e = &el;
            break;
        }
    if (!e) return;
    // Hiding comes first, so an object named in both lists ends up visible.
    ToggleObjectArray(e->objectsToHide, false);
    ToggleObjectArray(e->objectsToUnhide, true);
    // The conditions run after the switching, so their result has the last word over it. An object
    // in both lists is analyzed twice.
    for (const auto* list : {&e->objectsToUnhide, &e->objectRevealers}) {
        for (Engine::GameObject* go : *list) {
            if (!go) continue;
            std::vector<ConditionalRevealer*> revealers;
            go->GetComponentsInChildren(revealers, false);
            for (ConditionalRevealer* r : revealers) {
                Engine::Log::Info("Revealer condition: " + r->Condition());
                r->AnalyzeConditionAndUpdateResult(departments);
            }
        }
    }
}

// A missing or malformed list leaves the earlier paths alone. An entry with an unknown department
// is logged and skipped, while the others still load.
void HospitalBuildingRevealer::LoadFields(const nlohmann::json& f) {
    auto it = f.find("buildingElementList");
    if (it == f.end() || !it->is_array()) return;
    paths.clear();
    for (const auto& el : *it) {
        Paths p;
        auto type = Engine::EnumParse<DepartmentType>(Engine::SceneFields::String(el, "departmentType", ""));
        if (!type) {
            Engine::Log::Error("Game Error!! Unknown department in the building elements: " +
                               Engine::SceneFields::String(el, "departmentType", ""));
            continue;
        }
        p.type = *type;
        p.unhide = Engine::SceneFields::Strings(el, "objectsToUnhide");
        p.hide = Engine::SceneFields::Strings(el, "objectsToHide");
        p.revealers = Engine::SceneFields::Strings(el, "objectRevealers");
        paths.push_back(std::move(p));
    }
}

void HospitalBuildingRevealer::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    // Built anew from the paths, so resolving twice leaves no duplicate entries.
    buildingElementList.clear();
    for (const Paths& p : paths) {
        BuildingElements e;
        e.departmentType = p.type;
        e.objectsToUnhide = refs.Objects("objectsToUnhide", p.unhide);
        e.objectsToHide = refs.Objects("objectsToHide", p.hide);
        e.objectRevealers = refs.Objects("objectRevealers", p.revealers);
        buildingElementList.push_back(std::move(e));
    }
}

}  // namespace Management::Hospital::Revealer
