#pragma once
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "types/TypesFwd.h"


namespace Management::GameNotifications {

// The in-game notifications: per department, each type at most once, in the order added. Not
// saved. Every change reports the total count to the HUD.
class GameNotificationHandler {
public:
    using Map = std::map<Hospital::DepartmentType, std::vector<NotificationType>>;
    explicit GameNotificationHandler(std::function<void(int)> callbackOnNotificationUpdated)
        : notificationUpdateCallback(std::move(callbackOnNotificationUpdated)) {}

    void AddNotification(Hospital::DepartmentType departmentType, NotificationType notificationType);
    void RemoveNotification(Hospital::DepartmentType departmentType,
                            NotificationType notificationType);
    void ClearAllNotifications();
    void SendCallback();
    int TotalCount() const;
    bool Has(Hospital::DepartmentType d, NotificationType t) const;
    const std::optional<Map>& NotificationDictonary() const { return notificationDictonary; }

private:
    std::optional<Map> notificationDictonary;
    std::function<void(int)> notificationUpdateCallback;
};

}  // namespace Management::GameNotifications
