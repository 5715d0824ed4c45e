// The cheat menu's notifications: a test notification after some seconds, the configured reminder of a timer, and
// what testers keep on the device: quicker story and re-engagement reminders in a debug build, how long the free key's
// countdown lasts there, and whether the home screen goes back into the episode in which the game was left.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QStringList>

#include "screens/debug/cheat/CheatSection.h"
#include "services/foundation/CheatOverrides.h"

class LocalNotificationsService;

class CheatNotifications : public CheatSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    // Whether the notifications that this section posts are silent. Not kept.
    Q_PROPERTY(bool silent READ Silent NOTIFY changed)
    Q_PROPERTY(bool deeplinkTest READ DeeplinkTest NOTIFY changed)
    Q_PROPERTY(bool offersTest READ OffersTest NOTIFY changed)
    Q_PROPERTY(bool resumeLastSession READ ResumeLastSession NOTIFY changed)
    // In seconds; it takes effect when the countdown starts next.
    Q_PROPERTY(int freeKeyTimer READ FreeKeyTimer NOTIFY changed)
    // The timers by name, in the order of their numbers, and those numbers.
    Q_PROPERTY(QStringList timerTypes READ TimerTypes CONSTANT)
    Q_PROPERTY(QList<int> timerTypeIds READ TimerTypeIds CONSTANT)
public:
    static constexpr auto kTitle = "Test Notification";
    // A timer's reminder comes after this long.
    static constexpr int kConcreteSeconds = 10;

    CheatNotifications(LocalNotificationsService& notifications, device::Preferences& preferences);

    bool Silent() const { return _silent; }
    bool DeeplinkTest() const { return _overrides.NotificationDeeplinkTestEnabled(); }
    bool OffersTest() const { return _overrides.NotificationDeeplinkOffersTestEnabled(); }
    bool ResumeLastSession() const { return _overrides.ResumeLastSessionEnabled(); }
    int FreeKeyTimer() const { return _overrides.FreeKeyTimer(); }
    QStringList TimerTypes() const;
    QList<int> TimerTypeIds() const;

    Q_INVOKABLE void SetSilent(bool silent);
    Q_INVOKABLE void SetDeeplinkTest(bool on);
    Q_INVOKABLE void SetOffersTest(bool on);
    Q_INVOKABLE void SetResumeLastSession(bool on);
    Q_INVOKABLE void SetFreeKeyTimer(int seconds);

    Q_INVOKABLE void ScheduleNotification(int seconds);
    // The first configured reminder of that timer, in its own words; nothing when none is configured.
    Q_INVOKABLE void ScheduleNotificationConcrete(int timerTypeId);

signals:
    void changed();

private:
    LocalNotificationsService& _notifications;
    CheatOverrides _overrides;
    bool _silent = false;
};
