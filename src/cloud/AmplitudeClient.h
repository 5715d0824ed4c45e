#pragma once

#include <QMap>
#include <QVariantMap>

#include "cloud/EventQueue.h"
#include "cloud/Settings.h"
#include "cloud/Transport.h"

namespace cloud {

// Product analytics. An event carries the ids and user properties of the moment it is logged, and goes out in a
// batch about a second later.
class AmplitudeClient : public QObject {
    Q_OBJECT
public:
    AmplitudeClient(Transport& transport, const Settings& settings, DataFolder& folder);

    // An event needs at least one of the two.
    void SetDeviceId(const QString& id) { _deviceId = id; }
    void SetUserId(const QString& id) { _userId = id; }
    // A text, an integer or a flag.
    void SetUserProperty(const QString& name, const QVariant& value) { _userProperties.insert(name, value); }

    // `properties` is a JSON object.
    void LogEvent(const QString& name, const Json& properties);

    EventQueue& Queue() { return _queue; }

private:
    Task<QByteArrayList> Send(QByteArrayList events);

    Transport& _transport;
    const Settings& _settings;
    QString _deviceId;
    QString _userId;
    QVariantMap _userProperties;
    EventQueue _queue;
};

}  // namespace cloud
