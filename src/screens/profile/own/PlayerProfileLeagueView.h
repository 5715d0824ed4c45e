// The own profile's league block: the player's league drawn as its row, with the place in the group after the league's
// name, and under it the week's league experience, or what is still missing to reach the places that move up, with
// the time left in the week. The profile decides when it refreshes; each refresh asks the backend for the league state
// and then for the group's board, both afresh.
//
// The row is hidden while a refresh runs, and stays hidden for a player who takes no part this week. A failed state
// falls back to the one the service last had; a failed board keeps the state's place and leaves the missing experience
// out. Only the latest refresh draws, and only while the profile is on the screen; what it drew stays until the next.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Cancellation.h"
#include "core/Flow.h"
#include "screens/leagues/look/LeaderboardInfoLeagueView.h"
#include "services/leagues/LeaderboardRecords.h"
#include "services/leagues/LeaderboardsConfiguration.h"

class LeaderboardsService;
struct LeaderboardLeagueVisualsConfiguration;
namespace device {
class Terms;
}
namespace novel {
class ManagedUI;
}

class PlayerProfileLeagueView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The league block is made in C++.")
    // The player's league in its own look, the place after its name.
    Q_PROPERTY(LeaderboardInfoLeagueView* visualView READ VisualView CONSTANT)
    Q_PROPERTY(bool rowShown MEMBER _rowShown NOTIFY changed)
    Q_PROPERTY(bool refreshing READ Refreshing NOTIFY changed)
    // "35 XP → #7 · resets in 2d 5h", or the week's experience where nothing is missing.
    Q_PROPERTY(QString progressText MEMBER _progressText NOTIFY changed)
public:
    // `screen` is the page that shows the block, and owns it; an answer that comes while it is hidden is dropped.
    // `loading` is held while the backend is asked.
    PlayerProfileLeagueView(LeaderboardsService& leagues, const LeaderboardLeagueVisualsConfiguration& looks,
                            device::Terms& terms, novel::ManagedUI& screen, Flow& loading);

    LeaderboardInfoLeagueView* VisualView() { return &_visualView; }
    Task<> RefreshAsync();

    // The progress line. `rank` is the player's place, `board` the group's board when it came, and `resetText` the
    // time left as FormatReset writes it.
    static QString BuildProgressText(const LeaderboardsConfiguration& configuration,
                                     const LeaderboardLeagueConfig& league, const LeaderboardStateData& state,
                                     const LeaderboardBoardData* board, int rank, const QString& resetText);
    // "resets in" and the days and hours left until `periodEndUtc`, in the player's language.
    QString FormatReset(const QString& periodEndUtc) const;

signals:
    void changed();

private:
    // What the last refresh drew, to draw again in another language.
    struct Displayed {
        LeaderboardLeagueConfig league;
        LeaderboardStateData state;
        std::optional<LeaderboardBoardData> board;
        int rank = 0;
    };

    bool Refreshing() const { return _refreshing.IsRunning(); }
    bool CanApply(const CancellationToken& refresh) const;
    void ShowRow(bool shown);
    void Draw();

    LeaderboardsService& _leagues;
    const LeaderboardLeagueVisualsConfiguration& _looks;
    device::Terms& _terms;
    const novel::ManagedUI& _screen;
    Flow& _loading;
    LeaderboardInfoLeagueView _visualView{{}, this};
    Flow _refreshing{[this] { emit changed(); }};
    CancellationSource _refresh;
    std::optional<Displayed> _displayed;
    bool _rowShown = false;
    QString _progressText;
};
