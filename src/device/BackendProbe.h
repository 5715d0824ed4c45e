// Keeps a Reachability up to date by knocking at a backend's port every few seconds.
#pragma once

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include "device/Reachability.h"

namespace device {

class BackendProbe : public QObject {
    Q_OBJECT
public:
    BackendProbe(QUrl backend, Reachability& reachability);

private:
    void Knock();

    QUrl _backend;
    Reachability& _reachability;
    QTcpSocket _socket;
    QTimer _timer;
};

}  // namespace device
