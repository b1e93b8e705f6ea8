#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/DataProblems.h"
#include "types/NotificationType.h"

namespace Management::GameNotifications {

// The message shown for each notification type.
class GameNotificationScriptable {
  public:
    class NotificationData {
      public:
        GameNotifications::NotificationType notificationType =
            GameNotifications::NotificationType::PARKING_FULL;
        std::string message;
        GameNotifications::NotificationType GetNotificationType() const { return notificationType; }
        const std::string& Message() const { return message; }
    };

    std::vector<NotificationData> notificationDataArr;

    // The message of the first record of that type; empty (with an error line) when none.
    std::string GetNotificationMessage(GameNotifications::NotificationType notificationType) const;

    static constexpr const char* AssetFileName = "game_notifications.json";
    // Reads data/game_notifications.json; none (reported) when it is missing or not a JSON
    // object. A record of an unknown type is reported and left out; an empty message is
    // reported and kept.
    static std::optional<GameNotificationScriptable> LoadAsset(const std::string& assetsDir,
                                                               const Scriptable::DataProblems& problems = {});
    static std::optional<GameNotificationScriptable> FromJson(const std::string& text,
                                                              const Scriptable::DataProblems& problems = {});
};

}  // namespace Management::GameNotifications
