/*
 * Sends named test commands to the leagues service and turns each answer, or the exception in its
 * place, into a log line and a status text. Only "finishPeriod" has a second step, which looks for
 * the week's result, hands it to the popup and moves the menu out of the way. That step is awaited
 * inside the same try, so its exceptions end in the same handler.
 */
#include "screens/debug/cheat/CheatLeaderboards.h"

#include "core/Log.h"
#include "core/Text.h"
#include "novel/uis/Navigator.h"
#include "screens/debug/cheat/CheatMenuUI.h"
#include "screens/leagues/results/WeekResultsPopup.h"
#include "services/leagues/LeaderboardsService.h"

CheatLeaderboards::CheatLeaderboards(LeaderboardsService& leagues, novel::Navigator& navigator)
    : _leagues(leagues), _navigator(navigator) {}

void CheatLeaderboards::ToggleLeaderboardOptOut() {
    const bool optOut = !OptedOut();
    _leagues.SetOptOut(optOut);
    SetStatus(optOut ? "Out of the leagues" : "Back in the leagues");
    emit changed();
}

bool CheatLeaderboards::OptedOut() const {
    return _leagues.GetOptOut();
}

// The command is taken by value because it is used again after the await, when the caller's string
// may be gone.
Task<> CheatLeaderboards::ExecuteLeaderboardCommandAsync(QString command) {
    SetStatus(command + "…");
    try {
        const LeaderboardTestCommandResult answer = co_await _leagues.ExecuteTestCommandAsync(command);
        const auto& state = answer.state;
        Log::Info(Format("Leaderboard cheat '{0}' completed. League: {1}, XP: {2}.", command,
                         state ? state->leagueId : QString(), state ? QString::number(state->weeklyXp) : QString()));
        SetStatus(state ? Format("{0}: {1}, {2} XP", command, state->leagueId, state->weeklyXp) : command + ": done");
        // A result given directly wins over the one pending in the state; with neither, the empty
        // value makes the next step ask the service for a newer state.
        if (command == "finishPeriod")
            co_await ShowWeekResultAsync(answer.result ? answer.result : state ? state->pendingResult : std::nullopt);
    } catch (const std::exception& error) {
        Log::Error("Leaderboard cheat '" + command + "' failed: " + error.what());
        SetStatus(command + " failed");
    }
}

// Without a result in the answer, the state as the backend holds it now may have one.
Task<> CheatLeaderboards::ShowWeekResultAsync(std::optional<LeaderboardResultData> result) {
    if (!result) {
        const auto state = co_await _leagues.GetStateAsync(true);
        if (state) result = state->pendingResult;
    }
    if (!result) {
        Log::Error(
            "Leaderboard cheat 'finishPeriod' returned no result or pendingResult; WeekResultsPopup cannot be "
            "shown.");
        SetStatus("finishPeriod: no result");
        co_return;
    }
    // Either lookup may give null, and then just that step is left out.
    if (auto* popup = _navigator.Find<WeekResultsPopup>()) popup->ShowResult(*std::move(result));
    // The menu steps aside, so that the popup shows.
    if (auto* menu = _navigator.Find<CheatMenuUI>()) menu->OnHideButtonCLicked();
}
