// Presenters whose views lie over every scene and managed UI, the last one added in front, except that those added
// in front stay before all others (the debug console). An overlay needs no engine, and is there until it is
// destroyed; its view decides when to be seen.
#pragma once

#include <QObject>
#include <QPointer>

namespace ui {

class Overlays : public QObject {
    Q_OBJECT
public:
    void Add(QObject& presenter) {
        _presenters.append(&presenter);
        connect(&presenter, &QObject::destroyed, this, [this](QObject* gone) {
            _presenters.removeOne(gone);
            _inFront.removeOne(gone);
        });
        emit OnAdded(&presenter);
    }
    void AddInFront(QObject& presenter) {
        _inFront.append(&presenter);
        Add(presenter);
    }

    bool InFront(const QObject* presenter) const { return _inFront.contains(presenter); }

    const QObjectList& All() const { return _presenters; }

signals:
    void OnAdded(QObject* presenter);

private:
    QObjectList _presenters;
    QList<const QObject*> _inFront;
};

}  // namespace ui
