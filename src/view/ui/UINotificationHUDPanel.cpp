/*
 * Lists the pending notifications, one row for each pair of department and type, and leads the
 * player to the place a tapped row is about. On enabling, UpdateUI walks the handler's dictionary
 * and fills each row through Describe; on disabling, the rows are destroyed. A tapped row calls
 * back with its pair, PlaceOf turns that into a transform, the camera is led there and the panel
 * starts to close. The place waits in openAfterClose until the closing routine passes it to the
 * holder.
 */
#include "view/ui/UINotificationHUDPanel.h"
#include "services/GameNotificationHandler.h"

#include <nlohmann/json.hpp>

#include "data/AdminDepartmentsScriptable.h"
#include "data/GameNotificationScriptable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/UIAnimator.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "platform/UIText.h"
#include "platform/World.h"
#include "sim/ports/GameContext.h"
#include "sim/session/GameSession.h"
#include "sim/hospital/AdminDepartment.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/PaymentDepartment.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlotHandler.h"
#include "view/input/PlayerInputManager.h"
#include "view/ui/PanelSupport.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

using namespace PanelSupport;

// ---- one row ----

void UINotificationContentPanel::LoadFields(const nlohmann::json& fields) {
    refs.Load(fields);
}

void UINotificationContentPanel::ResolveReferences() {
    txtDepartmentTitle = refs.Get<Engine::UIText>(*this, "txtDepartmentTitle");
    txtDescription = refs.Get<Engine::UIText>(*this, "txtDescription");
    imgDepartmentIcon = refs.Get<Engine::UIImage>(*this, "imgDepartmentIcon");
    button = refs.Get<UI_Button>(*this, "button");
}

void UINotificationContentPanel::Awake() {
    if (button && button->Button())
        button->Button()->OnClick.Subscribe([this] { CbOnNotificationClicked(); });
}

void UINotificationContentPanel::Initilize(const NotificationTransferData& data, Callback cb) {
    // The pair is kept because a click hands it back through the callback; that is how the panel
    // learns which notification was meant.
    departmentType = data.departmentType;
    notificationType = data.notificationType;
    cbOnNotificationClicked = std::move(cb);
    SetText(txtDepartmentTitle, data.departmentName);
    SetText(txtDescription, data.message);
    if (imgDepartmentIcon) imgDepartmentIcon->overrideSprite = data.sprite;
}

void UINotificationContentPanel::CbOnNotificationClicked() {
    if (cbOnNotificationClicked) cbOnNotificationClicked(departmentType, notificationType);
}

std::string UINotificationContentPanel::TitleText() const {
    return txtDepartmentTitle ? txtDepartmentTitle->text : std::string();
}

std::string UINotificationContentPanel::DescriptionText() const {
    return txtDescription ? txtDescription->text : std::string();
}

// ---- the list ----

void UINotificationHUDPanel::LoadFields(const nlohmann::json& f) {
    UiCoreHolder::LoadFields(f);
    rowTemplate = Engine::SceneFields::String(f, "rowTemplate", rowTemplate);
    rowHeight = Engine::SceneFields::Float(f, "rowHeight", rowHeight);
}

void UINotificationHUDPanel::ResolveReferences() {
    UiCoreHolder::ResolveReferences();
    notificationParent = refs.Object(*this, "notificationParent");
    btnClearAll = refs.Get<UI_Button>(*this, "btnClearAll");
    btnClose = refs.Get<UI_Button>(*this, "btnClose");
}

void UINotificationHUDPanel::Awake() {
    BindClick(btnClose, [this] { CbOnBackBtnClicked(); });
    BindClick(btnClearAll, [this] { CbOnClearAllNotifications(); });
}

void UINotificationHUDPanel::OnEnable() {
    UiCoreHolder::OnEnable();
    UpdateUI();
    if (anim && anim->HasClip("NotificationUI_open")) anim->Play("NotificationUI_open");
}

void UINotificationHUDPanel::OnDisable() {
    UiCoreHolder::OnDisable();
    DestroyRows();
    // Forgets the finished closing routine, so that its handle cannot hold back the next close in
    // CbOnBackBtnClicked.
    closing = 0;
}

void UINotificationHUDPanel::DestroyRows() {
    for (UINotificationContentPanel* row : rows) {
        // Switched off first, so the row is out of sight whenever its destruction takes effect.
        row->gameObject()->SetActive(false);
        Engine::World::Get().Destroy(row->gameObject());
    }
    // The pointers must not outlive the destroyed objects. UpdateUI and OnDisable both come
    // through here, and the second call then finds an empty list.
    rows.clear();
}

