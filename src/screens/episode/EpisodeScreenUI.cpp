/*
 * Fills the screen for a story and an episode, and passes its buttons on to the loader, the
 * navigator and other screens. InitAndShow stores the selection first, because the notices, the
 * two fill coroutines and the later button handlers read it from the members. The play button
 * waits until the slot check ends, while the cover loads on its own. When a launch starts, the
 * fill is cancelled, the cover is let go and the screen hides. A language change runs the whole
 * fill again if the screen is showing.
 */
#include "screens/episode/EpisodeScreenUI.h"

#include "core/Log.h"
#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "screens/episode/EpisodeLinks.h"
#include "screens/settings/language/ChooseLanguageUI.h"
#include "screens/shared/stats/StatsUI.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/progress/referral/ReferralCodeAPI.h"
#include "ui/widgets/ToastUI.h"

using namespace CommonEventsData;

namespace {

// How long presses are turned off after a language change or a switch to another story.
constexpr double kRefillLockSeconds = 1;

// The order of the checks decides: coming soon goes before locked, and locked before the price. A
// slot opens the episode only for a story that is not alternative. With a price of 3, a slot and
// no unlocked chapter, an ordinary story gives Resume and an alternative one StartKeyLocked. With
// a price of 0 nothing is key locked.
PlayButtonNames ModeOf(const Story& story, int episodeId, bool hasSlot, int price) {
    if (story.isComingSoon) return PlayButtonNames::ComingSoon;
    if (!StoriesStateExtensions::AlternativeStoryAvailable(story)) return PlayButtonNames::Locked;
    const bool open = PlayerState::IsChapterUnlocked(story.id, episodeId) || (hasSlot && !story.isAlternativeNovel);
    if (!open && price > 0) return PlayButtonNames::StartKeyLocked;
    return hasSlot ? PlayButtonNames::Resume : PlayButtonNames::Start;
}

}  // namespace

EpisodeScreenUI::EpisodeScreenUI(StoriesStateService& stories, EpisodeStarter& starter, device::Terms& terms,
                                 Wallet& wallet, ICustomSaves& saves, const novel::Navigator& navigator,
                                 const AbTestsService& tests, const FreeWeekendsService& weekends,
                                 AchievementsService& achievements, HeartViews& hearts, ReferralCodeAPI& referral,
                                 FirebaseDatabaseService& database, StoryLikes& likes, PlayFabService& playFab,
                                 CommentRows& commentRows)
    : ManagedUI({.layer = novel::UILayer::Screen, .role = novel::StoryRole::Independent, .modal = true}),
      _stories(stories),
      _starter(starter),
      _navigator(navigator),
      _hearts(hearts),
      _referral(referral),
      _loader(starter, wallet, saves, navigator, tests, weekends, achievements),
      _currencyBar(wallet, this),
      _likes(database, likes, wallet, saves, this),
      _comments(playFab, commentRows, _selectedNovel, this) {
    connect(&starter, &EpisodeStarter::OnEpisodeLoadingStarted, this, [this] {
        // This also cancels the token that the slot check and the cover load wait with.
        UnloadCover();
        Hide();
    });
    connect(&starter, &EpisodeStarter::OnLaunchFailed, this, [] { ToastUI::ShowLocalized("Episode/launch_failed"); });
    // Wherever the restart was asked for, the dialog that asked tells of it, at home.
    connect(&starter, &EpisodeStarter::OnRestartFailed, this, [this] {
        if (auto* dialog = _navigator.Find<RestartConfirmationPanel>()) dialog->NotifyRestartFailedAsync();
    });
    connect(&_likes, &LikesUI::ClaimLikeBonusDiamonds, &_currencyBar, &EpisodeScreenCurrencyBar::ShowClaimBonus);
    connect(&_loader, &EpisodeLoader::OnAlternativeStoryUnavailable, this, [this] {
        // The notice lies on this screen, below the popup whose play button may have been pressed.
        _navigator.Hide<StatsUI>();
        _unavailableNoticeOpen = true;
        emit changed();
    });
    connect(&terms, &device::Terms::OnLanguageChanged, this, [this] {
        // InitAndShow ends in Show, so without this check a language change would open a hidden
        // screen.
        if (!Visible()) return;
        // The lock comes before the refill: Show then finds the screen visible but not
        // interactable and leaves it as it is.
        DisableInteractionFor(kRefillLockSeconds);
        InitAndShow(_selectedNovel, _selectedEpisode);
    });
}

