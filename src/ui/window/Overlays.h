// Presenters whose views lie over every scene and managed UI, the last one added in front. An overlay needs no
// engine, and is there until it is destroyed; its view decides when to be seen.
#pragma once

#include <QObject>
#include <QPointer>

namespace ui {

class Overlays : public QObject {
    Q_OBJECT
public:
    void Add(QObject& presenter) {
        _presenters.append(&presenter);
        connect(&presenter, &QObject::destroyed, this, [this](QObject* gone) { _presenters.removeOne(gone); });
        emit OnAdded(&presenter);
    }

    const QObjectList& All() const { return _presenters; }

signals:
    void OnAdded(QObject* presenter);

private:
    QObjectList _presenters;
};

}  // namespace ui
