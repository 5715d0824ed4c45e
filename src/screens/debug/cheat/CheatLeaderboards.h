// The cheat menu's league commands: the backend's test commands, which it runs only under its own debug rules, and
// only for a debug build of the game. Finishing the week early shows its result in the week's results popup. The
// player can also leave the leagues and come back, as the device and the backend both keep it.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Task.h"
#include "screens/debug/cheat/CheatSection.h"
#include "services/leagues/LeaderboardRecords.h"

class LeaderboardsService;
namespace novel {
class Navigator;
}

class CheatLeaderboards : public CheatSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The cheat menu makes it.")
    Q_PROPERTY(bool optedOut READ OptedOut NOTIFY changed)
public:
    CheatLeaderboards(LeaderboardsService& leagues, novel::Navigator& navigator);

    Q_INVOKABLE void AddLeaderboardXp() { ExecuteLeaderboardCommandAsync("addXp"); }
    Q_INVOKABLE void PromoteLeaderboardLeague() { ExecuteLeaderboardCommandAsync("promote"); }
    Q_INVOKABLE void DemoteLeaderboardLeague() { ExecuteLeaderboardCommandAsync("demote"); }
    Q_INVOKABLE void FinishLeaderboardPeriod() { ExecuteLeaderboardCommandAsync("finishPeriod"); }
    // Out of the leagues when in, and back in when out.
    Q_INVOKABLE void ToggleLeaderboardOptOut();

    // Every failure is logged; none reaches the caller.
    Task<> ExecuteLeaderboardCommandAsync(QString command);

signals:
    void changed();

private:
    bool OptedOut() const;
    Task<> ShowWeekResultAsync(std::optional<LeaderboardResultData> result);

    LeaderboardsService& _leagues;
    novel::Navigator& _navigator;
};