void EpisodeScreenUI::InitAndShow(const Story& story, const EpisodePtr& episode) {
    if (!episode) return;
    // After a language change the arguments are these members themselves, so both assignments
    // leave the selection as it was.
    _selectedNovel = story;
    _selectedEpisode = episode;
    // The insights screen may be absent. The details are told so, and the start button is handed
    // over only when it is there.
    auto* insights = _navigator.Find<IInsightsUI>();
    _details = EpisodeDetails::Of(story, *episode, insights != nullptr);
    _loader.Init(story, episode);
    _comments.ChangeStory();
    if (insights) insights->ProcessStartButton(StartButton());

    // Both coroutines get the same token, so one Cancel reaches the slot check and the cover load
    // together.
    const auto fill = _fill.Renew();
    InitButtonsAsync(fill);
    LoadCoverAsync(fill);
    _starter.PrepareLoadingScreenAsync(story.id);
    OpenDueNotices();
    emit filled();
    emit changed();

    // Read before Show, which would make it true for a screen that is only now opening.
    const bool wasVisible = Visible();
    Show();
    emit entered(wasVisible);
    _likes.ChangeStoryId(story.id);
    // A title of nothing but spaces counts as empty, and the event then carries the alias.
    const QString title = episode->Title().trimmed().isEmpty() ? episode->titleAlias : episode->Title();
    TitleAnalytics::SendEvent(EpisodeScreenShownEvent, story.id,
                              {{EpisodeNameProp, StringExtensions::ToAnalyticsName(title)}});
}

// Decides between three ends. A finished last episode that still has its slot shows full progress
// and no button. A finished one without a slot is opened for another reading and gets a button
// again. Any other episode goes straight to ModeOf.
Task<> EpisodeScreenUI::InitButtonsAsync(CancellationToken fill) {
    // Copies, because the selection may change while the slot check is awaited.
    const Story story = _selectedNovel;
    const EpisodePtr episode = _selectedEpisode;
    StartButton()->Wait();
    _progress = PlayerState::GetEpisodeProgress(episode->scriptName);
    bool hasSlot = false;
    if (!story.isComingSoon) hasSlot = co_await WithCancellation(PlayerState::SlotExist(story.id, episode->id), fill);

    // The id is compared with a count: with 12 playable episodes only episode 12 can end the
    // story. If a thirteenth comes out, episode 12 no longer takes this branch.
    if (episode->id == story.PlayableEpisodeCount() && PlayerState::GetBookPartFinished(story.id, episode->id)) {
        // A check that failed also says "no slot", which must not undo a finished story.
        if (hasSlot || PlayerState::SlotExistFast(story.id, episode->id)) {
            _progress = 1;
            StartButton()->Hide();
            emit changed();
            co_return;
        }
        // The unlock makes ModeOf see an open chapter, so a story that is neither coming soon nor
        // locked offers Start and asks for no keys.
        PlayerState::UnlockChapter(story.id, episode->id);
        // With the mark cleared, the next fill treats this episode like an unfinished one.
        PlayerState::SetBookPartFinished(false, story.id, episode->id);
    }
    const int price = StoriesStateExtensions::OpenStoryPrice(story);
    StartButton()->InitButtonText(ModeOf(story, episode->id, hasSlot, price), price, episode->scriptName);
}

// Works the notices out anew at each fill, so a refill closes the unavailable notice and opens the
// disclaimer of a first episode again.
void EpisodeScreenUI::OpenDueNotices() {
    _disclaimerOpen = _selectedNovel.isDisclaimerEnabled && _selectedEpisode->id == 1;
    _unavailableNoticeOpen = false;
    _insightsNoticeOpen =
        _selectedNovel.hasInsights && PlayerState::DezizMigrationEnabled() && !PlayerState::DezizMigrationPopupShown();
    // Marked as soon as it opens, not when it is closed, so the next fill does not open it again.
    if (_insightsNoticeOpen) PlayerState::SetDezizMigrationPopupShown(true);
}

void EpisodeScreenUI::PreloadCover(const QString& coverAlias, const Story& story, const EpisodePtr& episode) {
    // What is on show stays one episode: its texts, its buttons and their events.
    if (!Visible()) {
        // Only these two members change here. The details and the loader keep the former selection
        // until InitAndShow.
        _selectedNovel = story;
        _selectedEpisode = episode;
    }
    // The result is not used here; LoadCoverAsync asks for the cover again when the screen is
    // filled.
    _stories.GetCoverAsync(coverAlias);
}

Task<> EpisodeScreenUI::LoadCoverAsync(CancellationToken fill) {
    _coverLoading = !_stories.IsLoaded(_selectedEpisode->coverAlias);
    // The old cover goes only if the new one must be loaded first, so a cover that is ready
    // replaces it without a gap.
    if (_coverLoading) _cover.clear();
    // Runs when the coroutine ends, also if the awaited load throws, so coverLoading does not stay
    // true. On success the cover is set by then, and one signal tells of both.
    const Finally done(this, [this] {
        _coverLoading = false;
        emit changed();
    });
    _cover = (co_await WithCancellation(_stories.GetCoverAsync(_selectedEpisode->coverAlias), fill)).url;
}

void EpisodeScreenUI::UnloadCover() {
    _fill.Cancel();
    _cover.clear();
    emit changed();
    // The episode is null before the first selection. A cover that is also the story's loading
    // cover is not released, as this runs just when a launch begins.
    if (_selectedEpisode && _selectedEpisode->coverAlias != _selectedNovel.loadingCoverAlias) {
        _stories.ReleaseResource(_selectedEpisode->coverAlias);
    }
}

