/*
 * Reads, writes and watches database nodes over HTTP, each node at its own ".json" address. Set
 * alone adds the session ticket, and Increment goes through it.
 */
#include "cloud/DatabaseClient.h"

#include <QUrlQuery>
#include <nlohmann/json.hpp>

#include "cloud/EventStream.h"
#include "cloud/Wire.h"

namespace cloud {

using namespace wire;

Task<Result<Json>> DatabaseClient::Get(QString path) {
    co_return ReadAnswer(co_await _transport.Send({.method = "GET", .url = UrlOf(path)}));
}

Task<Result<Json>> DatabaseClient::Set(QString path, Json value) {
    QUrl url = UrlOf(path);
    url.setQuery(QUrlQuery{{"auth", _playFab.SessionTicket()}});
    co_return ReadAnswer(co_await _transport.Send(JsonRequest(url, value, "PUT")));
}

Task<Result<Json>> DatabaseClient::Increment(QString path, qint64 amount) {
    // The server does the adding, so increments from two players at once both count.
    return Set(std::move(path), {{".sv", {{"increment", amount}}}});
}

std::unique_ptr<QObject> DatabaseClient::Listen(const QString& path, std::function<void(const Json&)> onValue) {
    auto stream = std::make_unique<EventStream>(_transport, Request{.url = UrlOf(path)});
    connect(stream.get(), &EventStream::OnEvent, [onValue](const QByteArray& name, const Json& event) {
        // A put at "/" carries the node's whole value, which also comes first after a
        // reconnection.
        if (name == "put" && Member(event, "path") == "/") onValue(Member(event, "data"));
    });
    return stream;
}

QUrl DatabaseClient::UrlOf(const QString& path) const {
    // Slashes stay as separators, while a "?" becomes %3F and cannot begin a query.
    return Address(_settings.addresses.database, "/" + QUrl::toPercentEncoding(path, "/") + ".json");
}

}  // namespace cloud