// Collects what one row shows. The pair is set first and the lookups may fail one by one, so a row
// with no text or icon still carries what a click needs.
NotificationTransferData UINotificationHUDPanel::Describe(Hospital::DepartmentType d,
                                                          GameNotifications::NotificationType t) const {
    NotificationTransferData data;
    data.departmentType = d;
    data.notificationType = t;
    auto* sc = Context(uiHolder);
    if (const auto* texts = sc ? sc->NotificationTexts() : nullptr)
        data.message = texts->GetNotificationMessage(t);
    const auto* catalogue = sc ? sc->AdminDepartmentScriptable() : nullptr;
    if (!catalogue) return data;
    // These two departments are looked up in the catalogue's general department info; the other
    // real departments go through GetInfo below.
    if (d == Hospital::DepartmentType::PHARMASY || d == Hospital::DepartmentType::CONSULTATION_FEES) {
        if (const auto* info = catalogue->GetGeneralDepartmentInfo(d)) {
            data.departmentName = info->Title();
            data.sprite = info->SprIcon();
        }
    } else if (d == Hospital::DepartmentType::NONE) {
        // Without a department the type has to supply the name and icon: PARKING_FULL gives
        // "Parking" with the parking sprite. A type not listed here leaves both empty.
        if (t == GameNotifications::NotificationType::PARKING_FULL) {
            data.departmentName = "Parking";
            data.sprite = catalogue->ParkingSprite();
        } else if (t == GameNotifications::NotificationType::ADMIN_NEW_DEPARTMENT_READY_FOR_UNLOCK) {
            data.departmentName = "Hospital Admin";
            data.sprite = catalogue->AdminDepartmentSprite();
        } else if (t == GameNotifications::NotificationType::PHARMACY_AUTO_CASH_GENERATED) {
            data.departmentName = "Pharmacy";
            data.sprite = catalogue->CoinIcon();
        }
    } else if (const auto* info = catalogue->GetInfo(d)) {
        data.departmentName = info->Title();
        data.sprite = info->SprIcon();
    }
    return data;
}

void UINotificationHUDPanel::UpdateUI() {
    // Clearing comes before the checks, so a repeated call does not double the rows and a missing
    // notification source leaves an empty list, not a stale one.
    DestroyRows();
    GameSession* gm = Session(uiHolder);
    auto* notes = gm ? gm->GetGameNotificationHandler() : nullptr;
    if (!notes || !notes->NotificationDictonary() || !notificationParent) return;
    int index = 0;
    for (const auto& [department, types] : *notes->NotificationDictonary()) {
        for (GameNotifications::NotificationType type : types) {
            Engine::GameObject* go =
                Engine::SceneLoader::InstantiatePrefab(rowTemplate, notificationParent);
            auto* row = go ? go->GetComponent<UINotificationContentPanel>() : nullptr;
            // Every row uses the same template, so the first failure would repeat for the rest;
            // the unusable object is destroyed and the build stops.
            if (!row) {
                Engine::Log::Error("Notification list: row template '" + rowTemplate +
                                   "' has no row on it");
                if (go) Engine::World::Get().Destroy(go);
                return;
            }
            if (auto* r = go->GetComponent<Engine::UIRect>()) {
                const float top = static_cast<float>(index) * rowHeight;
                // The row is placed in both layouts, so turning the screen needs no rebuild. The
                // portrait layout is optional and gives a null entry, which is skipped.
                for (auto* a : {&r->landscape, r->portrait ? &*r->portrait : nullptr}) {
                    if (!a) continue;
                    // The row's own height is taken before its offsets are overwritten. With a
                    // rowHeight of 100 and a row 90 high, the third row (index 2) runs from 200 to
                    // 290, which leaves a gap of 10.
                    const float h = a->offsetMax.y - a->offsetMin.y;
                    a->offsetMin.y = top;
                    a->offsetMax.y = top + h;
                }
            }
            // The callback captures the panel, which is sound as long as the rows are destroyed
            // whenever the panel is disabled.
            row->Initilize(Describe(department, type),
                           [this](Hospital::DepartmentType d, GameNotifications::NotificationType t) { CbOnNotificationClicked(d, t); });
            rows.push_back(row);
            ++index;
        }
    }
    if (auto* r = notificationParent->GetComponent<Engine::UIRect>()) {
        for (auto* a : {&r->landscape, r->portrait ? &*r->portrait : nullptr}) {
            if (!a) continue;
            // With both anchors on one line the height depends on the offsets alone, so the next
            // line can set it exactly: three rows of 100 make 300, and no rows make 0.
            a->anchorMax.y = a->anchorMin.y;
            a->offsetMax.y = a->offsetMin.y + static_cast<float>(index) * rowHeight;
        }
    }
}

