/*
 * Keeps a streaming GET open and turns its bytes into events. Receive cuts them into lines,
 * ReadLine gathers the fields until a blank line completes the event, and a closed connection
 * leads back to Connect.
 */
#include "cloud/EventStream.h"

#include <nlohmann/json.hpp>

#include "cloud/Wire.h"
#include "core/Clock.h"

namespace cloud {

EventStream::EventStream(Transport& transport, Request request) : _transport(transport), _request(std::move(request)) {
    _request.method = "GET";
    _request.headers["accept"] = "text/event-stream";
    Connect();
}

void EventStream::Connect() {
    // Half an event from the broken connection must not run into the new one.
    _unread = _name = _data = QByteArray();
    _connection = _transport.Open(_request);
    connect(_connection.get(), &Connection::OnReceived, this, &EventStream::Receive);
    connect(_connection.get(), &Connection::OnClosed, this, [this] { ReconnectLater(); });
}

Task<> EventStream::ReconnectLater() {
    _connection.reset();
    co_await DelayReal(1);
    Connect();
}

void EventStream::Receive(const QByteArray& bytes) {
    QByteArrayList lines = (_unread + bytes).split('\n');
    // The last piece has no line end yet: of "data: 1\nda", "da" waits for more bytes.
    _unread = lines.takeLast();
    // A receiver of OnEvent may destroy this stream, and the remaining lines are then skipped.
    const QPointer alive(this);
    for (const QByteArray& line : lines) {
        if (alive) ReadLine(line.trimmed());
    }
}

void EventStream::ReadLine(const QByteArray& line) {
    const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed();
    if (line.startsWith("event:")) {
        _name = value;
    } else if (line.startsWith("data:")) {
        _data += value + '\n';
    } else if (line.isEmpty() && !_data.isEmpty()) {
        emit OnEvent(std::exchange(_name, {}), wire::ParseOrNull(std::exchange(_data, {})));
    }
}

}  // namespace cloud
