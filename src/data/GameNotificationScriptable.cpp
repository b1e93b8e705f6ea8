/*
 * Loads the text shown for each notification type and looks it up on demand. LoadAsset supplies
 * the bytes and FromJson checks the records one by one, reporting by position. Load problems go to
 * the caller's `problems`, while a failed lookup at run time goes to the log.
 */
#include "data/GameNotificationScriptable.h"

#include <nlohmann/json.hpp>

#include "data/AssetFiles.h"
#include "platform/JsonLimits.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"

namespace Management::GameNotifications {

// An empty result is ambiguous: a record kept with an empty message returns the same value as an
// absent type, but only the latter logs an error.
std::string GameNotificationScriptable::GetNotificationMessage(NotificationType type) const {
    for (const auto& d : notificationDataArr)
        if (d.notificationType == type) return d.message;
    Engine::Log::Error("Game Error!! No message for notification " + Engine::EnumName(type));
    return "";
}

std::optional<GameNotificationScriptable> GameNotificationScriptable::FromJson(
    const std::string& text, const Scriptable::DataProblems& problems) {
    const std::string file = std::string("data/") + AssetFileName;
    std::string parseError;
    nlohmann::json j = Engine::ParseJson(text, Engine::JsonLimits::Assets(), &parseError)
                           .value_or(nlohmann::json());
    if (!j.is_object()) {
        problems.Report(file + ": not a JSON object" +
                        (parseError.empty() ? std::string() : ": " + parseError));
        return std::nullopt;
    }
    GameNotificationScriptable out;
    auto list = j.find("notificationDataArr");
    if (list == j.end() || !list->is_array()) {
        problems.Report(file + ": missing the \"notificationDataArr\" list");
        // A valid object without the list gives an empty table, not none, so callers cannot take a
        // returned value as proof that messages exist.
        return out;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& r = (*list)[i];
        const std::string where = file + " entry " + std::to_string(i);
        const std::string name = Engine::SceneFields::String(r, "notificationType", "");
        auto type = Engine::EnumParse<NotificationType>(name);
        // The skip for an unknown type waits until the message has been checked too, so a record
        // with both faults gets two reports in one run.
        if (!type) problems.Report(where + ": unknown notificationType \"" + name + "\"");
        NotificationData d;
        d.message = Engine::SceneFields::String(r, "message", "");
        if (d.message.empty()) problems.Report(where + ": empty message");
        if (!type) continue;  // left out
        d.notificationType = *type;
        out.notificationDataArr.push_back(std::move(d));
    }
    return out;
}

std::optional<GameNotificationScriptable> GameNotificationScriptable::LoadAsset(
    const std::string& assetsDir, const Scriptable::DataProblems& problems) {
    const std::optional<std::string> bytes =
        Scriptable::AssetFiles::ReadDataFile(assetsDir, AssetFileName, problems);
    if (!bytes) return std::nullopt;
    return FromJson(*bytes, problems);
}

}  // namespace Management::GameNotifications
