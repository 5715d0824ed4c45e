#pragma once

#include "cloud/Transport.h"
#include "core/Json.h"

namespace cloud {

// Server-sent events with JSON data. It connects again a second after every break, until it is destroyed, which is
// safe from its own signal.
class EventStream : public QObject {
    Q_OBJECT
public:
    EventStream(Transport& transport, Request request);

signals:
    void OnEvent(const QByteArray& name, const Json& data);

private:
    void Connect();
    Task<> ReconnectLater();
    void Receive(const QByteArray& bytes);
    void ReadLine(const QByteArray& line);

    Transport& _transport;
    Request _request;
    std::unique_ptr<Connection> _connection;
    QByteArray _unread;
    QByteArray _name;
    QByteArray _data;
};

}  // namespace cloud
