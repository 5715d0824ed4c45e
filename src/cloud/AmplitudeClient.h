#pragma once

#include <QMap>
#include <QVariantMap>
#include <optional>

#include "cloud/EventQueue.h"
#include "cloud/Settings.h"
#include "cloud/Transport.h"

namespace cloud {

// Product analytics. An event carries the ids, the session and the user properties of the moment it is logged, and
// goes out in a batch about a second later.
class AmplitudeClient : public QObject {
    Q_OBJECT
public:
    AmplitudeClient(Transport& transport, DataFolder& folder);

    // The address events are sent to and the project's key. Events are kept until `Init`: nothing goes out before.
    void SetServerUrl(const QString& url) { _serverUrl = url; }
    void Init(const QString& apiKey) {
        _apiKey = apiKey;
        _initialised = true;
    }

    // An event needs at least one of the two.
    void SetDeviceId(const QString& id) { _deviceId = id; }
    void SetUserId(const QString& id) { _userId = id; }
    // A text, an integer or a flag.
    void SetUserProperty(const QString& name, const QVariant& value) { _userProperties.insert(name, value); }

    // `properties` is a JSON object.
    void LogEvent(const QString& name, const Json& properties);

    // Logging writes each event to the game's log as it is queued. Session tracking marks each session's bounds
    // with the events "session_start" and "session_end"; events name their session either way.
    void SetLoggingEnabled(bool enabled) { _logging = enabled; }
    void SetTrackSessionsEnabled(bool enabled) { _trackSessions = enabled; }

    // A session lasts while the game is in front, and goes on after a short time in the background. Until the
    // first call of `Foreground` events belong to no session.
    void Foreground();
    void Background();
    static constexpr qint64 kSessionGapMs = 5 * 60 * 1000;

    EventQueue& Queue() { return _queue; }

private:
    void Queue(const QString& name, const Json& properties, qint64 time, qint64 session);
    Task<QByteArrayList> Send(QByteArrayList events);

    Transport& _transport;
    QString _serverUrl;
    QString _apiKey;
    bool _initialised = false;
    QString _deviceId;
    QString _userId;
    QVariantMap _userProperties;
    bool _logging = false;
    bool _trackSessions = true;
    // The session's start in milliseconds of the wall clock, which is also its id; -1 for none.
    qint64 _sessionId = -1;
    std::optional<qint64> _backgroundSince;
    EventQueue _queue;
};

}  // namespace cloud
