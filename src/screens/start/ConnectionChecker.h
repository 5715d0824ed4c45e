// Watches the network for the whole run. Until the engine is initialised, an outage freezes game time behind a notice
// of this overlay's own, which goes by itself; from then on it shows the NoInternetConnectionPopup.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "device/Reachability.h"
#include "novel/Engine.h"

namespace novel {
class UIManager;
}

class ConnectionChecker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool holdingStart READ HoldingStart NOTIFY changed)
public:
    // Made before the engine starts.
    ConnectionChecker(novel::Engine& engine, device::Reachability& network, novel::Later<novel::UIManager> uis);

    bool HoldingStart() const { return _holdingStart; }

signals:
    void changed();

private:
    void Check();

    novel::Engine& _engine;
    device::Reachability& _network;
    novel::Later<novel::UIManager> _uis;
    bool _holdingStart = false;
};
