// Covers the game while the network is gone. Its retry button closes it once the network is back, unless a resource
// failed to load meanwhile: then it asks the player to reopen the game.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "device/Reachability.h"
#include "novel/state/StateManager.h"
#include "novel/uis/ManagedUI.h"

class NoInternetConnectionPopup : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool mustReopen READ MustReopen NOTIFY changed)
public:
    NoInternetConnectionPopup(device::Reachability& network, novel::StateManager& state);

    bool MustReopen() const { return _mustReopen; }
    Q_INVOKABLE void CheckConnection();

signals:
    void changed();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    device::Reachability& _network;
    novel::StateManager& _state;
    bool _mustReopen = false;
};
