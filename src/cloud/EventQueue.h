#pragma once

#include <QByteArrayList>
#include <QObject>
#include <functional>

#include "core/DataFolder.h"
#include "core/Json.h"
#include "core/Task.h"

namespace cloud {

// Analytics events on their way out: in order, bounded, kept in a file across restarts, and sent a moment after
// they were added so that the game never waits. After a failure it tries again, ever less often.
class EventQueue : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kCapacity = 1000;  // beyond it the oldest events are dropped

    // Sends some of the oldest events, each a JSON text, and returns those that are settled: taken, or refused for
    // good.
    using Sender = std::function<Task<QByteArrayList>(QByteArrayList oldest)>;

    EventQueue(DataFolder& folder, QString file, qsizetype batchSize, Sender sender);
    ~EventQueue() override;

    void Add(const Json& event);
    qsizetype Size() const { return _events.size(); }

private:
    void Save();
    Task<> SendAll();
    Task<> SaveSoon();

    DataFolder& _folder;
    QString _file;
    qsizetype _batchSize;
    Sender _sender;
    QByteArrayList _events;
    QByteArrayList _saved;
    bool _sending = false;
    bool _saveIsDue = false;
};

}  // namespace cloud
