/*
 * Carries out play, a restart that asks first, and a restart of the whole story that does not ask.
 * Each of them must get the press guard before it acts, and needs an episode set by Init. Play and
 * the dialog both wait for a slot check and work on copies of the selection meanwhile. Restarts
 * come together in Restart, which takes payment before it deletes a slot or calls the starter.
 */
#include "screens/episode/launch/EpisodeLoader.h"

#include "core/Log.h"
#include "novel/uis/Navigator.h"
#include "screens/episode/EpisodeLinks.h"
#include "screens/shared/stats/StatsUI.h"
#include "services/abtests/AbTestsService.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/player/Wallet.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/events/FreeWeekendsService.h"

using namespace CommonEventsData;

namespace {

// Stands in for a story id in the events of the dialog being shown and closed.
constexpr int kNoStory = -1;
constexpr auto kRestartSource = "ep_screen";

}  // namespace

EpisodeLoader::EpisodeLoader(EpisodeStarter& starter, Wallet& wallet, ICustomSaves& saves,
                             const novel::Navigator& navigator, const AbTestsService& tests,
                             const FreeWeekendsService& weekends, AchievementsService& achievements)
    : _starter(starter),
      _wallet(wallet),
      _saves(saves),
      _navigator(navigator),
      _tests(tests),
      _weekends(weekends),
      _achievements(achievements) {
    // Wherever the button is shown, a click plays the episode last given to Init.
    connect(&_startButton, &TitleStartStoryButton::OnClicked, this, &EpisodeLoader::PlayEpisode);
}

void EpisodeLoader::Init(const Story& story, const EpisodePtr& episode) {
    _selectedNovel = story;
    _selectedEpisode = episode;
}

// Gives null without an episode, during a launch or while another press holds the guard. Callers
// keep the result in a local, so in a coroutine it lasts through the waits until the end.
Flow::Guard EpisodeLoader::TryBeginPress() {
    return _selectedEpisode && !_starter.IsLaunching() ? _press.TryEnter() : nullptr;
}

QString EpisodeLoader::ScreenOfPress() const {
    // Asked first, so the stats popup is the one named when the insights are showing too.
    if (_navigator.IsShowing<StatsUI>()) return "hubpower";
    return _navigator.IsShowing<IInsightsUI>() ? "insights" : "episode_screen";
}

bool EpisodeLoader::TryPayKeys(int price, const std::function<void()>& purchase) {
    if (_wallet.TryPay({CurrencyType::Keys, price}, purchase)) return true;
    if (auto* home = _navigator.Find<IMainMenuUI>()) home->TryShowNotEnoughPopup(true);
    return false;
}

bool EpisodeLoader::TryBuyEpisode(const Story& story, int episodeId) {
    const auto unlock = [&] {
        PlayerState::SetLastOpenedPartInBook(episodeId, story.id);
        PlayerState::UnlockChapter(story.id, episodeId);
    };
    if (!TryPayKeys(StoriesStateExtensions::OpenStoryPrice(story), unlock)) return false;
    // Started only after the payment has gone through, and not waited for.
    _saves.SaveGlobalAsync(true);
    return true;
}

// Takes copies, since the members may be given another selection while the slot is awaited.
Task<> EpisodeLoader::PlayAsync(Story story, EpisodePtr episode) {
    const auto press = TryBeginPress();
    // Read before the wait, since a refill could change the button meanwhile.
    const PlayButtonNames mode = _startButton.PlayButtonName();
    if (!press) co_return;
    if (episode->scriptName.isEmpty()) {
        Log::Error("Can't start new game: specify start script name in the settings.");
        co_return;
    }
    if (!StoriesStateExtensions::AlternativeStoryAvailable(story)) {
        emit OnAlternativeStoryUnavailable();
        co_return;
    }

    EventParameters parameters{{EpisodeNameProp, _tests.CheckForNovelAbTest(story.id, episode->id)}};
    // Read before the purchase, which sets the last opened part to this episode. If 5 was opened
    // last and 3 is bought, this stays 5, so 3 without a slot is restarted below. Read later it
    // would be 3, and the episode would be started instead.
    const int lastOpened = PlayerState::GetLastOpenedPartInBook(story.id);
    if (mode == PlayButtonNames::StartKeyLocked) {
        if (!TryBuyEpisode(story, episode->id)) co_return;
        // The calls of SetIfAbsent below leave this in place, so a bought episode is reported as a
        // purchase however it starts.
        parameters.Set(HomeCtaProp, "buy");
    }

    const bool hasSlot = co_await PlayerState::SlotExist(story.id, episode->id);
    // Asked now, because the launch hides those screens.
    const QString from = ScreenOfPress();
    // A slot always wins. Without one and with 5 opened last, episode 3 is restarted, while 5 and
    // 6 are started.
    if (hasSlot) {
        _starter.ResumeAsync(story, episode);
        parameters.SetIfAbsent(HomeCtaProp, "resume");
    } else if (episode->id < lastOpened) {
        // Costs nothing here, and None still takes the path for a single episode.
        Restart(story, episode, 0, RestartType::None);
        parameters.SetIfAbsent(HomeCtaProp, "restart");
    } else {
        _starter.StartAsync(story, episode);
        parameters.SetIfAbsent(HomeCtaProp, "start");
    }
    parameters.Set(FromProp, from);
    TitleAnalytics::SendEvent(EpisodePlayPressedEvent, story.id, parameters);
    _navigator.Hide<StatsUI>();
}

