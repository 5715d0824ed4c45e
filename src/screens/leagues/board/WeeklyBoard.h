// The week's board of the player's league group: the league's head and the first 30 places, with the labels of the
// zones that move up, stay and move down between them. A refresh loads the league state and then the board; when the
// two are not of the same week, group and league, both are loaded once more. A board that fails to load leaves the
// rows that were shown, and without a state nothing is drawn, since the league is not known.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/leagues/board/BoardRows.h"
#include "screens/leagues/board/LeagueHeader.h"
#include "screens/leagues/board/ScreenLeagueState.h"

class WeeklyBoard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The leaderboards make it.")
    Q_PROPERTY(BoardRows* rows READ Rows CONSTANT)
    Q_PROPERTY(LeagueHeader* header READ Header CONSTANT)
    // Above the first row, outside the highest league.
    Q_PROPERTY(bool promotionLabelShown MEMBER _promotionLabelShown NOTIFY changed)
    Q_PROPERTY(bool refreshing READ IsRefreshing NOTIFY changed)
public:
    static constexpr int MaxRows = 30;

    struct Hooks {
        // The head shows only where the screen shows the group's board.
        std::function<bool()> headerWanted;
        // After every refresh, however it ended.
        std::function<void()> refreshed;
    };

    WeeklyBoard(LeaderboardsService& service, ScreenLeagueState& state, const LeagueLadder& ladder,
                const RowParts& parts, Flow& loading, Hooks hooks, QObject* parent);

    BoardRows* Rows() { return &_rows; }
    LeagueHeader* Header() { return &_header; }
    bool IsRefreshing() const { return _refreshing.IsRunning(); }

    // Returns at once while a refresh runs. Rows drawn meanwhile by `RefreshWeekly` are newer, and stay.
    Task<> RefreshAsync();
    // The head of the league `leagueId`, else of the first entry's league, over these rows.
    void RefreshWeekly(QList<LeaderboardEntryData> entries, const QString& leagueId);
    // How the row of the entry is drawn.
    static LeaderboardPlayerView::Look TemplateOf(const LeaderboardEntryData& entry, bool own);
    // The head again, in the language the player has chosen since.
    void Retranslate() { _header.Retranslate(); }

signals:
    void changed();

private:
    // The league of the state it loads; empty when the load failed or brought none.
    Task<QString> LoadStateAsync();
    // The head of the league `leagueId`, or else of the first entry's league.
    LeaderboardLeagueConfig ShowLeague(const QList<LeaderboardEntryData>& entries, const QString& leagueId);
    void Populate(QList<LeaderboardEntryData> entries, const LeaderboardLeagueConfig& league);

    LeaderboardsService& _service;
    ScreenLeagueState& _state;
    const LeagueLadder& _ladder;
    const RowParts& _parts;
    Flow& _loading;
    const Hooks _hooks;
    Flow _refreshing{[this] { emit changed(); }};
    BoardRows _rows{this};
    LeagueHeader _header;
    bool _promotionLabelShown = false;
    // Counts the boards drawn, so that a refresh knows whether another was drawn while it loaded.
    int _draws = 0;
};
