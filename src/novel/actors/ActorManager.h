// Keeps the actors of one kind: creates each on first use, saves them with the story, and drops them at a reset.
#pragma once

#include "novel/Service.h"
#include "novel/actors/Actor.h"

namespace novel {

class ActorManager : public Service {
    Q_OBJECT
public:
    // In the order of their creation.
    const std::vector<Actor*>& Actors() const { return _actors; }
    // Null when it has not been used yet.
    Actor* FindActor(const QString& id) const;
    // Throws when it cannot be made.
    Actor& GetOrAddActor(const QString& id);
    void RemoveActor(const QString& id);

    // Whether the configuration lists that id.
    virtual bool IsConfigured(const QString& id) const = 0;
    // Of a change for which a script gives no time.
    virtual double DefaultDuration() const = 0;

    void ResetService() override;
    void DestroyService() override;
    void SaveServiceState(StateMap& state) const override;
    Task<> LoadServiceStateAsync(StateMap state) override;

signals:
    void OnActorAdded(novel::Actor* actor);
    void OnActorRemoved(novel::Actor* actor);

protected:
    // `kind` names the manager's records in saved states.
    explicit ActorManager(QString kind) : _kind(std::move(kind)) {}
    virtual std::unique_ptr<Actor> CreateActor(const QString& id) = 0;

private:
    QStringList Ids() const;
    QString RecordOf(const QString& id) const { return _kind + '/' + id; }

    QString _kind;
    std::vector<Actor*> _actors;
};

// A manager whose actors are all a T.
template <class T>
class ActorManagerOf : public ActorManager {
public:
    using ActorManager::ActorManager;

    T* FindActor(const QString& id) const { return static_cast<T*>(ActorManager::FindActor(id)); }
    T& GetOrAddActor(const QString& id) { return static_cast<T&>(ActorManager::GetOrAddActor(id)); }
    // A copy, so it is safe to walk while actors come and go.
    std::vector<T*> All() const {
        std::vector<T*> all;
        for (Actor* actor : Actors()) all.push_back(static_cast<T*>(actor));
        return all;
    }
};

}  // namespace novel
