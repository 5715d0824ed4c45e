/*
 * Loads the league state for the screen and answers from that copy, or from the service's cached
 * one while no load has succeeded since the last Forget.
 */
#include "screens/leagues/board/ScreenLeagueState.h"

#include "core/Log.h"
#include "core/Text.h"
#include "services/leagues/LeaderboardsService.h"

ScreenLeagueState::ScreenLeagueState(LeaderboardsService& service, Flow& loading, QObject* parent)
    : QObject(parent), _service(service), _loading(loading) {}

void ScreenLeagueState::Forget() {
    _state.reset();
    _requested = false;
}

Task<bool> ScreenLeagueState::LoadAsync() {
    const auto running = _stateLoading.Enter();
    const auto spinner = _loading.Enter();
    // Set before the wait and kept when the load fails, so CanRequest stays false until Forget and
    // a failing backend is not asked over and over.
    _requested = true;
    try {
        _state = co_await _service.GetStateAsync(true);
        co_return true;
    } catch (const std::exception& error) {
        Log::Warning("LeaderboardsPopup: unable to load weekly leaderboard state. " + ToText(error));
    }
    co_return false;
}

QString ScreenLeagueState::LeagueId() const {
    const LeaderboardStateData* state = Known();
    return state ? state->leagueId : QString();
}

int ScreenLeagueState::WeeklyXp() const {
    const LeaderboardStateData* state = Known();
    return state ? state->weeklyXp : 0;
}

const LeaderboardStateData* ScreenLeagueState::Known() const {
    return _state ? &*_state : _service.CachedState();
}
