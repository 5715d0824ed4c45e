/*
 * Opens a TCP connection to the backend at once and then every 4 seconds, and closes it as soon as
 * it stands. A connection means reachable, a socket error unreachable; no request is sent.
 */
#include "device/BackendProbe.h"

#include <chrono>

namespace device {

namespace {
constexpr std::chrono::seconds kKnockInterval{4};
}

BackendProbe::BackendProbe(QUrl backend, Reachability& reachability)
    : _backend(std::move(backend)), _reachability(reachability) {
    connect(&_socket, &QTcpSocket::connected, this, [this] {
        _socket.disconnectFromHost();
        _reachability.SetReachable(true);
    });
    connect(&_socket, &QTcpSocket::errorOccurred, this, [this] { _reachability.SetReachable(false); });
    connect(&_timer, &QTimer::timeout, this, &BackendProbe::Knock);
    _timer.start(kKnockInterval);
    Knock();
}

void BackendProbe::Knock() {
    const bool unanswered = _socket.state() != QAbstractSocket::UnconnectedState;
    // An attempt still open at the next knock counts as a failure, and is dropped because
    // connectToHost needs an unconnected socket.
    if (unanswered) {
        _socket.abort();
        _reachability.SetReachable(false);
    }
    // A port in the address wins; without one, https takes 443 and any other scheme 80.
    _socket.connectToHost(_backend.host(), _backend.port(_backend.scheme() == "https" ? 443 : 80));
}

}  // namespace device
