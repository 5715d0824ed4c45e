#pragma once

#include <QHash>

#include "cloud/Transport.h"

namespace cloud {

// Holds back the repeat of a failed request until a second of real time has passed, whoever sends it, so that a
// caller that retries at once cannot flood the network. Other requests pass straight through.
class PacedTransport : public Transport {
    Q_OBJECT
public:
    explicit PacedTransport(Transport& inner) : _inner(inner) {}

    Task<Response> Send(Request request) override;
    std::unique_ptr<Connection> Open(Request request) override { return _inner.Open(std::move(request)); }

private:
    Transport& _inner;
    QHash<size_t, double> _notBefore;  // real time in seconds, by the request's fingerprint
};

}  // namespace cloud
