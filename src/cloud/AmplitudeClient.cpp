/*
 * Builds analytics events as JSON records and posts them in batches through a queue that is kept
 * on disk. Logged events and session bounds both pass through the private Queue, which copies the
 * ids and user properties into the record, so a later setter changes nothing already queued. Send
 * is the queue's callback: the events it returns leave the queue, the others stay and are tried
 * again.
 */
#include "cloud/AmplitudeClient.h"

#include <QUuid>
#include <nlohmann/json.hpp>

#include "cloud/Wire.h"
#include "core/Clock.h"
#include "core/Log.h"

namespace cloud {

using namespace wire;

namespace {

constexpr qsizetype kBatchSize = 50;

// Types other than these go out as their text: a double 1.5 becomes "1.5".
Json ToJsonValue(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool: return value.toBool();
        case QMetaType::Int:
        case QMetaType::LongLong: return value.toLongLong();
        default: return value.toString().toStdString();
    }
}

// The events that a refusal names by their index; all of them when it names none.
QByteArrayList RefusedOf(const QByteArrayList& events, const Json& refusal) {
    QByteArrayList refused;
    for (const char* kind : {"events_with_invalid_fields", "events_with_missing_fields"}) {
        for (const Json& indexes : Member(refusal, kind)) {
            // An index outside the batch gives an empty array here, which is taken out below.
            for (const Json& index : indexes) refused.append(events.value(IntegerOf(index)));
        }
    }
    refused.removeAll(QByteArray());
    // An empty list would count as a failed sending, and the queue would send the same batch
    // again.
    return refused.isEmpty() ? events : refused;
}

}  // namespace

AmplitudeClient::AmplitudeClient(Transport& transport, DataFolder& folder)
    : _transport(transport),
      _queue(folder, "analytics/amplitude.json", kBatchSize, std::bind_front(&AmplitudeClient::Send, this)) {}

void AmplitudeClient::LogEvent(const QString& name, const Json& properties) {
    Queue(name, properties, Clock::Current().WallTime().toMSecsSinceEpoch(), _sessionId);
}

void AmplitudeClient::Foreground() {
    const qint64 now = Clock::Current().WallTime().toMSecsSinceEpoch();
    const std::optional<qint64> away = std::exchange(_backgroundSince, std::nullopt);
    // After 299999 ms away the session goes on, from 300000 ms a new one begins. Past this line,
    // an existing session implies that `away` is set.
    if (_sessionId >= 0 && (!away || now - *away < kSessionGapMs)) return;
    // The old session ends at the moment the game left the front and under its old id, so this
    // comes before the id changes.
    if (_sessionId >= 0 && _trackSessions) Queue("session_end", nullptr, *away, _sessionId);
    _sessionId = now;
    if (_trackSessions) Queue("session_start", nullptr, now, _sessionId);
}

void AmplitudeClient::Background() {
    // A repeated call keeps the first time.
    if (_sessionId >= 0 && !_backgroundSince) _backgroundSince = Clock::Current().WallTime().toMSecsSinceEpoch();
}

void AmplitudeClient::Queue(const QString& name, const Json& properties, qint64 time, qint64 session) {
    // The insert_id is made once and stored with the event, so the service can recognise an event
    // that is sent twice.
    Json event = {{"event_type", name.toStdString()},
                  {"time", time},
                  {"session_id", session},
                  {"insert_id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
                  {"event_properties", properties.is_null() ? Json::object() : properties},
                  {"user_properties", Json::object()}};
    if (!_userId.isEmpty()) event["user_id"] = _userId.toStdString();
    if (!_deviceId.isEmpty()) event["device_id"] = _deviceId.toStdString();
    for (const auto& [key, value] : std::as_const(_userProperties).asKeyValueRange()) {
        event["user_properties"][key.toStdString()] = ToJsonValue(value);
    }
    if (_logging)
        Log::Info(Format("Amplitude: {0} {1}", name, QString::fromStdString(event["event_properties"].dump())));
    _queue.Add(event);
}

Task<QByteArrayList> AmplitudeClient::Send(QByteArrayList events) {
    // Events kept from an earlier run wait until the game names the project they belong to.
    if (!_initialised) co_return QByteArrayList();
    Json batch = {{"api_key", _apiKey.toStdString()}, {"events", Json::array()}};
    for (const QByteArray& event : events) batch["events"].push_back(ParseOrNull(event));
    const Response response = co_await _transport.Send(JsonRequest(Address(_serverUrl, "/2/httpapi"), batch));
    if (response.IsSuccess()) co_return events;
    if (response.IsTransientFailure()) co_return QByteArrayList();

    const QByteArrayList refused = RefusedOf(events, ParseOrNull(response.body));
    Log::Warning(Format("Amplitude refused {0} events with status {1}.", refused.size(), response.status));
    co_return refused;
}

}  // namespace cloud