void EpisodeScreenUI::DisableInteractionFor(double seconds) {
    SetInteractable(false);
    _lock.Once(seconds, [this] {
        Log::Info("Interactable true");
        SetInteractable(true);
    });
}

void EpisodeScreenUI::Start() {
    // The controls come in again for the new language, and the cover too unless the screen is on show.
    if (auto* languages = _navigator.Find<ChooseLanguageUI>())
        connect(languages, &ChooseLanguageUI::OnLanguageChanged, this, [this] { emit entered(Visible()); });
}

void EpisodeScreenUI::Show() {
    // Holds back only for a screen that is visible and locked, as during a refill; a hidden one is
    // shown even while locked.
    if (!Visible() || Interactable()) ManagedUI::Show();
}

void EpisodeScreenUI::HandleVisibilityChanged(bool visible) {
    if (visible) CheckReferralBonus();
}

// Reads the bonus once and carries it by value through both callbacks, so the popup and the
// currency bar show the same number.
void EpisodeScreenUI::CheckReferralBonus() {
    auto* popup = _navigator.Find<IReferralRewardPopup>();
    const int bonus = _referral.ReferralBonus();
    if (!popup || !_referral.Data() || bonus <= 0) return;
    popup->SetRewardInfo(bonus);
    _navigator.Show<IReferralRewardPopup>();
    _referral.IssueReward([this, popup, bonus] {
        // The popup may run this after the screen is gone; the QPointer is null then and the count
        // is skipped.
        popup->OnGetReward([self = QPointer(this), bonus] {
            if (self) self->_currencyBar.ShowClaimBonus(bonus);
        });
    });
}

void EpisodeScreenUI::OnClickClose() {
    Hide();
    _navigator.Show<INavigationBar>();
    // Hiding keeps the selection, so the event can still name the story and the episode.
    SendEvent(EpisodeScreenBackEvent);
}

void EpisodeScreenUI::OnClickRestart() {
    SendEvent(EpisodeScreenRestartEvent);
    _loader.RestartEpisode();
}

void EpisodeScreenUI::OnClickInsightsButton() {
    TitleAnalytics::SendEvent(InsightPressedEvent);
    // While the migration is on, each press opens the notice in place of the insights, even if a
    // fill has shown it before.
    if (PlayerState::DezizMigrationEnabled()) {
        _insightsNoticeOpen = true;
        emit changed();
    } else if (auto* insights = _navigator.Find<IInsightsUI>()) {
        insights->ShowInsightsOf(_selectedNovel.id);
    }
}

void EpisodeScreenUI::OnClickAlternativeStoryButton() {
    SwitchToStory(StoriesStateExtensions::GetAlternativeStory(_selectedNovel.id).id);
}

void EpisodeScreenUI::ContinueWithMainStory() {
    SwitchToStory(_selectedNovel.alternativeNovelData.mainNovelId);
}

// Leaves the change of story to the home screen and does not touch the selection here. The lock
// keeps further presses off for a second while the switch goes on.
void EpisodeScreenUI::SwitchToStory(int storyId) {
    if (auto* home = _navigator.Find<IMainMenuUI>()) home->SelectStory(storyId);
    DisableInteractionFor(kRefillLockSeconds);
}

void EpisodeScreenUI::OnClickGenre(int index) {
    if (auto* home = _navigator.Find<IMainMenuUI>()) home->SelectGenre(_selectedNovel.sorting.genres.value(index));
}

void EpisodeScreenUI::OnClickTrope(int index) {
    if (auto* home = _navigator.Find<IMainMenuUI>()) home->SelectTrope(_selectedNovel.sorting.tropes.value(index));
}

void EpisodeScreenUI::ShowStatsPopup() {
    // The popup gets this screen's own button, so a press there runs through the same loader. That
    // is why the loader asks which screen is showing when it reports a press.
    if (auto* stats = _navigator.Find<StatsUI>()) stats->Initialize(_selectedNovel, _selectedEpisode, StartButton());
}

void EpisodeScreenUI::ShowLanguagePopup() {
    if (auto* languages = _navigator.Find<ChooseLanguageUI>()) languages->Open("episode_screen");
}

void EpisodeScreenUI::ShowDisclaimerPopup() {
    // One call both opens and closes the disclaimer; CloseNotices leaves it alone.
    _disclaimerOpen = !_disclaimerOpen;
    emit changed();
}

// Goes ahead without the confirmation dialog, unlike OnClickRestart.
void EpisodeScreenUI::RestartNovel() {
    CloseNotices();
    _loader.RestartNovel();
}

void EpisodeScreenUI::CloseNotices() {
    _insightsNoticeOpen = false;
    _unavailableNoticeOpen = false;
    emit changed();
}

// Needs a selected episode, because its title is read without a check.
void EpisodeScreenUI::SendEvent(const QString& name) const {
    TitleAnalytics::SendEvent(name, _selectedNovel.id,
                              {{EpisodeNameProp, StringExtensions::ToAnalyticsName(_selectedEpisode->Title())}});
}

bool EpisodeScreenUI::ShowsHeart() const {
    constexpr int kHeartStoryId = 10;
    return _selectedNovel.id == kHeartStoryId;
}
