/*
 * Fills the league row of the profile with the league, the player's place and a line about the
 * week's experience. RefreshAsync hides the row, loads the state and then the board, and stores
 * the outcome in _displayed only while no later refresh has begun and the screen is visible. Draw
 * makes the texts from _displayed without loading, which lets a change of language call it again.
 */
#include "screens/profile/own/PlayerProfileLeagueView.h"

#include "core/Log.h"
#include "core/Text.h"
#include "device/Terms.h"
#include "novel/uis/ManagedUI.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"
#include "services/leagues/LeaderboardsService.h"

namespace {

// The top league keeps its whole group but moves its lowest places down, so its target is the group's last safe place.
constexpr auto kTopLeagueId = "eternal";

bool TakesPartThisWeek(const std::optional<LeaderboardStateData>& state) {
    // A player without a state, opted out or not eligible gets no row.
    return state && state->enabled && !state->optOut && state->eligible;
}

const LeaderboardLeagueConfig& LeagueOf(const QList<LeaderboardLeagueConfig>& leagues, const QString& leagueId) {
    const auto league = std::ranges::find_if(leagues, [&](const LeaderboardLeagueConfig& candidate) {
        return candidate.Id.compare(leagueId, Qt::CaseInsensitive) == 0;
    });
    // The list must not be empty, which RefreshAsync checks before it calls: an unknown id falls
    // back to the first league.
    return league == leagues.end() ? leagues.first() : *league;
}

}  // namespace

PlayerProfileLeagueView::PlayerProfileLeagueView(LeaderboardsService& leagues,
                                                 const LeaderboardLeagueVisualsConfiguration& looks,
                                                 device::Terms& terms, novel::ManagedUI& screen, Flow& loading)
    : QObject(&screen), _leagues(leagues), _looks(looks), _terms(terms), _screen(screen), _loading(loading) {
    connect(&terms, &device::Terms::OnLanguageChanged, this, &PlayerProfileLeagueView::Draw);
}

Task<> PlayerProfileLeagueView::RefreshAsync() {
    const auto refresh = _refresh.Renew();
    // Hidden before anything can return, so that a player who no longer takes part is not left
    // with an old place on show.
    ShowRow(false);
    if (!_leagues.IsAvailable()) co_return;
    const auto spinner = _loading.Enter();
    const auto running = _refreshing.Enter();

    std::optional<LeaderboardStateData> state;
    try {
        state = co_await _leagues.GetStateAsync(true);
    } catch (const std::exception& error) {
        // The last known state stands in for a failed load; without one, `state` stays empty and
        // the refresh ends at the check below.
        if (const LeaderboardStateData* cached = _leagues.CachedState()) state = *cached;
        Log::Warning(Format("PlayerProfileLeagueView: unable to refresh leaderboard state. {0}", error));
    }
    const QList<LeaderboardLeagueConfig>& leagues = _leagues.Configuration().Leagues;
    if (!CanApply(refresh) || !TakesPartThisWeek(state) || leagues.isEmpty()) co_return;

    Displayed shown{.league = LeagueOf(leagues, state->leagueId), .state = *state, .rank = state->rank};
    // Without a group this week there is no board to ask for, and the state's place is all there is.
    if (!state->groupId.isEmpty() && !state->weekKey.isEmpty()) {
        try {
            shown.board = co_await _leagues.GetWeeklyLeaderboardAsync(true);
            // The board's entry overrides the place from the state, which remains in use when the
            // board fails or does not list the player.
            if (shown.board && shown.board->playerEntry) shown.rank = shown.board->playerEntry->rank;
        } catch (const std::exception& error) {
            Log::Warning(Format("PlayerProfileLeagueView: unable to refresh weekly board. {0}", error));
        }
    }
    // Checked a second time, since the screen may have closed or a newer refresh begun while the
    // board was loading.
    if (!CanApply(refresh)) co_return;
    _displayed = std::move(shown);
    ShowRow(true);
    Draw();
}

bool PlayerProfileLeagueView::CanApply(const CancellationToken& refresh) const {
    return !refresh.IsCancelled() && _screen.Visible();
}

void PlayerProfileLeagueView::ShowRow(bool shown) {
    if (_rowShown == shown) return;
    _rowShown = shown;
    emit changed();
}

void PlayerProfileLeagueView::Draw() {
    // The language can change before the first load has stored anything.
    if (!_displayed) return;
    const Displayed& shown = *_displayed;
    // A rank of 0 means no place and adds nothing; a rank of 7 adds " · #7".
    const QString suffix = shown.rank > 0 ? " · #" + QString::number(shown.rank) : QString();
    _visualView.InitializeVisuals(&shown.league, _looks.Get(shown.league.Id), true, suffix);
    _progressText =
        BuildProgressText(_leagues.Configuration(), shown.league, shown.state, shown.board ? &*shown.board : nullptr,
                          shown.rank, FormatReset(shown.state.periodEndUtc));
    emit changed();
}

QString PlayerProfileLeagueView::BuildProgressText(const LeaderboardsConfiguration& configuration,
                                                   const LeaderboardLeagueConfig& league,
                                                   const LeaderboardStateData& state, const LeaderboardBoardData* board,
                                                   int rank, const QString& resetText) {
    // The last league configured counts as the highest, and so does the one with the top id
    // wherever it stands in the list.
    const bool highest = (!configuration.Leagues.isEmpty() && configuration.Leagues.last().Id == league.Id) ||
                         league.Id.compare(kTopLeagueId, Qt::CaseInsensitive) == 0;
    const int target = highest ? configuration.GroupSize : configuration.PromotionCount;
    int missing = 0;
    // A player already at the target or above it has nothing to catch up on, and without a board
    // there is no one to compare with; both get the plain weekly line.
    if (board && target < rank) {
        const auto atTarget = std::ranges::find(board->entries, target, &LeaderboardEntryData::rank);
        // With 120 XP at the target place and 90 of the player's own, 120 - 90 + 1 = 31 are
        // missing; the extra one passes that player instead of drawing level. A board with no
        // entry at the target leaves 0.
        if (atTarget != board->entries.end()) missing = std::max(0, atTarget->xp - state.weeklyXp + 1);
    }
    if (missing > 0) return Format("{0} XP → #{1} · {2}", missing, target, resetText);
    return Format("{0} XP · {1}", state.weeklyXp, resetText);
}

QString PlayerProfileLeagueView::FormatReset(const QString& periodEndUtc) const {
    // The timer's term is itself a format that takes the days as {0} and the hours as {1}, so a
    // translation may put them in either order.
    const LeaderboardsService::PeriodTimeParts left = _leagues.GetPeriodTimeParts(periodEndUtc);
    return _terms.Translate("Leaderboards/reset_in") + " " +
           Format(_terms.Translate("Leaderboards/reset_timer"), left.days, left.hours);
}
