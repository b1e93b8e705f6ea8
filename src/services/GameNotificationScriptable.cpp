#include "services/GameNotificationScriptable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Log.h"

namespace Management::GameNotifications {

std::string GameNotificationScriptable::GetNotificationMessage(NotificationType type) const {
    for (const auto& d : notificationDataArr)
        if (d.notificationType == type) return d.message;
    Engine::Log::Error("Game Error!! No message for notification " + Engine::EnumName(type));
    return "";
}

std::optional<GameNotificationScriptable> GameNotificationScriptable::FromJson(
    const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Engine::Log::Error("Game Error!! The notification texts are not a JSON object");
        return std::nullopt;
    }
    GameNotificationScriptable out;
    for (const auto& r : j.value("notificationDataArr", nlohmann::json::array())) {
        auto type = Engine::EnumParse<NotificationType>(r.value("notificationType", ""));
        if (!type) {
            Engine::Log::Error("Game Error!! Unknown notification type: " + r.dump());
            continue;
        }
        NotificationData d;
        d.notificationType = *type;
        d.message = r.value("message", "");
        out.notificationDataArr.push_back(std::move(d));
    }
    return out;
}

std::optional<GameNotificationScriptable> GameNotificationScriptable::LoadAsset(
    const std::string& assetsDir) {
    const std::string path = assetsDir + "/data/" + AssetFileName;
    std::ifstream in(path);
    if (!in) {
        Engine::Log::Error("Game Error!! Notification texts not found: " + path);
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return FromJson(ss.str());
}

}  // namespace Management::GameNotifications
