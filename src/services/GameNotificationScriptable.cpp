/*
 * Loads the table of notification texts from a JSON asset and looks messages up by type. LoadAsset
 * reads the file within the asset size limit and passes the text to FromJson, which builds the
 * list that GetNotificationMessage searches. An unusable file gives no table at all, while a row
 * with an unknown type is logged and skipped.
 */
#include "services/GameNotificationScriptable.h"
#include "platform/BoundedRead.h"
#include "platform/JsonLimits.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/JsonLimits.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"

namespace Management::GameNotifications {

// Scans in file order, so the first of two rows with the same type wins. A type without a row is
// logged and gives an empty message.
std::string GameNotificationScriptable::GetNotificationMessage(NotificationType type) const {
    for (const auto& d : notificationDataArr)
        if (d.notificationType == type) return d.message;
    Engine::Log::Error("Game Error!! No message for notification " + Engine::EnumName(type));
    return "";
}

std::optional<GameNotificationScriptable> GameNotificationScriptable::FromJson(
    const std::string& text) {
    std::string parseError;
    // A parse failure becomes a null value, so broken JSON and JSON of the wrong shape both end at
    // the object check below.
    nlohmann::json j = Engine::ParseJson(text, Engine::JsonLimits::Assets(), &parseError)
                           .value_or(nlohmann::json());
    if (!j.is_object()) {
        Engine::Log::Error("Game Error!! The notification texts are not a JSON object");
        return std::nullopt;
    }
    GameNotificationScriptable out;
    for (const auto& r : Engine::SceneFields::List(j, "notificationDataArr")) {
        auto type = Engine::EnumParse<NotificationType>(Engine::SceneFields::String(r, "notificationType", ""));
        if (!type) {
            Engine::Log::Error("Game Error!! Unknown notification type: " + r.dump());
            continue;
        }
        NotificationData d;
        d.notificationType = *type;
        d.message = Engine::SceneFields::String(r, "message", "");
        out.notificationDataArr.push_back(std::move(d));
    }
    return out;
}

std::optional<GameNotificationScriptable> GameNotificationScriptable::LoadAsset(
    const std::string& assetsDir) {
    const std::string path = assetsDir + "/data/" + AssetFileName;
    Engine::BoundedRead read = Engine::BoundedRead::File(path, Engine::JsonLimits::Assets().maxBytes);
    if (!read.ok()) {
        // Only a missing file gets its own message; for other failures the reader's error text is
        // logged.
        Engine::Log::Error(read.status == Engine::BoundedRead::Status::Missing ? "Game Error!! Notification texts not found: " + path : read.error);
        return std::nullopt;
    }
    return FromJson(read.bytes);
}

}  // namespace Management::GameNotifications
