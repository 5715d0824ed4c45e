#pragma once

#include "cloud/EventQueue.h"
#include "cloud/Settings.h"
#include "cloud/Transport.h"

namespace cloud {

// In-app events for attribution. They go out one by one, about a second after they are logged.
class AppsFlyerClient : public QObject {
    Q_OBJECT
public:
    AppsFlyerClient(Transport& transport, const Settings& settings, DataFolder& folder);

    // An event needs the id of the installation; the unique device id serves.
    void SetAppsFlyerId(const QString& id) { _appsFlyerId = id; }
    void SetCustomerUserId(const QString& id) { _customerUserId = id; }

    // `values` is a JSON object.
    void LogEvent(const QString& name, const Json& values);

    EventQueue& Queue() { return _queue; }

private:
    Task<QByteArrayList> Send(QByteArrayList events);

    Transport& _transport;
    const Settings& _settings;
    QString _appsFlyerId;
    QString _customerUserId;
    EventQueue _queue;
};

}  // namespace cloud
