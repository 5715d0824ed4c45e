#pragma once

#include <QNetworkAccessManager>
#include <chrono>

#include "cloud/Transport.h"

namespace cloud {

// The real network. A stepped clock settles each request before it moves on, and time-outs run on the system's
// clock, so stepping never fires them.
class NetworkTransport : public Transport {
    Q_OBJECT
public:
    // How long a request may go without an answer.
    static constexpr std::chrono::seconds kTimeout{20};

    explicit NetworkTransport(std::chrono::milliseconds timeout = kTimeout);
    ~NetworkTransport() override;

    Task<Response> Send(Request request) override;
    std::unique_ptr<Connection> Open(Request request) override;

private:
    std::chrono::milliseconds _timeout;
    QNetworkAccessManager _network;
};

}  // namespace cloud
