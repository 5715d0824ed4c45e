// The backend's side of achievements: it counts players and unlocks, and tells how rare each is.
// A failure is logged and never undoes local progress.
#pragma once

#include <QHash>
#include <QQueue>

#include "core/Flow.h"
#include "core/Task.h"

namespace cloud {
class PlayFabClient;
}

class AchievementsCloud : public QObject {
    Q_OBJECT
public:
    explicit AchievementsCloud(cloud::PlayFabClient& playFab) : _playFab(playFab) {}

    Task<bool> RegisterPlayerAsync();
    // One call at a time, in the order asked for. Nothing is retried.
    void RegisterAchievement(int achieveId);
    // Fetched once a run; 0 while it cannot be had.
    Task<int> GetAchievementPercent(int achieveId);

private:
    Task<> ProcessQueue();

    cloud::PlayFabClient& _playFab;
    QQueue<int> _unregistered;
    Flow _registering;
    QHash<int, int> _cachedAchievementsStats;
};
