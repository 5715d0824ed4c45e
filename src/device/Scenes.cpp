/*
 * Switches between named scenes, each with an optional factory for its presenter. The QObject tree
 * owns every presenter through its parent, so _presenter is only a view of the current one.
 */
#include "device/Scenes.h"

#include "core/Clock.h"

namespace device {

Scenes::~Scenes() {
    Unload();
}

void Scenes::Register(const QString& name, Factory presenter) {
    _factories.insert(name, std::move(presenter));
}

void Scenes::Load(const QString& name) {
    if (!_factories.contains(name)) throw Error("Unknown scene: " + name);

    // The old presenter stays a child until the event loop deletes it, so an Unload before that
    // still finds it.
    if (_presenter) std::exchange(_presenter, nullptr)->deleteLater();
    _active = name;
    if (const Factory create = _factories.value(name)) {
        _presenter = create().release();
        _presenter->setParent(this);
    }
    emit OnPresenterChanged();
    emit OnSceneLoaded(name);
}

Task<> Scenes::LoadAsync(QString name) {
    co_await NextFrame();
    Load(name);
}

void Scenes::Unload() {
    _active.clear();
    _presenter = nullptr;
    emit OnPresenterChanged();
    // The list is copied because each deleted child removes itself from children().
    qDeleteAll(QObjectList(children()));
}

}  // namespace device
