/*
 * Records each call on its way to the inner transport and decides its fate. A silence is looked at
 * first, then being offline and the planned failures, and only a call that passes both goes on.
 * Streams are kept as weak pointers, so that the end of a silence or going offline can close those
 * that still exist. The remaining methods read the record back.
 */
#include "network/WatchedTransport.h"

#include <nlohmann/json.hpp>

#include "cloud/NetworkTransport.h"
#include "cloud/Wire.h"
#include "core/Clock.h"
#include "core/Text.h"

namespace {

// Posted rather than emitted at once, so that the caller of Open holds the stream and can connect
// to it first. The pointer turns null if the stream goes in the meantime.
void CloseLater(QPointer<cloud::Connection> stream) {
    Clock::Post([stream] {
        if (stream) emit stream->OnClosed();
    });
}

}  // namespace

Task<cloud::Response> WatchedTransport::Send(cloud::Request request) {
    // The call's place since the beginning, forgotten ones included. With 5 forgotten and 3 listed
    // it is 8, and the answer goes to entry 8 - 5 = 3. If Forget runs in between, _forgotten
    // becomes 9 and the answer is not recorded.
    const qsizetype number = _forgotten + _calls.size();
    _calls.append({request});
    ++_inFlight;
    emit OnSending();
    cloud::Response response{.failure = "The server cannot be reached."};
    // Asked before TakeFailure, so that calls made in a silence use up no planned failure.
    if (_silence) {
        co_await EndsWithin(_silence->GetTask(), double(cloud::NetworkTransport::kTimeout.count()));
        response.failure = "The server did not answer.";
    } else if (TakeFailure(request)) {
        co_await EndOfFrame();
    } else {
        response = co_await _inner.Send(request);
    }
    --_inFlight;
    if (number >= _forgotten) _calls[number - _forgotten].status = response.status;
    co_return response;
}

std::unique_ptr<cloud::Connection> WatchedTransport::Open(cloud::Request request) {
    if (_silence) {
        _calls.append({request});
        auto stream = std::make_unique<cloud::Connection>();
        _quietStreams.append(stream.get());
        return stream;
    }
    const bool fails = TakeFailure(request);
    _calls.append({request, fails ? std::optional(0) : std::nullopt});
    auto stream = fails ? std::make_unique<cloud::Connection>() : _inner.Open(request);
    if (fails) {
        CloseLater(stream.get());
    } else {
        _streams.append(stream.get());
    }
    return stream;
}

void WatchedTransport::Forget() {
    _forgotten += _calls.size();
    _calls.clear();
}

void WatchedTransport::SetOffline(bool offline) {
    _offline = offline;
    if (!offline) return;
    // Taking the list out empties it, so going offline again does not close the same streams
    // twice.
    for (const auto& stream : std::exchange(_streams, {})) CloseLater(stream);
}

void WatchedTransport::SetSilent(bool silent) {
    if (silent) {
        if (!_silence) _silence.emplace();
        return;
    }
    if (!_silence) return;
    // The silence is cleared before its waiters are released, so a request that one of them makes
    // next no longer meets it.
    std::exchange(_silence, std::nullopt)->SetResult();
    for (const auto& stream : std::exchange(_quietStreams, {})) CloseLater(stream);
}

int WatchedTransport::Count(const QString& pathPart) const {
    const auto fits = [&](const Call& call) { return call.request.url.path().contains(pathPart); };
    return static_cast<int>(std::ranges::count_if(_calls, fits));
}

QStringList WatchedTransport::Describe() const {
    QStringList lines;
    for (const auto& [request, status] : _calls) {
        const QString outcome = !status ? "open" : *status == 0 ? "failed" : ToText(*status);
        lines.append(Format("{0} {1} {2}", QString(request.method), request.url.path(), outcome));
    }
    return lines;
}

QList<QList<std::pair<QString, QString>>> WatchedTransport::Delivered(const QString& name, const char* kind) const {
    using namespace cloud::wire;
    QList<QList<std::pair<QString, QString>>> found;
    for (const auto& [request, status] : _calls) {
        // Only a batch answered with 200 counts as taken; failed and unanswered ones are passed
        // over.
        if (status != 200 || !request.url.path().endsWith("/2/httpapi")) continue;
        const Json batch = ParseOrNull(request.body);
        for (const Json& event : Member(batch, "events")) {
            if (TextOf(Member(event, "event_type")) != name) continue;
            auto& properties = found.emplaceBack();
            for (const auto& [key, value] : Member(event, kind).items()) {
                properties.emplaceBack(QString::fromStdString(key), TextOrJsonOf(value));
            }
        }
    }
    return found;
}

QList<QMap<QString, QString>> WatchedTransport::DeliveredEvents(const QString& name, const char* kind) const {
    QList<QMap<QString, QString>> found;
    for (const auto& properties : Delivered(name, kind)) {
        auto& map = found.emplaceBack();
        for (const auto& [key, value] : properties) map[key] = value;
    }
    return found;
}

QList<QStringList> WatchedTransport::DeliveredEventKeys(const QString& name) const {
    QList<QStringList> found;
    for (const auto& properties : Delivered(name, "event_properties")) {
        auto& keys = found.emplaceBack();
        for (const auto& [key, value] : properties) keys << key;
    }
    return found;
}

bool WatchedTransport::TakeFailure(const cloud::Request& request) {
    if (_offline) return true;
    for (Failure& failure : _failures) {
        // The skip is tested last, so that only matching requests use it up. With count 2 and skip
        // 1, the first match passes, the next two fail and later ones pass, as the spent entry
        // stays listed with count 0.
        if (failure.count <= 0 || !request.url.path().contains(failure.pathPart) || failure.skip-- > 0) continue;
        --failure.count;
        return true;
    }
    return false;
}
