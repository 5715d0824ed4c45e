// Passes on how far the engine has come in starting its services, for a view that shows it while the game starts.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

class EngineInitializationUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ Enabled WRITE SetEnabled NOTIFY enabledChanged)
public:
    EngineInitializationUI();

    bool Enabled() const { return _enabled; }
    // Listens only while enabled.
    void SetEnabled(bool enabled);

signals:
    // Bound in QML as onInitializationProgress.
    void initializationProgress(double fraction);
    void enabledChanged();

private:
    bool _enabled = false;
    QMetaObject::Connection _progress;
};
