#include "core/Background.h"

#include <QCoreApplication>
#include <QThreadPool>

#include "core/Clock.h"

namespace {

// Holds the main thread's half of a job. As a child of the clock it cannot outlive the game that started it.
class Job : public QObject {
public:
    explicit Job(std::function<void()> done) : QObject(&Clock::Current()), _done(std::move(done)) {}

    void Finish() {
        const std::unique_ptr<Job> self(this);
        setParent(nullptr);
        _done();
    }

private:
    PendingWork _pending;
    std::function<void()> _done;
};

}  // namespace

void detail::RunInPool(QThreadPool* pool, std::function<void()> work, std::function<void()> done) {
    const QPointer job = new Job(std::move(done));
    (pool ? pool : QThreadPool::globalInstance())->start([work = std::move(work), job] {
        work();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [job] {
                if (job) job->Finish();
            },
            Qt::QueuedConnection);
    });
}
