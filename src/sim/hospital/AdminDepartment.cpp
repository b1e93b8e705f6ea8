/*
 * Shows the building's mark and a matching notification while at least one department can be
 * bought. An income event from the loaded game triggers a new scan of the department list, and
 * loading runs the same scan once. The subscription needs an enabled component and a loaded game,
 * which may come about in either order.
 */
#include "sim/hospital/AdminDepartment.h"

#include <nlohmann/json.hpp>

#include "sim/ports/SessionEvents.h"
#include "services/GameNotificationHandler.h"
#include "sim/ports/GameContext.h"
#include "data/AdminDepartmentsScriptable.h"
#include "sim/hospital/HospitalManager.h"
#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "types/State.h"
#include "types/NotificationType.h"

namespace Management::Hospital {

using GameNotifications::NotificationType;

// The controller must be stored before FollowGame, which takes the events from it. The direct
// check at the end sets the mark at once instead of waiting for the next income event; a null
// controller leaves it hidden.
void AdminDepartment::LoadDepartment(Arch::Core::GameContext* sc) {
    refStateController = sc;
    adminDepartmentScriptable = sc ? sc->AdminDepartmentScriptable() : nullptr;
    FollowGame();
    OnPlayerIncomeUpdated();
}

void AdminDepartment::OnEnable() { FollowGame(); }

void AdminDepartment::OnDisable() { incomeUpdated.Reset(); }

void AdminDepartment::FollowGame() {
    // A department loaded while disabled is not subscribed yet; OnEnable comes back here later.
    if (!isActiveAndEnabled()) return;
    SessionEvents* events = refStateController ? refStateController->Events() : nullptr;
    incomeUpdated.Follow(events ? &events->OnPlayerIncomeUpdated : nullptr,
                         [this] { OnPlayerIncomeUpdated(); });
}

void AdminDepartment::ShowMark(bool show) {
    if (exclamationMark) exclamationMark->SetActive(show);
    // The scene mark is switched even without a game in play; the notification is skipped then.
    Arch::Core::GameContext* gm = Arch::Core::GameInPlay(refStateController);
    auto* notes = gm ? gm->Notifications() : nullptr;
    if (!notes) return;
    if (show)
        notes->AddNotification(DepartmentType::NONE,
                               NotificationType::ADMIN_NEW_DEPARTMENT_READY_FOR_UNLOCK);
    else
        notes->RemoveNotification(DepartmentType::NONE,
                                  NotificationType::ADMIN_NEW_DEPARTMENT_READY_FOR_UNLOCK);
}

void AdminDepartment::OnPlayerIncomeUpdated() {
    auto* hm = refStateController ? refStateController->HospitalManager() : nullptr;
    const bool inGame =
        refStateController && refStateController->CurrState() == Arch::Core::State::INGAME;
    if (hm && adminDepartmentScriptable && inGame) {
        for (const auto& entry : adminDepartmentScriptable->DepartmentDataList()) {
            // ENT never raises the mark, even if it could be bought.
            if (entry.DepartmentType() == DepartmentType::ENT) continue;
            if (!hm->CanBuyDepartment(entry)) continue;
            // One department that can be bought is enough, so the scan ends at the first.
            ShowMark(true);
            return;
        }
    }
    // Also reached outside INGAME or with data missing, so a mark left from earlier play is taken
    // down.
    ShowMark(false);
}

void AdminDepartment::LoadFields(const nlohmann::json& f) {
    BaseDepartment::LoadFields(f);
    // Only the path is kept here; ResolveReferences turns it into the object. The present path is
    // passed as the fallback.
    markPath = Engine::SceneFields::String(f, "exclamationMark", markPath);
}

void AdminDepartment::ResolveReferences() {
    BaseDepartment::ResolveReferences();
    const Engine::SceneRefs refs(*this);
    exclamationMark = refs.Object("exclamationMark", markPath);
}

}  // namespace Management::Hospital
