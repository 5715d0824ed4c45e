// The all-time board: the first 100 places. When the player is among them the list comes to their row; otherwise
// their own row, with its place, is pinned under the list. Once the list is scrolled down a little, a button takes it
// back to the top. The friends board draws its rows as this board does.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/leagues/board/BoardRows.h"

class LeaderboardsService;

class AllTimeBoard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The leaderboards make it.")
    Q_PROPERTY(BoardRows* rows READ Rows CONSTANT)
    // The player's own row under the list, shown while they are not in it. The row stays when hidden, so that the
    // view never holds a row that has gone.
    Q_PROPERTY(LeaderboardPlayerView* footerRow READ FooterRow CONSTANT)
    Q_PROPERTY(bool pinned MEMBER _pinned NOTIFY changed)
    Q_PROPERTY(bool scrollUpShown MEMBER _scrollUpShown NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
public:
    static constexpr int Limit = 100;
    // Below this scroll position, 1 being the top, the button back to the top shows.
    static constexpr double ScrollUpThreshold = 0.92;

    AllTimeBoard(LeaderboardsService& service, const RowParts& parts, Flow& loading, QObject* parent);

    // The rows of a ranked board: the first 100 entries by place, the player's own in its own look, the first three
    // outlined.
    static QList<LeaderboardPlayerView*> RankedRows(const RowParts& parts, QList<LeaderboardEntryData> entries,
                                                    QObject* parent);

    BoardRows* Rows() { return &_rows; }
    // Null while the player's row is in the list.
    LeaderboardPlayerView* PinnedRow() const { return _pinned ? _footerRow : nullptr; }
    bool IsLoading() const { return _allTimeLoading.IsRunning(); }

    // Loads when `force` or nothing is drawn; returns at once while a load runs. Drawn rows are drawn again only
    // when forced.
    void Refresh(bool force);
    // The button follows the scroll only while the board is the one shown.
    void SetCurrent(bool current);
    void HideBlocked(const QString& playerId);
    void RefreshCurrentPlayerRows();

    // `position` is 1 at the top and 0 at the foot.
    Q_INVOKABLE void Scrolled(double position);
    Q_INVOKABLE void ScrollAllTimeToTop();

signals:
    void changed();
    // The view brings the row into the middle, as far as the list lets it.
    void scrollToRow(int index);
    // At once, or gliding there.
    void scrollToTop(bool glide);

private:
    Task<> RefreshAllTimeAsync(bool force);
    void SetScrollUpShown(bool shown);
    void Pin(std::optional<LeaderboardEntryData> entry);
    LeaderboardPlayerView* FooterRow() const { return _footerRow; }

    LeaderboardsService& _service;
    const RowParts& _parts;
    Flow& _loading;
    Flow _allTimeLoading{[this] { emit changed(); }};
    BoardRows _rows{this};
    LeaderboardPlayerView* const _footerRow;
    bool _pinned = false;
    bool _current = false;
    bool _scrollUpShown = false;
};
