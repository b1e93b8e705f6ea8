/*
 * Keeps a list of notification types per department and passes the new total to a callback. Adding
 * and removing call it only when a list really changed, while clearing calls it every time. The
 * map does not exist until the first add, so the other methods treat its absence as empty.
 */
#include "services/GameNotificationHandler.h"

#include <algorithm>

namespace Management::GameNotifications {

void GameNotificationHandler::AddNotification(Hospital::DepartmentType d, NotificationType t) {
    if (!notificationDictonary) notificationDictonary.emplace();
    auto& list = (*notificationDictonary)[d];
    // A duplicate changes nothing, so no callback is sent.
    if (std::find(list.begin(), list.end(), t) != list.end()) return;
    list.push_back(t);
    SendCallback();
}

void GameNotificationHandler::RemoveNotification(Hospital::DepartmentType d, NotificationType t) {
    if (!notificationDictonary) return;
    auto it = notificationDictonary->find(d);
    if (it == notificationDictonary->end()) return;
    auto pos = std::find(it->second.begin(), it->second.end(), t);
    if (pos == it->second.end()) return;
    // The department's key stays with an empty list, which adds 0 to the total.
    it->second.erase(pos);
    SendCallback();
}

void GameNotificationHandler::ClearAllNotifications() {
    if (notificationDictonary) notificationDictonary->clear();
    SendCallback();
}

int GameNotificationHandler::TotalCount() const {
    if (!notificationDictonary) return 0;
    size_t n = 0;
    for (auto& [d, list] : *notificationDictonary) n += list.size();
    return static_cast<int>(n);
}

bool GameNotificationHandler::Has(Hospital::DepartmentType d, NotificationType t) const {
    if (!notificationDictonary) return false;
    auto it = notificationDictonary->find(d);
    return it != notificationDictonary->end() &&
           std::find(it->second.begin(), it->second.end(), t) != it->second.end();
}

void GameNotificationHandler::SendCallback() {
    // An empty std::function would throw when called, hence the test.
    if (notificationUpdateCallback) notificationUpdateCallback(TotalCount());
}

}  // namespace Management::GameNotifications