Task<> EpisodeLoader::AskAndRestartAsync(Story story, EpisodePtr episode) {
    const auto press = TryBeginPress();
    auto* dialog = _navigator.Find<RestartConfirmationPanel>();
    if (!press || !dialog || story.isComingSoon) co_return;

    const bool hasSlot = co_await PlayerState::SlotExist(story.id, episode->id);
    // The dialog names the episode that would really be replayed, which may not be the selected
    // one.
    const int number = EpisodeStarter::EpisodeToRestart(story, episode, hasSlot)->id;
    // Episode 1 is free, and so is a story in its free weekend; otherwise episode 4, say, costs
    // ResetEpisodePrice.
    const bool free = number == 1 || _weekends.IsNovelInFreeWeekend(story.id);
    const int price = free ? 0 : PlayerState::ResetEpisodePrice;
    dialog->SetEpisodeNumberAndPrice(number, price);

    const EventParameters parameters{{FromProp, kRestartSource}};
    TitleAnalytics::SendEvent(RestartConfirmShownEvent, kNoStory, parameters);
    // The press guard is held while the dialog is open, so play does nothing until it is answered.
    if (co_await dialog->ConfirmAsync(RestartConfirmationPanel::RestartQuestion())) {
        Restart(story, episode, price, dialog->GetRestartType());
    } else {
        TitleAnalytics::SendEvent(RestartConfirmCloseEvent, kNoStory, parameters);
    }
}

void EpisodeLoader::RestartNovel() {
    if (const auto press = TryBeginPress()) Restart(_selectedNovel, _selectedEpisode, 0, RestartType::Novel);
}

void EpisodeLoader::Restart(const Story& story, const EpisodePtr& episode, int price, RestartType kind) {
    // Restarting the whole story ignores the price. For an episode, too few keys end it here, with
    // the slot still in place and no event sent.
    if (kind != RestartType::Novel && !TryPayKeys(price)) return;
    TitleAnalytics::SendEvent(RestartConfirmedEvent, story.id,
                              {{EpisodeNameProp, StringExtensions::ToAnalyticsName(episode->Title())},
                               {FromProp, kRestartSource},
                               {"restart_confirmed", EnumName(kind).toLower()},
                               {HasPaidOptionsProp, kind == RestartType::Episode}});
    if (kind == RestartType::Novel) {
        RestartStoryAsync(story);
        return;
    }

    // Must be read before DeleteSlot, which removes what it asks about.
    const bool hasSlot = PlayerState::SlotExistFast(story.id, episode->id);
    const EpisodePtr replayed = EpisodeStarter::EpisodeToRestart(story, episode, hasSlot);
    // If 3 is replayed in place of 4, the last opened part goes back to 3, and PlayAsync compares
    // with that the next time.
    if (replayed != episode) PlayerState::SetLastOpenedPartInBook(replayed->id, story.id);
    // The slot deleted is that of the selected episode, even when another is replayed.
    PlayerState::DeleteSlot(story.id, episode->id);
    _starter.RestartEpisodeAsync(story, replayed);
}

Task<> EpisodeLoader::RestartStoryAsync(Story story) {
    // The achievements hear of the restart only if the starter reports success.
    if (co_await _starter.RestartStoryAsync(story)) _achievements.ProcessRestartNovel();
}
