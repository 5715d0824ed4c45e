// Which timers remind the player when they end, and with what words.
#pragma once

#include "device/Device.h"
#include "services/foundation/ServiceWithRemoteConfig.h"
#include "services/foundation/TimerExtensions.h"

// The remotely configurable list in which LocalNotificationsService looks up a timer's reminder.
struct LocalNotificationsConfiguration : RemoteConfiguration {
    static constexpr auto kName = "LocalNotificationsConfiguration";

    struct LocalNotificationData {
        // Forms the translation keys: "ads" would give "LocalNotifications/ads_title" and
        // "LocalNotifications/ads_message", looked up at each call.
        QString alias;
        TimerType type = TimerType::DiamondsAds;
        bool enabled = false;
        JSON_MEMBERS(alias, type, enabled)

        QString Title() const { return device::Current().terms.Translate("LocalNotifications/" + alias + "_title"); }
        QString Message() const {
            return device::Current().terms.Translate("LocalNotifications/" + alias + "_message");
        }
    };

    // Order matters when a type occurs twice, since the lookup takes the first entry.
    QList<LocalNotificationData> data;
    JSON_MEMBERS(RemoteVariableID, data)
};
