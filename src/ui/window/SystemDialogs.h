// What a phone's system would draw over the game: the notification question and the notice after sharing.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "device/NotificationPermission.h"
#include "device/Sharing.h"

namespace ui {

class SystemDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window has one.")
    Q_PROPERTY(bool asking READ IsAsking NOTIFY changed)
public:
    SystemDialogs(device::NotificationPermission& permission, device::Sharing& sharing) : _permission(permission) {
        connect(&permission, &device::NotificationPermission::OnAskingChanged, this, &SystemDialogs::changed);
        connect(&sharing, &device::Sharing::OnNotice, this, &SystemDialogs::noticed);
    }

    bool IsAsking() const { return _permission.IsAsking(); }
    Q_INVOKABLE void Answer(bool allowed) { _permission.Answer(allowed); }

signals:
    void changed();
    void noticed(const QString& message);

private:
    device::NotificationPermission& _permission;
};

}  // namespace ui
