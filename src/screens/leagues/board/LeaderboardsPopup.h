// The leaderboards: the week's board on the left page, with the player's league group (Global) beside their friends,
// and the all-time board on the right. The own profile, the followers and the reward menu open it. Before the weekly
// board can be used the player signs in with a social network, reaches the leagues' level, earns league experience
// this week and, for the friends tab, has a friend; the first of these that is missing stands in front of it.
//
// Every opening loads the board shown again. A board drawn once is reused by later switches between boards and tabs
// until the league state, the player's own profile or the sign-in changes. Each board loads once at a time, a load
// that fails keeps the rows shown, and the spinner shows while any load runs.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"
#include "screens/account/SignInLinks.h"
#include "screens/leagues/board/AllTimeBoard.h"
#include "screens/leagues/board/FriendsBoard.h"
#include "screens/leagues/board/LeaderboardBlockers.h"
#include "screens/leagues/board/WeeklyBoard.h"
#include "ui/paging/DoubleScreenSwiper.h"

class EventParameters;
class PlayFabService;
class SocialSignInPanels;

class LeaderboardsPopup : public novel::ManagedUI, public ILeaderboardsAfterSignIn {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(BoardTab boardTab MEMBER _boardTab NOTIFY changed)
    Q_PROPERTY(SocialTab socialTab MEMBER _socialTab NOTIFY changed)
    // The weekly board on the left, the all-time board on the right.
    Q_PROPERTY(ui::DoubleScreenSwiper* pages READ Pages CONSTANT)
    Q_PROPERTY(WeeklyBoard* weekly READ Weekly CONSTANT)
    Q_PROPERTY(FriendsBoard* friends READ Friends CONSTANT)
    Q_PROPERTY(AllTimeBoard* allTime READ AllTime CONSTANT)
    Q_PROPERTY(LeaderboardBlockers* blockers READ Blockers CONSTANT)
    Q_PROPERTY(bool signedIn READ IsSignedInWithSocial NOTIFY changed)
    // The group's board shows its rows: after a sign-in, or while it shows a test board.
    Q_PROPERTY(bool weeklyRowsShown READ WeeklyRowsShown NOTIFY changed)
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)
public:
    enum class BoardTab { Weekly, AllTime };
    Q_ENUM(BoardTab)
    enum class SocialTab { Global, Friends };
    Q_ENUM(SocialTab)

    LeaderboardsPopup(LeaderboardsService& service, const PlayFabService& playFab, PlayerProfileService& profile,
                      SocialProfilesService& social, const SocialSignInPanels& signInPanels,
                      const LeaderboardLeagueVisualsConfiguration& leagueVisuals, device::Terms& terms,
                      const novel::Navigator& navigator);

    ui::DoubleScreenSwiper* Pages() { return &_pages; }
    WeeklyBoard* Weekly() { return &_weekly; }
    FriendsBoard* Friends() { return &_friends; }
    AllTimeBoard* AllTime() { return &_allTime; }
    LeaderboardBlockers* Blockers() { return &_blockers; }
    BoardTab CurrentBoardTab() const { return _boardTab; }
    SocialTab CurrentSocialTab() const { return _socialTab; }
    // The state that the screen has loaded; null before.
    const LeaderboardStateData* LoadedState() const { return _state.Get(); }

    void Start() override;
    // Opens on the board and tab shown last, and loads that board again.
    void Show() override;
    // Draws the board and tab shown, when `forceContentRefresh` or not drawn yet, and puts the right blocker up.
    void Refresh(bool forceContentRefresh);
    // After a sign-in from the screen's own panel.
    void RefreshAfterSignIn() override;

    void SetBoardTab(BoardTab tab);
    bool HasFriends() const { return _friends.HasFriends(); }
    bool IsSignedInWithSocial() const;
    // Of the loaded state, else the lowest.
    LeaderboardLeagueConfig GetCurrentLeague() const;

    Q_INVOKABLE void ShowWeekly() { ChangeBoard(BoardTab::Weekly); }
    Q_INVOKABLE void ShowAllTime() { ChangeBoard(BoardTab::AllTime); }
    Q_INVOKABLE void ShowGlobal() { ChangeSocialTab(SocialTab::Global); }
    Q_INVOKABLE void ShowFriends() { ChangeSocialTab(SocialTab::Friends); }
    Q_INVOKABLE void CloseLeaderboards();
    Q_INVOKABLE void ShowInfo();
    // The continue button of the level and experience blockers: back to reading.
    Q_INVOKABLE void HideLeaderboards();
    Q_INVOKABLE void ShowGlobalFromFriendsPopup();

    // Test actions, which the cheat menu's screen tests bind; each opens the screen. `TestPlayers` shows the group's
    // board of the player's league with that many made-up players (at most 30), and `TestEternalLeague` 30 of the
    // highest league, whatever the player's sign-in, level and league experience, and without a blocker, until any
    // refresh of the screen (opening it, another board or tab, a new league state) brings the real board back.
    void TestPlayers(int count);
    void Test1Player() { TestPlayers(1); }
    void Test2Players() { TestPlayers(2); }
    void Test3Players() { TestPlayers(3); }
    void Test5Players() { TestPlayers(5); }
    void Test7Players() { TestPlayers(7); }
    void Test8Players() { TestPlayers(8); }
    void Test20Players() { TestPlayers(20); }
    void Test21Players() { TestPlayers(21); }
    void Test30Players() { TestPlayers(30); }
    void TestEternalLeague();
    bool IsShowingTestBoard() const { return _testBoard; }
    // The backend's all-time board, loaded again. The all-time board has no made-up rows, so a rank of the player's
    // own inside or outside the first hundred is the backend's.
    void TestAllTimeTop100();
    // The backend's friends' board, loaded again.
    void TestFriends9Players();

signals:
    void changed();
    // The weekly page shows its list from the top.
    void weeklyScrolledToTop();

private:
    bool Loading() const { return _loading.IsRunning(); }
    bool WeeklyRowsShown() const { return IsSignedInWithSocial() || _testBoard; }

    void ShowTestBoard(const QString& leagueId, int count);
    void EndTestBoard();
    void OpenForTest(BoardTab board, SocialTab tab);
    void ChangeBoard(BoardTab tab);
    void ChangeSocialTab(SocialTab tab);
    void RefreshBlockerPopups();
    Task<> RequestStateAsync();
    LeaderboardBlockers::Blocker BlockerThatApplies();
    // Rows drawn so far are drawn again at the next refresh.
    void ForgetDrawnBoards();
    void HandleStateChanged();
    void HandleOwnProfileChanged();
    void HandlePlayerBlocked(const QString& playerId);
    void HandleLanguageChanged();
    void ReportBlockerClosed(const QString& action);
    void HideAndRefreshProfile();
    void SendEvent(const QString& eventName) const;
    void SendEvent(const QString& eventName, const EventParameters& added) const;

    LeaderboardsService& _service;
    const PlayFabService& _playFab;
    PlayerProfileService& _profile;
    SocialProfilesService& _social;
    device::Terms& _terms;
    const novel::Navigator& _navigator;
    const RowParts _rowParts;
    const LeagueLadder _ladder;
    Flow _loading{[this] { emit changed(); }};
    ui::DoubleScreenSwiper _pages;
    ScreenLeagueState _state;
    WeeklyBoard _weekly;
    FriendsBoard _friends;
    AllTimeBoard _allTime;
    LeaderboardBlockers _blockers;
    BoardTab _boardTab = BoardTab::Weekly;
    SocialTab _socialTab = SocialTab::Global;
    bool _testBoard = false;
};
