// The cheat menu's league commands: the backend's test commands, which it runs only under its own debug rules, and
// only for a debug build of the game. Finishing the week early shows its result in the week's results popup.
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
public:
    CheatLeaderboards(LeaderboardsService& leagues, novel::Navigator& navigator);

    Q_INVOKABLE void AddLeaderboardXp() { ExecuteLeaderboardCommandAsync("addXp"); }
    Q_INVOKABLE void PromoteLeaderboardLeague() { ExecuteLeaderboardCommandAsync("promote"); }
    Q_INVOKABLE void DemoteLeaderboardLeague() { ExecuteLeaderboardCommandAsync("demote"); }
    Q_INVOKABLE void FinishLeaderboardPeriod() { ExecuteLeaderboardCommandAsync("finishPeriod"); }

    // Every failure is logged; none reaches the caller.
    Task<> ExecuteLeaderboardCommandAsync(QString command);

signals:
    void changed();

private:
    Task<> ShowWeekResultAsync(std::optional<LeaderboardResultData> result);

    LeaderboardsService& _leagues;
    novel::Navigator& _navigator;
};
