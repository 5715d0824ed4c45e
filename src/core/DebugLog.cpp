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
    return _entries;
}

void DebugLog::Clear() {
    {
        const std::scoped_lock lock(_mutex);
        _entries.clear();
    }
    emit OnChanged();
}

void DebugLog::Add(LogType type, const QString& message, const QString& stack) {
    const std::scoped_lock lock(_mutex);
    const auto same = std::ranges::find_if(_entries, [&](const DebugLogEntry& entry) {
        return entry.type == type && entry.message == message && entry.stack == stack;
    });
    if (same != _entries.end()) {
        ++same->count;
    } else {
        if (std::ssize(_entries) >= _capacity) _entries.erase(_entries.begin());
        _entries.push_back({type, message, stack, 1, _nextSerial++});
    }
    if (std::exchange(_announcing, true)) return;
    // Queued even on the owner's thread: the entry may be written while a signal of the console is being handled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            {
                const std::scoped_lock lock(_mutex);
                _announcing = false;
            }
            emit OnChanged();
        },
        Qt::QueuedConnection);
}
