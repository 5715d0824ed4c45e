// Covers the game for good once another device has signed in to the same player. An overlay.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "device/Lifecycle.h"
#include "services/messages/IMessageReceiver.h"

class ActiveSessionAlert : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
public:
    ActiveSessionAlert(IMessageReceiver& messages, device::Lifecycle& lifecycle) : _lifecycle(lifecycle) {
        connect(&messages, &IMessageReceiver::OnSessionTerminated, this, &ActiveSessionAlert::Show);
    }

    bool IsShown() const { return _shown; }
    Q_INVOKABLE void CloseApp() { _lifecycle.Quit(); }

signals:
    void changed();

private:
    void Show() {
        _shown = true;
        emit changed();
    }

    device::Lifecycle& _lifecycle;
    bool _shown = false;
};
