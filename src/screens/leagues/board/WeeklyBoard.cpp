#include "screens/leagues/board/WeeklyBoard.h"

#include "core/Log.h"
#include "core/Text.h"
#include "services/leagues/LeaderboardsService.h"

namespace {

// An empty value on either side counts as a match.
bool Matches(const QString& one, const QString& other) {
    return one.isEmpty() || other.isEmpty() || one == other;
}

bool SameSnapshot(const LeaderboardStateData* state, const std::optional<LeaderboardBoardData>& board) {
    return state && board && Matches(state->weekKey, board->weekKey) && Matches(state->groupId, board->groupId) &&
           Matches(state->leagueId, board->leagueId);
}

}  // namespace

WeeklyBoard::WeeklyBoard(LeaderboardsService& service, ScreenLeagueState& state, const LeagueLadder& ladder,
                         const RowParts& parts, Flow& loading, Hooks hooks, QObject* parent)
    : QObject(parent),
      _service(service),
      _state(state),
      _ladder(ladder),
      _parts(parts),
      _loading(loading),
      _hooks(std::move(hooks)),
      _header(service, ladder, parts.leagueVisuals, this) {}

Task<> WeeklyBoard::RefreshAsync() {
    auto running = _refreshing.TryEnter();
    if (!running) co_return;
    auto spinner = _loading.Enter();
    _header.SetShown(false);
    const int draws = _draws;

    QString leagueId = co_await LoadStateAsync();
    std::optional<QList<LeaderboardEntryData>> entries;
    try {
        auto board = co_await _service.GetWeeklyLeaderboardAsync(true);
        // The state may have moved on to another week, group or league since it was loaded, or the other way round.
        if (!SameSnapshot(_state.Get(), board)) {
            leagueId = co_await LoadStateAsync();
            board = co_await _service.GetWeeklyLeaderboardAsync(true);
        }
        entries = board ? board->entries : QList<LeaderboardEntryData>();
        for (LeaderboardEntryData& entry : *entries) _parts.social.ApplyOwnProfile(entry);
    } catch (const std::exception& error) {
        Log::Warning("LeaderboardsPopup: unable to load weekly leaderboard. " + ToText(error));
    }
    // Rows drawn since the refresh began are newer than its answer. Without a league nothing is drawn; a board that
    // failed leaves its rows as they were.
    if (draws == _draws) {
        _rows.SetFailed(!entries);
        if (!leagueId.isEmpty()) {
            if (entries) {
                RefreshWeekly(*std::move(entries), leagueId);
            } else {
                ShowLeague({}, leagueId);
            }
        }
    }
    running.reset();
    spinner.reset();
    _hooks.refreshed();
}

Task<QString> WeeklyBoard::LoadStateAsync() {
    const bool loaded = co_await _state.LoadAsync();
    co_return loaded&& _state.Get() ? _state.Get()->leagueId : QString();
}

void WeeklyBoard::RefreshWeekly(QList<LeaderboardEntryData> entries, const QString& leagueId) {
    ++_draws;
    const LeaderboardLeagueConfig league = ShowLeague(entries, leagueId);
    Populate(std::move(entries), league);
}

LeaderboardLeagueConfig WeeklyBoard::ShowLeague(const QList<LeaderboardEntryData>& entries, const QString& leagueId) {
    _header.SetShown(_hooks.headerWanted());
    const QString id = !leagueId.isEmpty() || entries.isEmpty() ? leagueId : entries.first().leagueId;
    const LeaderboardLeagueConfig league = _ladder.Get(id);
    const LeaderboardStateData* state = _state.Get();
    _header.Update(league, state ? state->periodEndUtc : QString());
    return league;
}

LeaderboardPlayerView::Look WeeklyBoard::TemplateOf(const LeaderboardEntryData& entry, bool own) {
    using enum LeaderboardPlayerView::Look;
    if (own) return Current;
    if (entry.rank == 1) return First;
    if (entry.rank >= LeagueHeader::RelegationFirstRank) return Relegation;
    if (entry.rank > LeagueHeader::PromotionLastRank) return Held;
    return Promotion;
}

void WeeklyBoard::Populate(QList<LeaderboardEntryData> entries, const LeaderboardLeagueConfig& league) {
    std::ranges::stable_sort(entries, {}, &LeaderboardEntryData::rank);
    if (entries.size() > MaxRows) entries.resize(MaxRows);
    // The highest league keeps its first places whatever the zones, and shows none.
    const bool zoned = !_ladder.IsHighest(league);
    QList<LeaderboardPlayerView*> rows;
    for (LeaderboardEntryData& entry : entries) {
        auto* row = new LeaderboardPlayerView(_parts, this);
        const LeaderboardPlayerView::Look look = TemplateOf(entry, IsCurrentPlayer(_parts, entry));
        row->Initialize(std::move(entry), look, false, false, false);
        rows << row;
    }
    // A zone's label goes under the last row before it. That is not always its last place: players whom the player
    // has blocked, or who have blocked them, are left out of the board with their places.
    for (qsizetype i = 0; zoned && i + 1 < rows.size(); ++i) {
        const int rank = rows[i]->Entry().rank;
        const int next = rows[i + 1]->Entry().rank;
        if (rank <= LeagueHeader::PromotionLastRank && next > LeagueHeader::PromotionLastRank) {
            rows[i]->SetZoneBelow(LeaderboardPlayerView::Zone::HeldZone);
        } else if (rank < LeagueHeader::RelegationFirstRank && next >= LeagueHeader::RelegationFirstRank) {
            rows[i]->SetZoneBelow(LeaderboardPlayerView::Zone::RelegationZone);
        }
    }
    _promotionLabelShown = zoned;
    emit changed();
    _rows.Draw(std::move(rows));
}
