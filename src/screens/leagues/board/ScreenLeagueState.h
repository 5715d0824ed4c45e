// The league state that the leaderboards screen has loaded since it last opened, since the league's state changed or
// since the player signed in. The weekly board loads it; without that board, the blockers ask for it once.
#pragma once

#include <QObject>

#include "core/Flow.h"
#include "core/Task.h"
#include "services/leagues/LeaderboardRecords.h"

class LeaderboardsService;

class ScreenLeagueState : public QObject {
    Q_OBJECT
public:
    // `loading` is the screen's indicator.
    ScreenLeagueState(LeaderboardsService& service, Flow& loading, QObject* parent);

    // Null until a load has brought one.
    const LeaderboardStateData* Get() const { return _state ? &*_state : nullptr; }
    bool IsLoading() const { return _stateLoading.IsRunning(); }
    // Forgets the state, and that it was asked for.
    void Forget();
    // None is loaded, loading or asked for since it was last forgotten.
    bool CanRequest() const { return !_state && !IsLoading() && !_requested; }
    // Whether the backend answered. A failure is logged and keeps the state of before.
    Task<bool> LoadAsync();

    // Of the loaded state, else of the service's cached one; empty and 0 without either.
    QString LeagueId() const;
    int WeeklyXp() const;

private:
    const LeaderboardStateData* Known() const;

    LeaderboardsService& _service;
    Flow& _loading;
    Flow _stateLoading;
    std::optional<LeaderboardStateData> _state;
    bool _requested = false;
};
