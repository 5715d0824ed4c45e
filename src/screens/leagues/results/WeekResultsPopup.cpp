/*
 * Shows one week's result and pays it when the popup closes. ShowResult keeps its own copy, from
 * which Refresh builds the page. Closing runs in a fixed order: grant the rewards and raise the
 * paid flag, save globally, write the claim preference, count the diamonds, then mark the result
 * seen and hide. The claim preference stops a later showing from paying, and the paid flag covers
 * a run that ended between the save and the claim.
 */
#include "screens/leagues/results/WeekResultsPopup.h"

#include "core/Log.h"
#include "device/Preferences.h"
#include "device/Terms.h"
#include "screens/leagues/results/WeekResultTests.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/player/GlobalValues.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerProfileValues.h"
#include "services/progress/profile/PlayerProfileService.h"

using namespace CommonEventsData;

WeekResultsPopup::WeekResultsPopup(LeaderboardsService& leaderboards,
                                   const LeaderboardLeagueVisualsConfiguration& looks, PlayerProfileService& profile,
                                   Wallet& wallet, ICustomSaves& saves, device::Preferences& preferences,
                                   device::Terms& terms)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::Independent, .modal = true}),
      _leaderboards(leaderboards),
      _looks(looks),
      _profile(profile),
      _wallet(wallet),
      _saves(saves),
      _preferences(preferences),
      _framePortrait(profile, this),
      _diamondsBar("/WeekResultsPopup", wallet, SlideTime, this) {
    // The page holds finished texts, so a new language means building it again. A hidden popup
    // needs nothing, since ShowResult refreshes on the next showing.
    connect(&terms, &device::Terms::OnLanguageChanged, this, [this] {
        if (Visible()) Refresh();
    });
}

void WeekResultsPopup::Start() {
    _diamondsBar.Reset();
}

// MarkSeen sets the flag in this same cached state, so a closed result is not offered again even
// before the backend has heard of it.
bool WeekResultsPopup::CanBeShown() {
    const LeaderboardStateData* state = _leaderboards.CachedState();
    return state && state->pendingResult && !state->pendingResult->seen;
}

void WeekResultsPopup::Show() {
    const LeaderboardStateData* state = _leaderboards.CachedState();
    if (state && state->pendingResult) ShowResult(*state->pendingResult);
}

// Both the id and the week must match. Test results share an empty id, so the week key is what
// tells them from a pending one.
LeaderboardResultData* WeekResultsPopup::CachedResult(const LeaderboardResultData& result) {
    LeaderboardStateData* state = _leaderboards.CachedState();
    if (!state || !state->pendingResult) return nullptr;
    LeaderboardResultData& cached = *state->pendingResult;
    return cached.resultId == result.resultId && cached.weekKey == result.weekKey ? &cached : nullptr;
}

// Taken by value because Show passes the cached result itself, which is overwritten below while
// this copy is in use.
void WeekResultsPopup::ShowResult(LeaderboardResultData result) {
    WeekResults::ApplyEternalRewards(result, _leaderboards.Configuration());
    if (LeaderboardResultData* cached = CachedResult(result)) *cached = result;
    _displayed = result;
    // Starts afresh with each showing. What keeps a result from being paid again across showings
    // is the claim preference and the paid flag, not this member.
    _rewardsApplied = false;
    _uncounted.reset();
    _diamondsBar.Reset();
    ManagedUI::Show();
    Refresh();
    SendEvent(LeaderboardWeekResultShownEvent);
}

void WeekResultsPopup::TestNextWeekResult() {
    constexpr int states = 3;
    // The cast relies on the order of WeekResultState: 0 promoted, 1 held, 2 relegated, and 3
    // starts again at 0.
    ShowTestResult(WeekResultState(_testStateIndex++ % states));
}

void WeekResultsPopup::TestNextEternalResult() {
    const auto result = WeekResultTests::TestEternalResult(_eternalTestStateIndex % WeekResultTests::EternalTestSteps,
                                                           _leaderboards.Configuration());
    if (!result) return;
    // Moves on only when there was a result, so a missing league does not use up a step.
    ++_eternalTestStateIndex;
    ShowResult(*result);
}

void WeekResultsPopup::ShowTestResult(WeekResultState state) {
    if (const auto result = WeekResultTests::TestResult(state, _leaderboards.Configuration())) ShowResult(*result);
}

