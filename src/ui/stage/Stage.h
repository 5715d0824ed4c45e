// The story scene: the backgrounds, characters and effects in use, as a list for its view. Each is drawn by the view of
// its own class, so an actor that the game adds can bring its own.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

namespace novel {
class Actor;
class ActorManager;
class BackgroundManager;
class CharacterManager;
class SpawnManager;
}  // namespace novel

namespace ui {

class Stage : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    Stage(novel::BackgroundManager& backgrounds, novel::CharacterManager& characters, novel::SpawnManager& effects);

    int rowCount(const QModelIndex&) const override { return int(_actors.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "actor"}}; }

private:
    void Follow(novel::ActorManager& manager);
    void Add(novel::Actor* actor);
    void Remove(novel::Actor* actor);

    QList<novel::Actor*> _actors;
};

}  // namespace ui
