#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "types/DepartmentType.h"
#include "types/NotificationType.h"
#include "view/ui/UiCoreHolder.h"
#include "view/ui/WidgetRefs.h"

namespace Engine {
class UIImage;
class UIText;
class Transform;
}  // namespace Engine

namespace Management::UI {

class UI_Button;

// What one row of the notification list shows.
struct NotificationTransferData {
    Hospital::DepartmentType departmentType = Hospital::DepartmentType::NONE;
    GameNotifications::NotificationType notificationType =
        GameNotifications::NotificationType::PARKING_FULL;
    std::string message;
    std::string departmentName;
    std::string sprite;
};

// One pending notification: the place, the message, and a tap that flies the camera there.
class UINotificationContentPanel : public Engine::Component {
  public:
    using Callback = std::function<void(Hospital::DepartmentType, GameNotifications::NotificationType)>;
    void Initilize(const NotificationTransferData& notificationTransData, Callback funcCallback);
    void CbOnNotificationClicked();

    Hospital::DepartmentType DepartmentType() const { return departmentType; }
    GameNotifications::NotificationType NotificationType() const { return notificationType; }
    UI_Button* Button() const { return button; }
    std::string TitleText() const;
    std::string DescriptionText() const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;

  private:
    WidgetRefs refs;
    Engine::UIText *txtDepartmentTitle = nullptr, *txtDescription = nullptr;
    Engine::UIImage* imgDepartmentIcon = nullptr;
    UI_Button* button = nullptr;
    Hospital::DepartmentType departmentType = Hospital::DepartmentType::NONE;
    GameNotifications::NotificationType notificationType =
        GameNotifications::NotificationType::PARKING_FULL;
    Callback cbOnNotificationClicked;
};

// The list of pending notifications, opened from the HUD's bell with the HUD kept visible.
// A row's tap moves the camera to the place concerned, closes the list and opens that place's
// panel (a clinic, the admin, the reception, the lot); clear-all empties it.
class UINotificationHUDPanel : public UiCoreHolder {
  public:
    void UpdateUI();
    void CbOnNotificationClicked(Hospital::DepartmentType departmentType,
                                 GameNotifications::NotificationType notificationType);
    void FocusOnDepartment(const Engine::Vector3& position);
    void CbOnBackBtnClicked() override;
    void CbOnClearAllNotifications();

    const std::vector<UINotificationContentPanel*>& Rows() const { return rows; }
    UI_Button* BtnClearAll() const { return btnClearAll; }
    UI_Button* BtnClose() const { return btnClose; }
    // Where a notification of that kind leads; none when the place does not exist.
    Engine::Transform* PlaceOf(Hospital::DepartmentType departmentType,
                               GameNotifications::NotificationType notificationType) const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void DestroyRows();
    NotificationTransferData Describe(Hospital::DepartmentType d,
                                      GameNotifications::NotificationType t) const;
    Engine::Routine CloseAfterAnimation();

    Engine::GameObject* notificationParent = nullptr;
    std::string rowTemplate = "UINotificationRow";
    float rowHeight = 84.f;
    UI_Button *btnClearAll = nullptr, *btnClose = nullptr;
    std::vector<UINotificationContentPanel*> rows;
    Engine::RoutineHandle closing = 0;
    // The place whose panel opens once the list has closed (a row's tap).
    Engine::Transform* openAfterClose = nullptr;
    bool openAfterCloseIsParking = false;
};

}  // namespace Management::UI
