#pragma once

#include <QDateTime>

#include "cloud/Result.h"
#include "cloud/Settings.h"
#include "cloud/Transport.h"

namespace cloud {

// Reads the time from the Date header of a web server's answer.
class TimeClient : public QObject {
    Q_OBJECT
public:
    TimeClient(Transport& transport, const Settings& settings) : _transport(transport), _settings(settings) {}

    // In UTC. An error status and a missing or unreadable header are errors.
    Task<Result<QDateTime>> Fetch();

private:
    Transport& _transport;
    const Settings& _settings;
};

}  // namespace cloud
