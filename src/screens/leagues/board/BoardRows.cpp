/*
 * Keeps the rows of a board together with two flags, drawn and failed, from which the view learns
 * whether to show rows, emptiness or a failure. Drawing replaces the rows and settles both flags
 * at once.
 */
#include "screens/leagues/board/BoardRows.h"

void BoardRows::Draw(QList<LeaderboardPlayerView*> rows) {
    // The view lets go of the rows first: they go once it has.
    const QList<LeaderboardPlayerView*> gone = std::exchange(_rows, std::move(rows));
    _drawn = true;
    _failed = false;
    emit rowsChanged();
    emit changed();
    for (LeaderboardPlayerView* row : gone) row->deleteLater();
}

void BoardRows::ForgetDrawn() {
    _drawn = false;
    emit changed();
}

void BoardRows::SetFailed(bool failed) {
    _failed = failed;
    emit changed();
}

void BoardRows::HideBlocked(const QString& playerId) {
    for (LeaderboardPlayerView* row : _rows) row->HideIfBlocked(playerId);
    emit changed();
}

void BoardRows::RefreshCurrentPlayerRows() {
    for (LeaderboardPlayerView* row : _rows) row->RefreshCurrentPlayerProfile();
}

// Hidden rows remain in the list, so a board whose rows have all been blocked counts as empty too.
bool BoardRows::Empty() const {
    return _drawn && std::ranges::none_of(_rows, &LeaderboardPlayerView::IsShown);
}

bool BoardRows::ShowsOtherPlayer() const {
    return std::ranges::any_of(_rows, [](const LeaderboardPlayerView* row) { return row->IsShown() && !row->IsOwn(); });
}
