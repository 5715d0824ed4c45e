/*
 * Gathers the player's progress from PlayerState and the services into texts and bar fractions
 * that QML reads as properties. Showing the page runs Refresh, which scrolls up and hands over to
 * RefreshAfterSignIn for the full redraw; the signals connected in Start redraw single blocks
 * through the same methods. RefreshCompletion and RefreshLevel only fill fields, and
 * RefreshPlayerInfo announces them. The counters and the league block share _loading, so one
 * loading state covers both.
 */
#include "screens/profile/own/PlayerProfileUI.h"

#include "core/Text.h"
#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "screens/account/SocialSignInPanels.h"
#include "screens/achievements/AchieveOrder.h"
#include "screens/achievements/PlayerProfileAchievementsUI.h"
#include "screens/home/navigation/HomeUI.h"
#include "screens/leagues/board/LeaderboardsPopup.h"
#include "screens/profile/own/ProfileLinks.h"
#include "screens/profile/own/XpDetailsPopup.h"
#include "screens/settings/GameSettingsUI.h"
#include "services/account/PlayFabDataService.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/catalogue/StoriesStateConfiguration.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"

using namespace CommonEventsData;

namespace {

// A bar that has not begun still shows where it starts.
constexpr double kLeastCompletion = 0.03;

QString CompletionText(int completed, int total) {
    return Format("{0} <color=#6C6B78> / {1}</color>", completed, total);
}

// Zero of 40 gives 0.03 rather than an empty bar, and a count above the total, such as 42 of 40,
// stops at 1.
double CompletionProgress(int completed, int total) {
    return std::clamp(AchieveRatio(completed, total), kLeastCompletion, 1.0);
}

}  // namespace

// _counters and _leagueView receive a reference to _loading, which is declared before them in the
// class and so is already constructed here. Keep that order.
PlayerProfileUI::PlayerProfileUI(PlayerProfileService& profile, AchievementsService& achievements,
                                 SocialProfilesService& social, const GalleryService& gallery,
                                 const StoriesStateConfiguration& catalogue, device::Terms& terms,
                                 const novel::Navigator& navigator, const SocialSignInPanels& signInPanels,
                                 PlayFabDataService& accountSave, LeaderboardsService& leagues,
                                 const LeaderboardLeagueVisualsConfiguration& looks)
    : ManagedUI({.layer = novel::UILayer::Page, .role = novel::StoryRole::Independent, .modal = true}),
      _profile(profile),
      _achievements(achievements),
      _catalogue(catalogue),
      _terms(terms),
      _navigator(navigator),
      _leagues(leagues),
      _socialPanel(signInPanels.Make(SignInPlace::PlayerProfile, this)),
      _counters(social, gallery, _loading, this),
      _leagueView(leagues, looks, terms, *this, _loading) {
    for (int index = 0; index < AchievesToShowCount; ++index)
        _achieveTiles << new AchievePreviewButton(achievements, terms, navigator, this);
    // A sign-in that changed player refreshes the page before the player chooses whose progress stays; what is kept
    // is drawn once it is applied. A hidden page draws it when next shown.
    connect(&accountSave, &PlayFabDataService::OnDataDecided, this, [this] {
        if (Visible()) RefreshAfterSignIn();
    });
}

// Experience, language and unlock signals redraw their blocks even on a hidden page, while
// RefreshLeague checks visibility itself before it asks the backend.
void PlayerProfileUI::Start() {
    connect(&_profile, &PlayerProfileService::OnExperienceRewarded, this, &PlayerProfileUI::RefreshPlayerInfo);
    connect(&_terms, &device::Terms::OnLanguageChanged, this, &PlayerProfileUI::RefreshPlayerInfo);
    connect(&_achievements, &AchievementsService::OnAchieveUnlocked, this, &PlayerProfileUI::BuildAchieves);
    connect(&_leagues, &LeaderboardsService::StateChanged, this, &PlayerProfileUI::RefreshLeague);
    BuildAchieves();
    RefreshLeague();
}

void PlayerProfileUI::Show() {
    // Read before the base call changes it. A page that was hidden is refreshed by
    // HandleVisibilityChanged; one already on the screen sees no such change, so it is refreshed
    // below.
    const bool shown = Visible();
    ManagedUI::Show();
    if (shown) Refresh();
}

void PlayerProfileUI::HandleVisibilityChanged(bool visible) {
    if (visible) Refresh();
}

void PlayerProfileUI::Refresh() {
    emit scrolledToTop();
    RefreshAfterSignIn();
}

// An empty stored name becomes a translated placeholder, so a language change has to come through
// here. The changed signal waits until completion, name, bio and level are all set, so that QML
// does not read a half-updated block.
void PlayerProfileUI::RefreshPlayerInfo() {
    RefreshCompletion();
    const QString name = PlayerState::PlayerName();
    _playerName = name.isEmpty() ? _terms.Translate("your-name") : name;
    _playerStatus = PlayerState::PlayerBio();
    RefreshLevel();
    emit changed();
    _portrait.LoadAsync(PlayerState::SelectedPlayerIcon(), PlayerState::SelectedPlayerIconFrame());
}

