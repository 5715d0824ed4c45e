// What the debug console keeps of the log: from the moment it is made, every entry with its type, text and where it
// was raised; an entry equal to one already kept (type, text and stack) counts up that one instead. Entries can come
// from any thread; the console reads them on the main thread. It keeps the newest `capacity` distinct entries.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <deque>
#include <mutex>
#include <vector>

// The types of a log entry, by value, as the uploaded logs name them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
// Every type, in the order of their values.
inline constexpr LogType kLogTypes[] = {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log,
                                        LogType::Exception};
QString NameOf(LogType type);

struct DebugLogEntry {
    LogType type = LogType::Log;
    QString message;
    QString stack;
    int count = 1;
    // Its place among the distinct entries since the log was made, rising, so that a view can follow the log.
    qint64 serial = 0;
};

class DebugLog : public QObject {
    Q_OBJECT
public:
    explicit DebugLog(int capacity = 2000);
    ~DebugLog() override;
    Q_DISABLE_COPY_MOVE(DebugLog)

    // In the order first met.
    std::vector<DebugLogEntry> Entries() const;
    void Clear();

    // Called by the log for every entry; any thread.
    void Add(LogType type, const QString& message, const QString& stack);

signals:
    // On the thread of the log's owner, once for a burst of entries.
    void OnChanged();

private:
    // What makes two entries the same.
    struct Key {
        LogType type;
        QString message;
        QString stack;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed) {
            return qHashMulti(seed, static_cast<int>(key.type), key.message, key.stack);
        }
    };

    const int _capacity;
    mutable std::mutex _mutex;
    // Their serials follow one another, so an entry's place is its serial less that of the first.
    std::deque<DebugLogEntry> _entries;
    QHash<Key, qint64> _serials;
    qint64 _nextSerial = 0;
    bool _announcing = false;
};
