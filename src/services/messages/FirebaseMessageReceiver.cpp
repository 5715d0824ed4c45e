/*
 * Connects to the push client once Firebase is available, then joins topics whenever a token
 * arrives and stores each message. TryGetValue searches the stored messages in order of arrival. A
 * message titled with "Session" also ends the running session, but only after the start guard has
 * passed.
 */
#include "services/messages/FirebaseMessageReceiver.h"

#include "core/Clock.h"
#include "core/Log.h"

namespace {

// What arrives this early was sent while the game was closed, and is about an earlier session.
constexpr double kStartGuardSeconds = 1;
constexpr double kTokenPatienceSeconds = 20;

// Keeps a missing key (nullopt) apart from a key with an empty value.
std::optional<QString> ValueOf(const cloud::PushMessage& message, const QString& key) {
    const auto found = std::ranges::find(message.data, key, &std::pair<QString, QString>::first);
    return found == message.data.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

FirebaseMessageReceiver::FirebaseMessageReceiver(novel::Engine& engine, device::Device& device, cloud::PushClient& push,
                                                 FirebaseDependencies& dependencies)
    : _engine(engine), _device(device), _push(push), _dependencies(dependencies) {
    StartAsync();
}

std::optional<QString> FirebaseMessageReceiver::TryGetValue(const QString& key) const {
    for (const cloud::PushMessage& message : _receivedMessages) {
        if (const auto value = ValueOf(message, key)) return value;
    }
    return std::nullopt;
}

Task<> FirebaseMessageReceiver::StartAsync() {
    co_await _dependencies.WaitUntilAvailableAsync();
    // The signals are connected before Start(), so no early token or message is missed. Qt calls
    // slots in the order of connection, so JoinTopics runs before outside listeners hear of the
    // token.
    connect(&_push, &cloud::PushClient::OnTokenReceived, this, &FirebaseMessageReceiver::JoinTopics);
    connect(&_push, &cloud::PushClient::OnTokenReceived, this, &IMessageReceiver::OnTokenReceived);
    connect(&_push, &cloud::PushClient::OnMessageReceived, this, &FirebaseMessageReceiver::Receive);
    _push.Start(_device.info.deviceId);

    co_await Delay(kStartGuardSeconds);
    _startMessagesProceeded = true;

    // The stream goes on connecting, so a token may still come.
    co_await DelayReal(kTokenPatienceSeconds);
    // Checked about 21 seconds after the start, the guard's 1 and then 20 more.
    if (Token().isEmpty()) Log::Error("Failed to retrieve FCM registration token");
}

void FirebaseMessageReceiver::JoinTopics() {
    _push.Subscribe("android");
    if (_device.debugBuild) {
        _push.Subscribe("dev");
    } else {
        // A debug build on the same device may have joined this topic earlier, and subscriptions
        // outlast the run.
        _push.Unsubscribe("dev");
    }
    const QString& language = _device.info.language;
    _push.Subscribe(device::Terms::Languages().contains(language) ? language : "en");
}

void FirebaseMessageReceiver::Receive(const cloud::PushMessage& message) {
    QString data;
    for (const auto& [key, value] : message.data) data += Format("[{0}]:[{1}] ", key, value);
    Log::Info("Received a new message from: " + message.from);
    Log::Info("With Data: " + data);

    if (_startMessagesProceeded && ValueOf(message, "title").value_or("").contains("Session")) {
        // Set before the signal, so that handlers already see the session as ended.
        _engine.TerminatedSession = true;
        emit OnSessionTerminated();
    }
    // Early messages are stored too: the guard holds back only the session's end, not their data.
    _receivedMessages.append(message);
}