void PlayerProfileUI::RefreshAfterSignIn() {
    _socialPanel->UpdateState();
    RefreshPlayerInfo();
    _counters.RefreshAsync();
    // Progress made elsewhere may have changed which are nearest.
    BuildAchieves();
    RefreshLeague();
}

// A level equal to the minimum is enough: with a minimum of 5, level 4 is locked and level 5 is
// open. The lock is updated even on a hidden page, but the request needs a visible one.
void PlayerProfileUI::RefreshLeague() {
    const bool locked = PlayerState::PlayerLevel() < LeagueLevel();
    if (locked != _leagueBlockLocked) {
        _leagueBlockLocked = locked;
        emit changed();
    }
    if (Visible() && !locked) _leagueView.RefreshAsync();
}

void PlayerProfileUI::RefreshCompletion() {
    int novels = 0;
    int episodes = 0;
    for (const Story& story : _catalogue.stories) {
        // A story marked as coming soon is left out of the story total, yet its playable episodes
        // still count: two released stories with 10 each and a coming one with 1 give 2 stories
        // and 21 episodes.
        if (!story.isComingSoon) ++novels;
        episodes +=
            int(std::ranges::count_if(story.episodes, [](const EpisodePtr& part) { return part->IsPlayable(); }));
    }
    const int completedNovels = PlayerState::CompletedNovelsCount();
    const int completedEpisodes = PlayerState::CompletedEpisodesCount();
    _completedNovelsCount = CompletionText(completedNovels, novels);
    _completedNovelsProgress = CompletionProgress(completedNovels, novels);
    _completedEpisodesCount = CompletionText(completedEpisodes, episodes);
    _completedEpisodesProgress = CompletionProgress(completedEpisodes, episodes);
}

void PlayerProfileUI::RefreshLevel() {
    _playerLevel = PlayerState::PlayerLevel();
    if (_profile.IsMaxLevel()) {
        _playerExpText = "MAX";
        _levelProgress = 1;
        return;
    }
    const int experience = PlayerState::PlayerTotalExp();
    const int current = _profile.GlobalExpForCurrentLevel();
    const int next = _profile.GlobalExpForNextLevel();
    _playerExpText = Format("{0} / {1} XP", experience, next);
    // The text counts from zero, the bar from the start of the level: 250 points between
    // thresholds of 200 and 300 read "250 / 300 XP", while the bar measures 50 of 100.
    _levelProgress = AchieveRatio(experience - current, next - current);
}

void PlayerProfileUI::BuildAchieves() {
    QList<Achieve> locked = _achievements.Configuration().achievements;
    locked.removeIf([](const Achieve& achieve) { return PlayerState::IsAchievementUnlocked(achieve.id); });
    const QList<Achieve> nearest = FurthestAlongFirst(_achievements, locked);
    // Every tile is bound again, so that one filled earlier does not keep an unlocked achievement:
    // with 4 still locked, the first four tiles get them and the last two get nullopt.
    for (qsizetype index = 0; index < _achieveTiles.size(); ++index)
        _achieveTiles[index]->Init(index < nearest.size() ? std::optional(nearest[index]) : std::nullopt);
    emit achievesChanged();
}

void PlayerProfileUI::OpenIconMenu() {
    SettingsAnalytics::SendEvent(IconChangePressedEvent);
    _navigator.Show<IProfileEditor>();
}

void PlayerProfileUI::OpenSettings() {
    SettingsAnalytics::SendEvent(ProfileSettingsPressedEvent);
    _navigator.Show<GameSettingsUI>();
}

void PlayerProfileUI::OpenLevelInfoPopup() {
    SettingsAnalytics::SendEvent(LevelInfoPressedEvent);
    _navigator.Show<XpDetailsPopup>();
}

void PlayerProfileUI::OpenAchievementsPopup() {
    TitleAnalytics::SendEvent(AchievementsPressedEvent);
    _navigator.Show<PlayerProfileAchievementsUI>();
}

void PlayerProfileUI::OpenFollowersPopup() {
    // Without a followers screen to find, the tap does nothing.
    if (auto* followers = _navigator.Find<IFollowersUI>()) followers->ShowFollowers();
}

void PlayerProfileUI::OpenFollowingPopup() {
    if (auto* followers = _navigator.Find<IFollowersUI>()) followers->ShowFollowing();
}

void PlayerProfileUI::ShowLeaderboards() {
    _navigator.Show<LeaderboardsPopup>();
}

void PlayerProfileUI::Close() {
    TitleAnalytics::SendEvent(ProfileBackPressedEvent);
    _navigator.Find<HomeUI>()->OpenHome();
}

bool PlayerProfileUI::CanEdit() const {
    return _navigator.Find<IProfileEditor>() != nullptr;
}

int PlayerProfileUI::LeagueLevel() const {
    return _leagues.Configuration().MinPlayerLevel;
}
