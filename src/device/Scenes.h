// The scenes of the game, by name; one is active at a time. A scene may have a presenter, which is created when the
// scene loads and deleted shortly after the next one has, so it can still finish the flow that asked for the change.
#pragma once

#include <QHash>
#include <QObject>
#include <functional>
#include <memory>

#include "core/Task.h"

namespace device {

class Scenes : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<QObject>()>;

    ~Scenes() override;

    void Register(const QString& name, Factory presenter = {});

    // Both throw for a name that was never registered. LoadAsync switches on the next frame.
    void Load(const QString& name);
    Task<> LoadAsync(QString name);
    // Leaves no scene active and no presenter alive; for shutting down.
    void Unload();

    QString Active() const { return _active; }
    QObject* Presenter() const { return _presenter; }

signals:
    void OnPresenterChanged();
    void OnSceneLoaded(const QString& name);

private:
    QHash<QString, Factory> _factories;
    QString _active;
    QObject* _presenter = nullptr;
};

}  // namespace device
