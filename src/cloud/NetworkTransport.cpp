#include "cloud/NetworkTransport.h"

#include <QMetaEnum>
#include <QNetworkReply>
#include <QTimer>

#include "core/Clock.h"

namespace cloud {
namespace {

// Servers send a keep-alive event at least every half minute.
constexpr std::chrono::milliseconds kLongestSilence = std::chrono::seconds(75);

QNetworkReply* Start(QNetworkAccessManager& network, const Request& request) {
    QNetworkRequest outgoing(request.url);
    // A redirect to another host would take the ticket along.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : request.headers.asKeyValueRange()) outgoing.setRawHeader(name, value);
    if (request.method == "GET") return network.get(outgoing);
    return network.sendCustomRequest(outgoing, request.method, request.body);
}

int StatusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Qt's own error text quotes the address, so the error's name stands in for it.
QString FailureOf(const QNetworkReply& reply) {
    if (reply.error() == QNetworkReply::OperationCanceledError) return "The server did not answer in time.";
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
    return QString("The server cannot be reached (%1).").arg(name);
}

Response ResponseOf(QNetworkReply& reply) {
    const bool brokeOff = reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    if (brokeOff || StatusOf(reply) == 0) return {.failure = FailureOf(reply)};
    Response response{.status = StatusOf(reply), .body = reply.readAll()};
    for (const auto& [name, value] : reply.rawHeaderPairs()) response.headers.insert(name.toLower(), value);
    return response;
}

class NetworkConnection : public Connection {
public:
    NetworkConnection(const Request& request, std::chrono::milliseconds timeout)
        : _network(new QNetworkAccessManager(&Clock::Current())), _reply(Start(*_network, request)) {
        connect(&_silence, &QTimer::timeout, _reply, &QNetworkReply::abort);
        connect(_reply, &QNetworkReply::readyRead, this, [this] {
            if (StatusOf(*_reply) != 200) return;
            _opening.reset();
            _silence.start(kLongestSilence);
            emit OnReceived(_reply->readAll());
        });
        connect(_reply, &QNetworkReply::finished, this, [this] {
            _opening.reset();
            emit OnClosed();
        });
        _silence.start(timeout);
    }

    ~NetworkConnection() override {
        if (_network) _network->deleteLater();  // this may be running inside a signal of the reply
    }

private:
    // A manager has six connections a host, and open streams must not use up those of the ordinary calls.
    QPointer<QNetworkAccessManager> _network;
    QNetworkReply* _reply;
    QTimer _silence;
    std::optional<PendingWork> _opening{std::in_place};
};

}  // namespace

NetworkTransport::NetworkTransport(std::chrono::milliseconds timeout) : _timeout(timeout) {}

// Cancels the open calls; otherwise they would end with a failure in the middle of the shutdown.
NetworkTransport::~NetworkTransport() {
    for (QNetworkReply* reply : _network.findChildren<QNetworkReply*>()) reply->disconnect(this);
}

Task<Response> NetworkTransport::Send(Request request) {
    const PendingWork pending;
    QNetworkReply* reply = Start(_network, request);
    QTimer::singleShot(_timeout, reply, &QNetworkReply::abort);
    const Task<Response> answer = [&] {
        const CompletionSource<Response> source;
        connect(reply, &QNetworkReply::finished, this, [reply, source] {
            reply->deleteLater();
            source.SetResult(ResponseOf(*reply));
        });
        return source.GetTask();
    }();
    co_return co_await answer;
}

std::unique_ptr<Connection> NetworkTransport::Open(Request request) {
    return std::make_unique<NetworkConnection>(request, _timeout);
}

}  // namespace cloud
