// One section of the cheat menu: made with the menu, initialised once, when the engine is ready. A section may keep a
// line that says how its latest tool ended.
#pragma once

#include <QObject>
#include <QString>

class CheatSection : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString status READ Status NOTIFY statusChanged)
public:
    virtual void Initialize() {}
    // Each time the menu shows or hides.
    virtual void HandleMenuVisibilityChanged(bool /*visible*/) {}

    const QString& Status() const { return _status; }

signals:
    // A tool has opened something beneath the menu: the menu slides out of its way.
    void GameWanted();
    void statusChanged();

protected:
    void SetStatus(const QString& status) {
        _status = status;
        emit statusChanged();
    }

private:
    QString _status;
};
