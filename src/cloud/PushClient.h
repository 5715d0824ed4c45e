#pragma once

#include <QList>
#include <QMap>

#include "cloud/EventStream.h"
#include "cloud/Settings.h"

namespace cloud {

struct PushMessage {
    QString from;
    QList<std::pair<QString, QString>> data;  // in the sender's order
};

// Push messages from the local backend's stream, which is kept open from Start on.
class PushClient : public QObject {
    Q_OBJECT
public:
    PushClient(Transport& transport, const Settings& settings) : _transport(transport), _settings(settings) {}

    // The same installation id (the device id serves) always gets the same token.
    void Start(const QString& installationId);
    // Empty until OnTokenReceived.
    const QString& Token() const { return _token; }

    // The wish is sent as soon as there is a token, and again after every break of the stream.
    void Subscribe(const QString& topic) { SetTopic(topic, true); }
    void Unsubscribe(const QString& topic) { SetTopic(topic, false); }

signals:
    void OnTokenReceived(const QString& token);
    void OnMessageReceived(const cloud::PushMessage& message);

private:
    void HandleEvent(const QByteArray& name, const Json& data);
    void SetTopic(const QString& topic, bool subscribed);
    Task<> SendTopic(QString topic);

    Transport& _transport;
    const Settings& _settings;
    std::unique_ptr<EventStream> _stream;
    QString _token;
    QMap<QString, bool> _topics;
};

}  // namespace cloud
