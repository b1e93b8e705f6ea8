/*
 * Rewrites the signs on rooms the player has not opened yet. For each closed department in the
 * building, the update collects facts from the admin catalogue and the unlocked departments, turns
 * them into one sentence and puts it on the labels found there. Nothing is remembered between
 * calls, so a sign is as current as the last update.
 */
#include "view/presentation/LockedRoomSigns.h"

#include "base/LargeNumberUtils.h"
#include "data/AdminDepartmentsScriptable.h"
#include "platform/GameObject.h"
#include "platform/Visual.h"
#include "sim/ports/GameContext.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalBuildingRevealer.h"
#include "sim/hospital/HospitalManager.h"

namespace Management::vfx {

std::string LockedRoomText(const LockedRoomFacts& facts) {
    if (!facts.sold) return "Coming soon";
    if (facts.missing.empty()) return "Buy for " + facts.price;
    std::string names;
    for (size_t i = 0; i < facts.missing.size(); ++i) {
        // With three names A, B and C, i = 1 adds a comma and i = 2, the last, adds " and ",
        // giving "A, B and C".
        if (i > 0) names += i + 1 == facts.missing.size() ? " and " : ", ";
        names += facts.missing[i];
    }
    return "Opens after " + names;
}

namespace {

LockedRoomFacts FactsOf(const UI::Admin::AdminDepartmentsScriptable& catalogue,
                        const Hospital::HospitalManager& hospital, Hospital::DepartmentType type) {
    LockedRoomFacts facts;
    const UI::Admin::DepartmentsDataForUI* entry = catalogue.GetInfo(type);
    // Returning the untouched facts leaves sold false, which the sign shows as "Coming soon".
    if (!entry) return facts;
    const auto price = entry->TryBuyValue();
    const auto needs = entry->DependentDepartmentTypes();
    if (!price || !needs) return facts;  // an entry that can never be bought sells nothing
    facts.sold = true;
    facts.price = LargeNumberUtils::ToMesureString(*price, true);
    for (Hospital::DepartmentType need : *needs) {
        if (hospital.IsDepartmentUnlocked(need)) continue;
        const auto* info = catalogue.GetInfo(need);
        // A need without a catalogue entry must still be listed: an empty missing list would turn
        // the sign into "Buy for".
        facts.missing.push_back(info ? info->Title() : std::string("another department"));
    }
    return facts;
}

}  // namespace

void UpdateLockedRoomSigns(const Arch::Core::GameContext& context) {
    const auto* catalogue = context.AdminDepartmentScriptable();
    const Hospital::HospitalManager* hospital = context.HospitalManager();
    const Hospital::HospitalBuilding* building = hospital ? hospital->GetHospitalBuilding() : nullptr;
    const auto* revealer = building ? building->hospitalBuildingRevealer : nullptr;
    if (!catalogue || !revealer) return;
    for (const auto& element : revealer->BuildingElementList()) {
        if (hospital->IsDepartmentUnlocked(element.departmentType)) continue;
        std::string text;
        for (Engine::GameObject* go : element.ObjectsToHide()) {
            auto* visual = go ? go->GetComponent<Engine::Visual>() : nullptr;
            if (!visual || visual->label.empty()) continue;
            // The text is built at the first labelled part and reused for the rest. LockedRoomText
            // gives no empty string, so empty here means not built yet.
            if (text.empty()) text = LockedRoomText(FactsOf(*catalogue, *hospital, element.departmentType));
            visual->label = text;
        }
    }
}

}  // namespace Management::vfx
