/*
 * Connects notifications to the engine at startup. A device::Notifications is built from the
 * device's parts and the tapped id and given to the engine to keep, the Firebase receiver is
 * constructed on the spot and registered ready, and the two remaining services are only
 * registered, with the start priority of reminders.
 */
#include "services/messages/Messages.h"

#include "device/Device.h"
#include "device/Notifications.h"
#include "novel/Engine.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/StartPhases.h"
#include "services/messages/FirebaseMessageReceiver.h"
#include "services/messages/IMessageReceiver.h"
#include "services/messages/LocalNotificationsService.h"
#include "services/messages/RequestNotifications.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerLinks.h"
#include "services/progress/profile/PlayerProfileService.h"

void AddMessages(novel::Engine& engine, const QString& tapped) {
    auto& device = engine.Get<device::Device>();
    engine.Keep(
        std::make_unique<device::Notifications>(device.data, device.lifecycle, device.notificationPermission, tapped));
    engine.AddReady<FirebaseMessageReceiver, IMessageReceiver, IPushData>(engine.Construct<FirebaseMessageReceiver>());
    // Registered as IRetentionReminders too, so that a feature can schedule a story's reminder
    // without including this class.
    engine.Add<LocalNotificationsService, IRetentionReminders>({.priority = StartPhase::Reminders});
    engine.Add<RequestNotifications>({.priority = StartPhase::Reminders});
}
