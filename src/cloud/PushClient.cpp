/*
 * Keeps the event stream and sorts what it brings: a token is stored, a message is passed on as a
 * signal. SetTopic records each wish in _topics even before a token is known, and SendTopic posts
 * its latest state. Every token event makes HandleEvent post all the wishes again.
 */
#include "cloud/PushClient.h"

#include <nlohmann/json.hpp>

#include "cloud/Wire.h"

namespace cloud {

using namespace wire;

void PushClient::Start(const QString& installationId) {
    _stream =
        std::make_unique<EventStream>(_transport, Request{.url = Address(_settings.addresses.push, "/stream"),
                                                          .headers = {{"x-installation", installationId.toUtf8()}}});
    connect(_stream.get(), &EventStream::OnEvent, this, &PushClient::HandleEvent);
}

void PushClient::HandleEvent(const QByteArray& name, const Json& data) {
    if (name == "token") {
        // The exchange stores the new token before the topics go out with it. A token that comes
        // again unchanged resends the topics but emits no signal.
        const bool changed = std::exchange(_token, TextOf(data)) != TextOf(data);
        for (const QString& topic : _topics.keys()) SendTopic(topic);
        if (changed) emit OnTokenReceived(_token);
    } else if (name == "message") {
        PushMessage message{.from = TextOf(Member(data, "from"))};
        for (const auto& [key, value] : Member(data, "data").items()) {
            message.data.append({QString::fromStdString(key), TextOf(value)});
        }
        emit OnMessageReceived(message);
    }
}

void PushClient::SetTopic(const QString& topic, bool subscribed) {
    _topics[topic] = subscribed;
    if (!_token.isEmpty()) SendTopic(topic);
}

Task<> PushClient::SendTopic(QString topic) {
    const Json fields = {
        {"token", _token.toStdString()}, {"topic", topic.toStdString()}, {"subscribed", _topics[topic]}};
    co_await _transport.Send(JsonRequest(Address(_settings.addresses.push, "/topics"), fields));
}

}  // namespace cloud
