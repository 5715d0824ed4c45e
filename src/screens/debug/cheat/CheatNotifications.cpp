/*
 * Backs the cheat menu's notification controls. Each setter stores its value first and then emits
 * changed, so that a property read in answer to the signal gives the new value. The device
 * switches and the free key's countdown go through the overrides, while the silent flag lives in
 * this object and goes along with both kinds of scheduled notification.
 */
#include "screens/debug/cheat/CheatNotifications.h"

#include "services/messages/LocalNotificationsService.h"

CheatNotifications::CheatNotifications(LocalNotificationsService& notifications, device::Preferences& preferences)
    : _notifications(notifications), _overrides(preferences) {}

// Walks the same enumeration as TimerTypeIds, so a position in one list belongs to the same
// position in the other.
QStringList CheatNotifications::TimerTypes() const {
    QStringList names;
    for (const TimerType type : EnumValues<TimerType>()) names << EnumName(type);
    return names;
}

QList<int> CheatNotifications::TimerTypeIds() const {
    QList<int> ids;
    for (const TimerType type : EnumValues<TimerType>()) ids << int(type);
    return ids;
}

void CheatNotifications::SetSilent(bool silent) {
    _silent = silent;
    emit changed();
}

void CheatNotifications::SetDeeplinkTest(bool on) {
    _overrides.SetNotificationDeeplinkTestEnabled(on);
    emit changed();
}

void CheatNotifications::SetOffersTest(bool on) {
    _overrides.SetNotificationDeeplinkOffersTestEnabled(on);
    emit changed();
}

void CheatNotifications::SetResumeLastSession(bool on) {
    _overrides.SetResumeLastSessionEnabled(on);
    emit changed();
}

void CheatNotifications::SetFreeKeyTimer(int seconds) {
    _overrides.SetFreeKeyTimer(seconds);
    emit changed();
}

void CheatNotifications::ScheduleNotification(int seconds) {
    // With 5 seconds and the flag off, the message reads "Timer: 5s. silent:False".
    const QString message = Format("Timer: {0}s. silent:{1}", seconds, _silent ? "True" : "False");
    _notifications.ScheduleNotification(kTitle, message, seconds, _silent);
}

// Takes a number from TimerTypeIds and casts it back to the enum. The delay is kConcreteSeconds
// whatever the timer.
void CheatNotifications::ScheduleNotificationConcrete(int timerTypeId) {
    const auto* reminder = _notifications.FindReminder(TimerType(timerTypeId));
    if (!reminder) return;
    _notifications.ScheduleNotification(reminder->Title(), reminder->Message(), kConcreteSeconds, _silent);
}
