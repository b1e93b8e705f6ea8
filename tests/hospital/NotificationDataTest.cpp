/*
 * Checks notification texts in two ways: the shipped asset is loaded and looked up for each entry
 * of the type enum, and a small inline JSON shows what happens to unknown names and absent
 * records. The data object stands alone, so neither test needs a scene.
 */
#include <gtest/gtest.h>

#include "HospitalTestSupport.h"
#include "platform/Log.h"
#include "data/GameNotificationScriptable.h"

using Management::GameNotifications::GameNotificationScriptable;
using Management::GameNotifications::NotificationType;

namespace {

TEST(NotificationData, EveryNotificationTypeHasItsMessage) {
    Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
    auto data = GameNotificationScriptable::LoadAsset(Engine::Paths::AssetsDir());
    ASSERT_TRUE(data.has_value());
    // Walking the enum's own table makes a newly added type fail here until the asset has a text
    // for it.
    for (const auto& [type, name] : Engine::EnumTable<NotificationType>::entries)
        EXPECT_FALSE(data->GetNotificationMessage(type).empty()) << name;
    EXPECT_EQ(data->GetNotificationMessage(NotificationType::DEPARTMENT_UPGRADE_NEEDED),
              "Patients are leaving! Add seats or upgrade.");
}

TEST(NotificationData, AMissingTypeIsReportedAndGivesNoText) {
    auto data = GameNotificationScriptable::FromJson(
        R"({"notificationDataArr":[{"notificationType":"PARKING_FULL","message":"Full"},
                                   {"notificationType":"NOT_A_TYPE","message":"?"}]})");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->notificationDataArr.size(), 1u);
    Engine::LogCapture log;
    EXPECT_EQ(data->GetNotificationMessage(NotificationType::PHARMACY_QUEUE_FULL), "");
    EXPECT_TRUE(Engine::Log::ContainsPrefix("Game Error!! No message for notification"));
}

}  // namespace
