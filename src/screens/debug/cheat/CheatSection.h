// One section of the cheat menu: made with the menu, initialised once, when the engine is ready.
#pragma once

#include <QObject>

class CheatSection : public QObject {
    Q_OBJECT
public:
    virtual void Initialize() {}
    // Each time the menu shows or hides.
    virtual void HandleMenuVisibilityChanged(bool /*visible*/) {}

signals:
    // A tool has opened something beneath the menu: the menu slides out of its way.
    void GameWanted();
};
