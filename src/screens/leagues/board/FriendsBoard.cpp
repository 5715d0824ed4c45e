/*
 * Loads the friends ranking, draws it with the all-time board's row builder, and derives from the
 * drawn rows whether the player has a friend. The owner learns of changes through the callback,
 * after a load or when a block removes the last friend.
 */
#include "screens/leagues/board/FriendsBoard.h"

#include "core/Log.h"
#include "core/Text.h"
#include "screens/leagues/board/AllTimeBoard.h"

FriendsBoard::FriendsBoard(const RowParts& parts, SocialProfilesService& social, Flow& loading,
                           std::function<void()> refreshed, QObject* parent)
    : QObject(parent), _parts(parts), _social(social), _loading(loading), _refreshed(std::move(refreshed)) {
    connect(&social, &SocialProfilesService::PlayerBlocked, this, &FriendsBoard::HandlePlayerBlocked);
}

// A block ends the follows both ways: a blocked friend is a friend no more, and with the last one gone the board asks
// for friends again.
void FriendsBoard::HandlePlayerBlocked(const QString& playerId) {
    _rows.HideBlocked(playerId);
    // Asked after the rows are hidden, since only shown rows count; with two friends, blocking one
    // changes nothing and the callback stays silent.
    const bool had = std::exchange(_hasFriends, _rows.ShowsOtherPlayer());
    if (had != _hasFriends) _refreshed();
}

void FriendsBoard::Forget() {
    _hasFriends = _known = false;
    _rows.ForgetDrawn();
}

void FriendsBoard::Refresh(bool force) {
    if (force || !_rows.IsDrawn()) RefreshFriendsAsync();
}

Task<> FriendsBoard::RefreshFriendsAsync() {
    auto running = _friendsLoading.TryEnter();
    if (!running) co_return;
    auto spinner = _loading.Enter();
    try {
        const std::optional<LeaderboardBoardData> board = co_await _social.GetFriendsLeaderboardAsync();
        const QList<LeaderboardEntryData> entries = board ? board->entries : QList<LeaderboardEntryData>();
        _rows.Draw(AllTimeBoard::RankedRows(_parts, entries, this));
        _hasFriends = _rows.ShowsOtherPlayer();
        _known = true;
    } catch (const std::exception& error) {
        Log::Warning("LeaderboardsPopup: unable to load friends leaderboard. " + ToText(error));
        // What was known about friends before the failure is kept.
        _rows.SetFailed(true);
    }
    // Both guards are released before the callback, so that it sees the load as finished and a
    // refresh it asks for can start.
    running.reset();
    spinner.reset();
    _refreshed();
}