void WeekResultsPopup::Refresh() {
    if (!_displayed) return;
    const PlayerIcon* frame = WeekResults::NewRewardFrame(*_displayed, _profile);
    _page = WeekResultPage::Of(*_displayed, _leaderboards.Configuration(), _looks, frame);
    if (frame) _framePortrait.LoadAsync(PlayerState::SelectedPlayerIcon(), frame->id);
    emit changed();
}

Task<> WeekResultsPopup::CloseResultAsync(QString action) {
    // Held until the coroutine ends, across the save and the counting, so a second press meanwhile
    // returns at once.
    const auto busy = _closing.TryEnter();
    if (!busy || !Visible()) co_return;
    if (!_displayed) {
        Hide();
        co_return;
    }
    const QString claimKey = WeekResults::ClaimKey(*_displayed);
    // A result already claimed on this device skips both payment and save, and is only marked
    // seen.
    if (_preferences.GetInt(claimKey) == 0) {
        if (WeekResults::HasRewards(*_displayed)) {
            // Paid by an earlier close whose save failed, or by a run that ended before the claim was kept: saved
            // again all the same, since the claim must not reach the disk before the rewards.
            if (!GlobalValues::ReadFlag(WeekResults::PaidKey(*_displayed))) PayRewards(*_displayed);
            try {
                // On failure the claim stays unwritten and the popup open. The paid flag is
                // already up in memory, so the next close goes straight to saving.
                co_await _saves.SaveGlobalAsync(true);
            } catch (const std::exception& error) {
                Log::Warning(QString("WeekResultsPopup: unable to save leaderboard rewards. ") + error.what());
                co_return;
            }
        }
        // Also written for a result without rewards, which needs no global save first.
        _preferences.SetInt(claimKey, 1);
        _preferences.Save();
    }
    // Only now that nothing can pay it again.
    if (const auto change = std::exchange(_uncounted, std::nullopt))
        co_await _diamondsBar.CountAsync(*change, Visible());
    MarkSeen(action);
}

void WeekResultsPopup::PayRewards(const LeaderboardResultData& result) {
    // Raised before the grant, so a second call in the same showing does nothing.
    if (std::exchange(_rewardsApplied, true)) return;
    if (result.diamonds > 0) {
        // Read before the grant, as the bar counts between the two balances: 40 diamonds and a
        // reward of 100 count from 40 to 140.
        const int before = _wallet.Balance(CurrencyType::Diamonds);
        _wallet.Grant(CurrencyType::Diamonds, result.diamonds, GrantReason::LeagueReward);
        _uncounted = {
            .currency = CurrencyType::Diamonds, .before = before, .after = _wallet.Balance(CurrencyType::Diamonds)};
    }
    WeekResults::UnlockProfileRewards(result, _profile);
    // In the frame of the grant, so in its global save.
    GlobalValues::WriteFlag(WeekResults::PaidKey(result), true);
}

void WeekResultsPopup::MarkSeen(const QString& action) {
    _displayed->seen = true;
    if (LeaderboardResultData* cached = CachedResult(*_displayed)) cached->seen = true;
    SendEvent(LeaderboardWeekResultClosedEvent, action);
    Hide();
    // Not awaited, so a slow or failing call can't hold the popup. The coroutine takes its own
    // copy of the week key, which stays valid if another result is shown meanwhile.
    MarkResultSeenAsync(_displayed->weekKey);
}

Task<> WeekResultsPopup::MarkResultSeenAsync(QString weekKey) {
    try {
        co_await _leaderboards.MarkResultSeenAsync(weekKey);
    } catch (const std::exception& error) {
        Log::Warning(QString("WeekResultsPopup: unable to mark result as seen. ") + error.what());
    }
}

void WeekResultsPopup::SendEvent(const char* event, const QString& action) const {
    // Needs a displayed result: ShowResult sets it before the first event, and closing returns
    // early without one.
    const LeaderboardResultData& result = *_displayed;
    EventParameters parameters{{LeagueIdProp, result.leagueId},
                               {LeagueResultStateProp, EnumName(WeekResults::GetEffectiveState(result)).toLower()},
                               {RankProp, result.rank},
                               {WeeklyXpProp, result.weeklyXp},
                               {RewardDiamondsProp, result.diamonds}};
    // Only closing names an action; the shown event goes out without one.
    if (!action.isEmpty()) parameters.Set(ActionProp, action);
    AnalyticsManager::Instance().SendEvent(event, parameters);
}
