// The local date and time that every timer and day rule uses. It comes from a server and is counted on from there, so
// changing the device's clock does not move it. A debug build uses the device's clock.
#pragma once

#include <QDateTime>
#include <chrono>

#include "core/Cancellation.h"
#include "novel/Service.h"

class AppLifecycle;
namespace cloud {
class TimeClient;
}
namespace device {
class Device;
}

class ValidDateTime : public novel::Service {
    Q_OBJECT
public:
    ValidDateTime(cloud::TimeClient& server, AppLifecycle& lifecycle, device::Device& device);

    // Advances in steps of ten seconds of game time. Until this service is initialised it is the device's time.
    static QDateTime NowCached();
    // The midnight that began today.
    static QDateTime Today();
    // What is left of today up to the next midnight, rounded up: a wait that ends in the same day would begin that
    // day again.
    static std::chrono::seconds UntilTomorrow();

    Task<> InitializeServiceAsync() override;

private:
    Task<> ValidateAsync();

    cloud::TimeClient& _server;
    AppLifecycle& _lifecycle;
    const bool _debugBuild;
    CancellationSource _request;
    QDateTime _validated;
    double _gameTimeAtValidation = 0;
};
