/*
 * Passes displayed and cancelled notifications on to the desktop over the D-Bus session bus. Show
 * waits for the icons, sends the Notify call and keeps the number that the service replies with;
 * Close looks that number up by the notification's own id. The calls are asynchronous, so the game
 * does not wait for the service.
 */
#include "device/DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>

namespace device {

namespace {

QDBusPendingCall CallDesktop(const QString& method, const QVariantList& arguments) {
    const QString service = "org.freedesktop.Notifications";
    auto call = QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

}  // namespace

DesktopNotifier::DesktopNotifier(Notifications& notifications, DataFolder& folder, const Content& content)
    : _look(notifications, folder, content) {
    connect(&notifications, &Notifications::OnDisplayed, this, &DesktopNotifier::Show);
    connect(&notifications, &Notifications::OnCancelled, this, &DesktopNotifier::Close);
}

Task<> DesktopNotifier::Show(Notification notification) {
    constexpr uint kReplacesNothing = 0;
    constexpr int kUsualTimeOut = -1;
    const DesktopNotification look = co_await _look.LookOf(notification);
    // The order is that of the service's Notify call, and D-Bus derives the argument types from
    // these values: the id must stay unsigned and the time-out signed.
    const QVariantList arguments = {"Vantorel", kReplacesNothing, look.appIcon, look.summary,
                                    look.body,  QStringList(),    look.hints,   kUsualTimeOut};

    auto* call = new QDBusPendingCallWatcher(CallDesktop("Notify", arguments), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call, id = notification.id] {
        // An error reply, as when no service runs, stores nothing, so a later Close sends nothing
        // for it.
        if (const QDBusPendingReply<uint> reply = *call; reply.isValid()) _desktopIds.insert(id, reply.value());
        call->deleteLater();
    });
}

void DesktopNotifier::Close(int id) {
    // `take` also removes the entry, so cancelling the same id twice closes it once.
    if (_desktopIds.contains(id)) CallDesktop("CloseNotification", {_desktopIds.take(id)});
}

}  // namespace device
