// The player's own profile, the navigation bar's Profile tab: the avatar in its frame, the name and the bio, the level
// with its progress, the stories and episodes finished, the cards collected, the followers and the players followed,
// the league block, the achievements nearest to completion, and the sign-in panel. From it the player opens the level
// information, the achievements list, the lists of followers and followed players, the leaderboards, the editor of
// the profile and the settings. It follows experience, unlocks and the language while hidden, and asks the backend for
// its social counters and its league each time it is shown. Once a sign-in has settled whose progress stays, it draws
// that player. Below the leagues' level the league block is a locked placeholder, and nothing about the league is
// asked.
#pragma once

#include "core/Flow.h"
#include "novel/uis/ManagedUI.h"
#include "screens/account/SignInLinks.h"
#include "screens/account/SocialSignInPanel.h"
#include "screens/achievements/AchievePreviewButton.h"
#include "screens/home/HomeLinks.h"
#include "screens/leagues/LeaguesLinks.h"
#include "screens/profile/editor/EditorLinks.h"
#include "screens/profile/own/PlayerProfileLeagueView.h"
#include "screens/profile/own/ProfileCounters.h"
#include "screens/shared/portrait/PlayerPortrait.h"
#include "services/analytics/AnalyticsLinks.h"

class AchievementsService;
class GalleryService;
class LeaderboardsService;
class PlayFabDataService;
class PlayerProfileService;
class SocialProfilesService;
class SocialSignInPanels;
struct LeaderboardLeagueVisualsConfiguration;
struct StoriesStateConfiguration;

class PlayerProfileUI : public novel::ManagedUI,
                        public IPlayerProfileUI,
                        public IProfileScreen,
                        public IOwnProfilePage,
                        public IProfileAfterSignIn,
                        public IProfileLeagueBlock {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(PlayerPortrait* portrait READ Portrait CONSTANT)
    Q_PROPERTY(ProfileCounters* counters READ Counters CONSTANT)
    Q_PROPERTY(PlayerProfileLeagueView* leagueView READ LeagueView CONSTANT)
    // Shown instead of the league block below the level at which the leagues open.
    Q_PROPERTY(bool leagueBlockLocked MEMBER _leagueBlockLocked NOTIFY changed)
    Q_PROPERTY(int leagueLevel READ LeagueLevel NOTIFY changed)
    Q_PROPERTY(SocialSignInPanel* socialPanel MEMBER _socialPanel CONSTANT)
    // The player's own texts, to be shown as text: the name, or the placeholder of a player who has none, and the bio.
    Q_PROPERTY(QString playerName MEMBER _playerName NOTIFY changed)
    Q_PROPERTY(QString playerStatus MEMBER _playerStatus NOTIFY changed)
    Q_PROPERTY(int playerLevel MEMBER _playerLevel NOTIFY changed)
    Q_PROPERTY(QString playerExpText MEMBER _playerExpText NOTIFY changed)
    Q_PROPERTY(double levelProgress MEMBER _levelProgress NOTIFY changed)
    // In the game's markup: the count, then the total in a fainter colour.
    Q_PROPERTY(QString completedNovelsCount MEMBER _completedNovelsCount NOTIFY changed)
    Q_PROPERTY(double completedNovelsProgress MEMBER _completedNovelsProgress NOTIFY changed)
    Q_PROPERTY(QString completedEpisodesCount MEMBER _completedEpisodesCount NOTIFY changed)
    Q_PROPERTY(double completedEpisodesProgress MEMBER _completedEpisodesProgress NOTIFY changed)
    Q_PROPERTY(QList<QObject*> achieves READ Achieves NOTIFY achievesChanged)
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)
    Q_PROPERTY(bool canEdit READ CanEdit CONSTANT)
public:
    static constexpr int AchievesToShowCount = 6;

    PlayerProfileUI(PlayerProfileService& profile, AchievementsService& achievements, SocialProfilesService& social,
                    const GalleryService& gallery, const StoriesStateConfiguration& catalogue, device::Terms& terms,
                    const novel::Navigator& navigator, const SocialSignInPanels& signInPanels,
                    PlayFabDataService& accountSave, LeaderboardsService& leagues,
                    const LeaderboardLeagueVisualsConfiguration& looks);

    PlayerPortrait* Portrait() { return &_portrait; }
    ProfileCounters* Counters() { return &_counters; }
    PlayerProfileLeagueView* LeagueView() { return &_leagueView; }
    SocialSignInPanel& SocialPanel() const { return *_socialPanel; }

    void Start() override;
    // Each time from the top, with everything drawn afresh; a story's @showUI draws it the same way.
    void Show() override;

    // The player block: portrait, name, bio and level.
    Q_INVOKABLE void RefreshPlayerInfo() override;
    // Everything but the scroll, since a sign-in may have brought another player's records.
    void RefreshAfterSignIn() override;
    // While the page is shown and the player has reached the leagues' level; the locked placeholder follows the level
    // at every call.
    void RefreshLeague() override;

    Q_INVOKABLE void OpenIconMenu();
    Q_INVOKABLE void OpenLevelInfoPopup();
    Q_INVOKABLE void OpenAchievementsPopup();
    // The counters of followers and of followed players, each opening its own page of the lists.
    Q_INVOKABLE void OpenFollowersPopup();
    Q_INVOKABLE void OpenFollowingPopup();
    Q_INVOKABLE void ShowLeaderboards();
    Q_INVOKABLE void OpenSettings();
    // The back arrow: to the Home tab.
    Q_INVOKABLE void Close();

signals:
    void changed();
    void achievesChanged();
    void scrolledToTop();

private:
    QList<QObject*> Achieves() const { return {_achieveTiles.begin(), _achieveTiles.end()}; }
    bool Loading() const { return _loading.IsRunning(); }
    bool CanEdit() const;
    int LeagueLevel() const;

    void HandleVisibilityChanged(bool visible) override;
    void Refresh();
    void RefreshCompletion();
    void RefreshLevel();
    void BuildAchieves();

    PlayerProfileService& _profile;
    AchievementsService& _achievements;
    const StoriesStateConfiguration& _catalogue;
    device::Terms& _terms;
    const novel::Navigator& _navigator;
    LeaderboardsService& _leagues;
    SocialSignInPanel* _socialPanel;
    Flow _loading{[this] { emit changed(); }};
    PlayerPortrait _portrait{_profile, this};
    ProfileCounters _counters;
    PlayerProfileLeagueView _leagueView;
    // As many as are shown, bound again at every rebuild.
    QList<AchievePreviewButton*> _achieveTiles;
    QString _playerName;
    QString _playerStatus;
    int _playerLevel = 1;
    QString _playerExpText;
    double _levelProgress = 0;
    QString _completedNovelsCount;
    double _completedNovelsProgress = 0;
    QString _completedEpisodesCount;
    double _completedEpisodesProgress = 0;
    bool _leagueBlockLocked = true;
};
