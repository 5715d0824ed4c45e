/*
 * Carries out the button presses of the end screen. Each action first passes the CanAct gate, and
 * the longer ones then hold `_action` while they run, so a second press is turned away until the
 * first has ended. Unlocking and restarting an episode go through TryCharge before the episode
 * starter takes over, while closing resets the story state, saves and loads the home scene.
 */
#include "novel/state/StateManager.h"
#include "novel/uis/Navigator.h"
#include "screens/currency/INotEnoughPopup.h"
#include "screens/ending/FinalStoryUI.h"
#include "screens/episode/EpisodeLinks.h"
#include "screens/episode/launch/RestartConfirmationPanel.h"
#include "screens/shared/ConfirmationUI.h"
#include "screens/shared/Translate.h"
#include "screens/shared/loading/LoadingPanel.h"
#include "screens/shared/stats/StatsUI.h"
#include "services/abtests/AbTestsService.h"
#include "services/analytics/EventValues.h"
#include "services/foundation/Constants.h"
#include "services/foundation/SceneNames.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/player/Wallet.h"
#include "services/progress/events/FreeWeekendsService.h"

using namespace CommonEventsData;

bool FinalStoryUI::CanAct() const {
    return Visible() && !_action.IsRunning() && !_starter.IsLaunching();
}

// Returns true only when the wallet accepts the payment; `purchase` goes to the wallet along with
// the price. The popup's cost is separate from the charge: the unlock passes 0 keys to pay but 1
// to report.
bool FinalStoryUI::TryCharge(int keys, int reportedCost, const std::function<void()>& purchase) {
    if (_wallet.TryPay({CurrencyType::Keys, keys}, purchase)) return true;
    _navigator.Find<INotEnoughPopup>()->Show({.CostAmount = reportedCost,
                                              .TypeToBuy = CurrencyType::Keys,
                                              .episodeTitle = EpisodeTitle(),
                                              .novelTitle = StoryTitle()});
    return false;
}

// Episode 1 costs 0, as does any episode of a story in a free weekend; episode 2 outside one costs
// ResetEpisodePrice.
int FinalStoryUI::RestartPriceOf(int episodeId) const {
    const bool free = episodeId == 1 || _weekends.IsNovelInFreeWeekend(_end.storyId);
    return free ? 0 : PlayerState::ResetEpisodePrice;
}

Task<> FinalStoryUI::UnlockNewEpisodeAsync() {
    const EpisodePtr next = _end.Next();
    // Dereferences `next` only when run, and the null check below comes before the charge that
    // receives it. The order of that condition matters: TryCharge has effects, so it must stay
    // last.
    const auto unlock = [this, next] { PlayerState::UnlockChapter(_end.storyId, next->id); };
    if (!CanAct() || !next || !TryCharge(OpenStoryPrice, 1, unlock)) co_return;
    const auto acting = _action.Enter();
    _analytics.SendEvent(FinishedEpisodeScreenUnlockEvent);
    co_await _starter.StartAsync(_end.story, next);
}

void FinalStoryUI::RestartConfirmation() {
    auto* dialog = _navigator.Find<ConfirmationUI>();
    if (!CanAct() || !_end.episode || dialog->Visible()) return;
    // Checks CanAct again because the dialog may have stood open for a while, and another action
    // or a launch may have begun since the press.
    const auto restart = [this, dialog] {
        dialog->Hide();
        if (CanAct()) RestartEpisodeAsync(_end.episode);
    };

    // The reports count on two events for each press.
    _analytics.SendEvent(FinishedEpisodeScreenRestartEvent);
    dialog->ShowConfirmPopup(Translate(Constants::RestartConfirmTitle), Translate(Constants::RestartConfirmDescription),
                             Translate(Constants::RestartEpisodeKey), CurrencyType::Keys, restart, {}, RestartPrice());
    _analytics.SendEvent(FinishedEpisodeScreenRestartEvent);
}

Task<> FinalStoryUI::RestartCompletedNovelAsync() {
    if (!CanAct() || !_end.episode || _end.story.isComingSoon) co_return;
    // Held through the slot lookup and the dialog, so the other buttons of the screen stay
    // inactive until the reader has answered.
    const auto acting = _action.Enter();
    const bool hasSlot = co_await PlayerState::SlotExist(_end.storyId, _end.episodeId);
    // The episode to restart may differ from the finished one, depending on the slot, so the
    // dialog's number and price are taken from the result.
    const EpisodePtr episode = EpisodeStarter::EpisodeToRestart(_end.story, _end.episode, hasSlot);

    auto* dialog = _navigator.Find<RestartConfirmationPanel>();
    dialog->SetEpisodeNumberAndPrice(episode->id, RestartPriceOf(episode->id));
    if (!co_await dialog->ConfirmAsync(RestartConfirmationPanel::RestartQuestion())) co_return;
    if (dialog->GetRestartType() == RestartType::Episode) {
        co_await RestartEpisodeAsync(episode);
    } else if (dialog->GetRestartType() == RestartType::Novel) {
        co_await _starter.RestartStoryAsync(_end.story);
    }
}

Task<> FinalStoryUI::RestartEpisodeAsync(EpisodePtr episode) {
    // Does not test CanAct itself: RestartCompletedNovelAsync gets here with `_action` already
    // entered, and the test would refuse that call. Callers must check beforehand.
    const auto acting = _action.Enter();
    Log::Info("Restart");
    const int price = RestartPriceOf(episode->id);
    if (!TryCharge(price, price)) co_return;
    Log::Info("Restart save");

    // Comes after the charge, so a restart that could not be paid for leaves the last opened
    // episode as it was.
    PlayerState::SetLastOpenedPartInBook(episode->id, _end.storyId);
    if (_tests.GetAbTestValue("final_screen_abtest") != "v2") {
        _analytics.SendEvent(FinishedEpisodeScreenRestartEvent);
    }
    co_await _starter.RestartEpisodeAsync(_end.story, episode);
}

Task<> FinalStoryUI::CloseAsync() {
    if (!CanAct()) co_return;
    const auto acting = _action.Enter();
    // The test screen lies over the home scene, so closing it only hides it and brings the
    // navigation bar back, with no reset, save or scene change.
    if (_isTest) {
        Hide();
        _navigator.Show<INavigationBar>();
        co_return;
    }

    _navigator.Find<LoadingPanel>()->QuitFinalScreen(true);
    // Moves the mark forward by one step at most. Finishing episode 3 with the mark at 2 sets it
    // to 3; finishing episode 3 in a replay with the mark at 5 leaves it at 5.
    if (_end.episodeId == PlayerState::GetLastOpenedPartInBook(_end.storyId) + 1) {
        PlayerState::SetLastOpenedPartInBook(_end.episodeId, _end.storyId);
    }
    co_await _state.ResetStateAsync();
    PlayerState::Session().PushedToNovelFromOnboarding = false;
    _saves.SaveGlobalAsync(true);
    LoadScene(SceneNames::Home);
}

void FinalStoryUI::ShowStatsPressed() {
    if (!CanAct()) return;
    _navigator.Find<StatsUI>()->Initialize(_end.story, StoriesStateExtensions::GetLastOpenedEpisodeInStory(_end.story));
    EventParameters parameters;
    EventValues::AddCatalogueEpisode(parameters);
    _analytics.SendEvent(FesViewStatsEvent, parameters);
}
