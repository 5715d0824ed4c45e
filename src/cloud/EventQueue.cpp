/*
 * Holds events as JSON texts and runs two delayed tasks over the same list: one sends from its
 * front, the other writes it to the file. A flag for each keeps a second run from starting beside
 * the first.
 */
#include "cloud/EventQueue.h"

#include <nlohmann/json.hpp>

#include "core/Clock.h"

namespace cloud {
namespace {

constexpr double kGatherSeconds = 1;
constexpr double kLongestPauseSeconds = 30;
// Later than the sending, so that events that go out at once never touch the disk.
constexpr double kSaveAfterSeconds = 2;

bool IsJsonList(const QByteArray& bytes) {
    return ParseJson(bytes).is_array();
}

}  // namespace

EventQueue::EventQueue(DataFolder& folder, QString file, qsizetype batchSize, Sender sender)
    : _folder(folder), _file(std::move(file)), _batchSize(batchSize), _sender(std::move(sender)) {
    if (const auto stored = _folder.Read(_file, IsJsonList)) {
        for (const Json& event : ParseJson(*stored)) _events.append(DumpJson(event));
    }
    _saved = _events;
    // The pause before the first sending keeps the sender from being called while its owner is
    // still being constructed.
    SendAll();
}

EventQueue::~EventQueue() {
    Save();
}

void EventQueue::Add(const Json& event) {
    _events.append(DumpJson(event));
    while (_events.size() > kCapacity) _events.removeFirst();
    SendAll();
    SaveSoon();
}

Task<> EventQueue::SendAll() {
    if (std::exchange(_sending, true)) co_return;
    for (double pause = kGatherSeconds; !_events.isEmpty();) {
        if (pause > 0) co_await DelayReal(pause);
        // The batch is a copy; its events stay listed until they are settled, so a failure loses
        // none.
        const QByteArrayList settled = co_await _sender(_events.mid(0, _batchSize));
        // Removed by content, since Add may have dropped events from the front meanwhile.
        for (const QByteArray& event : settled) _events.removeOne(event);
        if (!settled.isEmpty()) SaveSoon();
        // Repeated failures wait 2, 4, 8, 16, then 30 seconds; after a success the next batch
        // follows at once.
        pause = settled.isEmpty() ? std::clamp(pause * 2, kGatherSeconds, kLongestPauseSeconds) : 0;
    }
    _sending = false;
}

Task<> EventQueue::SaveSoon() {
    if (std::exchange(_saveIsDue, true)) co_return;
    co_await DelayReal(kSaveAfterSeconds);
    _saveIsDue = false;
    Save();
}

void EventQueue::Save() {
    if (_events == _saved) return;
    _saved = _events;
    _folder.Write(_file, '[' + _events.join(',') + ']');
}

}  // namespace cloud