// Finds the object in the scene that a notification is about. Null means that the building,
// department or parking is not there, and the caller must check for it.
Engine::Transform* UINotificationHUDPanel::PlaceOf(Hospital::DepartmentType d, GameNotifications::NotificationType t) const {
    auto* sc = Context(uiHolder);
    Hospital::HospitalBuilding* building = Building(uiHolder);
    switch (t) {
        case GameNotifications::NotificationType::ADMIN_NEW_DEPARTMENT_READY_FOR_UNLOCK:
            return building && building->GetAdminDepartment()
                       ? &building->GetAdminDepartment()->transform()
                       : nullptr;
        case GameNotifications::NotificationType::DEPARTMENT_UPGRADE_NEEDED: {
            Hospital::Department* dept = building ? building->GetDepartment(d) : nullptr;
            return dept ? &dept->transform() : nullptr;
        }
        case GameNotifications::NotificationType::PARKING_FULL: {
            auto* slots = sc && sc->ParkingManager() ? sc->ParkingManager()->ParkingSlotHandler()
                                                     : nullptr;
            // The slot handler's parent is preferred as the target; the handler itself serves only
            // when it has no parent.
            Engine::GameObject* lot = slots ? slots->gameObject()->parent() : nullptr;
            return lot ? &lot->transform() : (slots ? &slots->transform() : nullptr);
        }
        case GameNotifications::NotificationType::CONSULTATION_QUEUE_FULL:
            return building && building->ConsultationDepartments()
                       ? &building->ConsultationDepartments()->transform()
                       : nullptr;
        // Types without a case of their own lead to the pharmacy, PHARMACY_AUTO_CASH_GENERATED
        // among them.
        default:
            return building && building->PharmacyDepartments()
                       ? &building->PharmacyDepartments()->transform()
                       : nullptr;
    }
}

void UINotificationHUDPanel::CbOnNotificationClicked(Hospital::DepartmentType d, GameNotifications::NotificationType t) {
    Engine::Transform* place = PlaceOf(d, t);
    // Without a target the panel stays open and no pending place is stored.
    if (!place) {
        Engine::Log::Error("Notification list: no place for " + Engine::EnumName(t));
        return;
    }
    // Both values must be set before FocusOnDepartment, since that call starts the closing routine
    // which reads them.
    openAfterClose = place;
    openAfterCloseIsParking = t == GameNotifications::NotificationType::PARKING_FULL;
    FocusOnDepartment(place->position());
}

void UINotificationHUDPanel::FocusOnDepartment(const Engine::Vector3& position) {
    // Moving the camera is optional: with no input manager the panel still closes and the place is
    // still passed on.
    if (PlayerInputManager* input = uiHolder ? uiHolder->InputManager() : nullptr)
        input->LeadCameraTo(position);
    CbOnBackBtnClicked();
}

void UINotificationHUDPanel::CbOnBackBtnClicked() {
    // A second tap during the short wait, or while the base is already closing, must not start
    // another routine.
    if (IsRoutineRunning(closing) || IsClosing()) return;
    closing = StartRoutine(CloseAfterAnimation());
}

Engine::Routine UINotificationHUDPanel::CloseAfterAnimation() {
    if (anim && anim->HasClip("NotificationUI_Close")) anim->Play("NotificationUI_Close");
    // The wait is a fixed 0.1 s and does not follow the length of the clip, so a longer clip needs
    // this number changed too.
    co_await Engine::Wait::Seconds(0.1f);
    // The place is passed on before the base closes the panel, so the holder already has it when
    // the closing happens.
    if (openAfterClose && uiHolder) uiHolder->OpenPanelOnceClosed(openAfterClose, openAfterCloseIsParking);
    // Emptied so that a later plain close does not open this place again.
    openAfterClose = nullptr;
    // The base version is named explicitly: this class's own override would find this very routine
    // still running and return without closing.
    UiCoreHolder::CbOnBackBtnClicked();
}

void UINotificationHUDPanel::CbOnClearAllNotifications() {
    GameSession* gm = Session(uiHolder);
    auto* notes = gm ? gm->GetGameNotificationHandler() : nullptr;
    // With nothing to clear the panel stays open, and the button has no effect.
    if (!notes || !notes->NotificationDictonary() || notes->TotalCount() == 0) return;
    notes->ClearAllNotifications();
    // The rows go at once; the objects themselves when the panel has closed.
    for (UINotificationContentPanel* row : rows) row->gameObject()->SetActive(false);
    CbOnBackBtnClicked();
}

}  // namespace Management::UI
