/*
 * Keeps the result of the latest load apart from the rows on screen: Take changes the players
 * alone, and the rows follow when the screen builds new ones from Players() and hands them to
 * SetRows.
 */
#include "screens/profile/followers/FollowList.h"

void FollowList::Take(std::optional<QList<SocialPlayerData>> players) {
    // A failure leaves _players and _loaded untouched, so after one success Failed() stays false.
    _lastFailed = !players;
    if (players) {
        _players = std::move(*players);
        _loaded = true;
    }
    emit changed();
}

void FollowList::SetRows(QList<FollowPlayerBlock*> rows) {
    // The view lets go of the rows first: they go once it has.
    const QList<FollowPlayerBlock*> gone = std::exchange(_rows, std::move(rows));
    emit rowsChanged();
    emit changed();
    for (FollowPlayerBlock* row : gone) row->deleteLater();
}

void FollowList::HideBlocked(const QString& playerId) {
    for (FollowPlayerBlock* row : _rows) row->HideIfBlocked(playerId);
    emit changed();
}

bool FollowList::Empty() const {
    // Hidden rows do not count, so blocking the last player shown makes a loaded list empty.
    return _loaded && std::ranges::none_of(_rows, &FollowPlayerBlock::IsShown);
}
