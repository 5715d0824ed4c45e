/*
 * Turns ids into live actors and actors into saved records. An id that is not found on request
 * creates its actor, and the list keeps the order of creation. Loading first drops what the save
 * does not name, then restores the rest in place, so an actor that exists on both sides is reused
 * and not rebuilt.
 */
#include "novel/actors/ActorManager.h"

#include "core/Log.h"

namespace novel {

Actor* ActorManager::FindActor(const QString& id) const {
    const auto found = std::ranges::find(_actors, id, &Actor::Id);
    return found == _actors.end() ? nullptr : *found;
}

Actor& ActorManager::GetOrAddActor(const QString& id) {
    if (Actor* actor = FindActor(id)) return *actor;
    // When creation throws, nothing has been listed yet. The list holds plain pointers; the Qt
    // parent set next is the owner.
    Actor* actor = _actors.emplace_back(CreateActor(id).release());
    actor->setParent(this);
    emit OnActorAdded(actor);
    return *actor;
}

void ActorManager::RemoveActor(const QString& id) {
    Actor* actor = FindActor(id);
    if (!actor) return;
    // Off the list first, so listeners no longer find it by id, while the pointer they receive is
    // still valid.
    std::erase(_actors, actor);
    emit OnActorRemoved(actor);
    actor->Dispose();
    actor->deleteLater();
}

QStringList ActorManager::Ids() const {
    QStringList ids;
    for (const Actor* actor : _actors) ids.append(actor->Id());
    return ids;
}

void ActorManager::ResetService() {
    // Ids() is a copy, so removing actors does not disturb the walk.
    for (const QString& id : Ids()) RemoveActor(id);
}

void ActorManager::DestroyService() {
    // Removed actors are still children waiting for their deferred deletion, so the loop below
    // deletes them now.
    ResetService();
    while (!children().isEmpty()) delete children().last();
}

void ActorManager::SaveServiceState(StateMap& state) const {
    // The bare kind holds the ids, and each actor has its own key: "ChoiceHandlers" lists
    // "Buttons", whose state is under "ChoiceHandlers/Buttons".
    state.Set(_kind, Ids());
    for (const Actor* actor : _actors) actor->SaveState(state, RecordOf(actor->Id()));
}

Task<> ActorManager::LoadServiceStateAsync(StateMap state) {
    // A save without this kind reads as an empty list, which removes every actor.
    const QStringList saved = state.Get<QStringList>(_kind).value_or(QStringList());
    for (const QString& id : Ids()) {
        if (!saved.contains(id)) RemoveActor(id);
    }
    for (const QString& id : saved) {
        // The content may have changed since the save. One lost actor must not cost the reader their place.
        try {
            co_await GetOrAddActor(id).LoadStateAsync(state, RecordOf(id));
        } catch (const std::exception& error) {
            // Reached by a failed creation as well as a failed load; the loop then goes on with
            // the next id.
            Log::Error(Format("Cannot restore '{0}': {1}", id, error));
        }
    }
}

}  // namespace novel
