/*
 * Merges the actors of three managers into one flat list model. Follow takes in those already
 * present, then listens for arrivals and departures, so the rows begin with backgrounds,
 * characters and effects in that order and later arrivals of any kind go to the end.
 */
#include "ui/stage/Stage.h"

#include "novel/actors/stage/BackgroundManager.h"
#include "novel/actors/stage/CharacterManager.h"
#include "novel/actors/stage/SpawnManager.h"

namespace ui {

Stage::Stage(novel::BackgroundManager& backgrounds, novel::CharacterManager& characters, novel::SpawnManager& effects) {
    Follow(backgrounds);
    Follow(characters);
    Follow(effects);
}

QVariant Stage::data(const QModelIndex& index, int) const {
    // The role is ignored, and a row outside the list gives a null pointer.
    return QVariant::fromValue<QObject*>(_actors.value(index.row()));
}

void Stage::Follow(novel::ActorManager& manager) {
    for (novel::Actor* actor : manager.Actors()) Add(actor);
    connect(&manager, &novel::ActorManager::OnActorAdded, this, &Stage::Add);
    connect(&manager, &novel::ActorManager::OnActorRemoved, this, &Stage::Remove);
}

void Stage::Add(novel::Actor* actor) {
    beginInsertRows({}, int(_actors.size()), int(_actors.size()));
    _actors.append(actor);
    endInsertRows();
}

void Stage::Remove(novel::Actor* actor) {
    const int row = int(_actors.indexOf(actor));
    // Views must hear of the removal before the list changes, so the row is looked up first.
    beginRemoveRows({}, row, row);
    _actors.removeAt(row);
    endRemoveRows();
}

}  // namespace ui
