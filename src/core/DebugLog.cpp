/*
 * Add folds repeated entries into a bounded deque, with a hash beside it that maps an entry's key
 * to its serial. One mutex guards both, along with the serial counter and the announcing flag.
 * Change signals are emitted outside the lock, and listeners fetch a copy through Entries.
 */
#include "core/DebugLog.h"

#include "core/Log.h"

QString NameOf(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

DebugLog::DebugLog(int capacity) : _capacity(capacity) {
    Log::Attach(*this);
}

DebugLog::~DebugLog() {
    Log::Detach(*this);
}

std::vector<DebugLogEntry> DebugLog::Entries() const {
    const std::scoped_lock lock(_mutex);
    return {_entries.begin(), _entries.end()};
}

void DebugLog::Clear() {
    {
        const std::scoped_lock lock(_mutex);
        _entries.clear();
        _serials.clear();
    }
    emit OnChanged();
}

void DebugLog::Add(LogType type, const QString& message, const QString& stack) {
    const std::scoped_lock lock(_mutex);
    Key key{type, message, stack};
    if (const auto same = _serials.constFind(key); same != _serials.cend()) {
        // With serials 5, 6 and 7 kept, a repeat of serial 6 is found at 6 - 5 = 1.
        ++_entries[*same - _entries.front().serial].count;
    } else {
        if (std::ssize(_entries) >= _capacity) {
            const DebugLogEntry& oldest = _entries.front();
            // Must come before pop_front, which destroys the entry that `oldest` refers to.
            _serials.remove({oldest.type, oldest.message, oldest.stack});
            _entries.pop_front();
        }
        _serials.insert(std::move(key), _nextSerial);
        _entries.push_back({type, message, stack, 1, _nextSerial++});
    }
    if (std::exchange(_announcing, true)) return;
    // Queued even on the owner's thread: the entry may be written while a signal of the console is being handled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            {
                const std::scoped_lock lock(_mutex);
                // Lowered before the signal, so an entry added while listeners run queues another
                // one.
                _announcing = false;
            }
            emit OnChanged();
        },
        Qt::QueuedConnection);
}
