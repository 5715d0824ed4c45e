/*
 * Fetches the first places of all time and turns them into rows, with the player's own entry
 * either scrolled to in the list or pinned in the footer. A refresh passes the running-load guard,
 * waits for the service, then draws, pins and scrolls in that order. A failed load changes only
 * the failed flag, so earlier rows and the pinned row stay.
 */
#include "screens/leagues/board/AllTimeBoard.h"

#include "core/Log.h"
#include "core/Text.h"
#include "services/leagues/LeaderboardsService.h"

AllTimeBoard::AllTimeBoard(LeaderboardsService& service, const RowParts& parts, Flow& loading, QObject* parent)
    : QObject(parent),
      _service(service),
      _parts(parts),
      _loading(loading),
      _footerRow(new LeaderboardPlayerView(parts, this)) {}

QList<LeaderboardPlayerView*> AllTimeBoard::RankedRows(const RowParts& parts, QList<LeaderboardEntryData> entries,
                                                       QObject* parent) {
    // Sorting comes before the cut, so the entries dropped are those with the highest rank
    // numbers; entries sharing a place keep the order they came in.
    std::ranges::stable_sort(entries, {}, &LeaderboardEntryData::rank);
    if (entries.size() > Limit) entries.resize(Limit);
    QList<LeaderboardPlayerView*> rows;
    for (LeaderboardEntryData& entry : entries) {
        using enum LeaderboardPlayerView::Look;
        // The player's own look wins over the top look, but the outline goes by place alone: the
        // own row at place 2 is Current and still outlined.
        const bool top = entry.rank < 4;
        const LeaderboardPlayerView::Look look = IsCurrentPlayer(parts, entry) ? Current : top ? Top : Common;
        auto* row = new LeaderboardPlayerView(parts, parent);
        row->Initialize(std::move(entry), look, true, top, false);
        rows << row;
    }
    return rows;
}

void AllTimeBoard::Refresh(bool force) {
    if (force || !_rows.IsDrawn()) RefreshAllTimeAsync(force);
}

Task<> AllTimeBoard::RefreshAllTimeAsync(bool force) {
    // Held until the coroutine ends, so a second call meanwhile, even a forced one, returns here
    // without loading.
    const auto running = _allTimeLoading.TryEnter();
    if (!running) co_return;
    const auto spinner = _loading.Enter();
    std::optional<LeaderboardBoardData> board;
    try {
        board = co_await _service.GetAllTimeLeaderboardAsync(Limit, 0, force);
    } catch (const std::exception& error) {
        Log::Warning("LeaderboardsPopup: unable to load all-time leaderboard. " + ToText(error));
        _rows.SetFailed(true);
        co_return;
    }
    QList<LeaderboardEntryData> entries = board ? board->entries : QList<LeaderboardEntryData>();
    std::optional<LeaderboardEntryData> own = board ? board->playerEntry : std::nullopt;
    for (LeaderboardEntryData& entry : entries) _parts.social.ApplyOwnProfile(entry);
    const auto listed =
        std::ranges::find_if(entries, [&](const auto& entry) { return IsCurrentPlayer(_parts, entry); });
    // The entry in the list wins over the one delivered separately. It is copied, because the
    // entries are moved into the rows further down.
    if (listed != entries.end()) own = *listed;
    if (own) _parts.social.ApplyOwnProfile(*own);
    // The place decides, not the presence in the list: 100 is inside and leaves the footer hidden,
    // 101 is pinned.
    const bool inside = own && own->rank <= Limit;

    _rows.SetFailed(false);
    SetScrollUpShown(false);
    emit scrollToTop(false);
    if (_rows.IsDrawn() && !force) co_return;
    const QList<LeaderboardPlayerView*> rows = RankedRows(_parts, std::move(entries), this);
    _rows.Draw(rows);
    Pin(inside ? std::nullopt : own);
    if (!inside) co_return;
    // Looked up only after drawing, so the index sent to the view belongs to the rows it now
    // holds.
    const auto ownRow = std::ranges::find_if(rows, &LeaderboardPlayerView::IsOwn);
    if (ownRow != rows.end()) emit scrollToRow(int(ownRow - rows.begin()));
}

void AllTimeBoard::Pin(std::optional<LeaderboardEntryData> entry) {
    _pinned = entry.has_value();
    if (entry) _footerRow->Initialize(*std::move(entry), LeaderboardPlayerView::Look::Footer, true, false, true);
    emit changed();
}

void AllTimeBoard::SetCurrent(bool current) {
    _current = current;
}

void AllTimeBoard::HideBlocked(const QString& playerId) {
    _rows.HideBlocked(playerId);
}

void AllTimeBoard::RefreshCurrentPlayerRows() {
    _rows.RefreshCurrentPlayerRows();
    // Without a pinned entry the footer is skipped; Pin fills it anew before it shows again.
    if (_pinned) _footerRow->RefreshCurrentPlayerProfile();
}

void AllTimeBoard::Scrolled(double position) {
    // With the threshold at 0.92, position 0.91 shows the button and 0.92 hides it.
    if (_current) SetScrollUpShown(position < ScrollUpThreshold);
}

void AllTimeBoard::ScrollAllTimeToTop() {
    SetScrollUpShown(false);
    emit scrollToTop(true);
}

void AllTimeBoard::SetScrollUpShown(bool shown) {
    if (_scrollUpShown == shown) return;
    _scrollUpShown = shown;
    emit changed();
}
