/*
 * Decides which of the three boards is drawn, when it is loaded again and which blocker stands in
 * front of the weekly page. Openings, sign-ins, tab changes and league state changes all lead to
 * Refresh, which ends a test board, draws the board of the current tabs and, on the weekly page,
 * picks the blocker. The boards share one loading flow and one set of row parts. Code that makes
 * drawn rows outdated forgets them first and refreshes afterwards, since an unforced refresh keeps
 * rows that still count as drawn.
 */
#include "screens/leagues/board/LeaderboardsPopup.h"

#include "screens/account/SocialSignInPanels.h"
#include "screens/leagues/LeaguesLinks.h"
#include "screens/leagues/board/MockWeeklyEntries.h"
#include "screens/leagues/look/LeaderboardsInfoPopup.h"
#include "screens/leagues/results/WeekResultRewards.h"
#include "services/account/PlayFabService.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/player/PlayerState.h"

using namespace CommonEventsData;

// The boards receive references to _rowParts, _loading, _state and _ladder while they are built.
// Members are initialised in the order the class declares them, so those four must stay declared
// before the boards. The headerWanted callback reads the tabs when it is called, not here.
LeaderboardsPopup::LeaderboardsPopup(LeaderboardsService& service, const PlayFabService& playFab,
                                     PlayerProfileService& profile, SocialProfilesService& social,
                                     const SocialSignInPanels& signInPanels,
                                     const LeaderboardLeagueVisualsConfiguration& leagueVisuals, device::Terms& terms,
                                     const novel::Navigator& navigator)
    : ManagedUI({.layer = novel::UILayer::Screen, .role = novel::StoryRole::Independent, .modal = true}),
      _service(service),
      _playFab(playFab),
      _profile(profile),
      _social(social),
      _terms(terms),
      _navigator(navigator),
      _rowParts{profile, leagueVisuals, terms, navigator, playFab, social},
      _ladder(service.Configuration()),
      _state(service, _loading, this),
      _weekly(
          service, _state, _ladder, _rowParts, _loading,
          {.headerWanted =
               [this] { return _boardTab == BoardTab::Weekly && _socialTab == SocialTab::Global && WeeklyRowsShown(); },
           .refreshed = [this] { RefreshBlockerPopups(); }},
          this),
      _friends(
          _rowParts, social, _loading, [this] { RefreshBlockerPopups(); }, this),
      _allTime(service, _rowParts, _loading, this),
      _blockers(signInPanels.Make(SignInPlace::Leaderboard, this), this) {
    // A swipe to the other page changes the board as its tab does.
    connect(&_pages, &ui::DoubleScreenSwiper::PageChanged, this,
            [this](double page) { ChangeBoard(page >= 0.5 ? BoardTab::AllTime : BoardTab::Weekly); });
}

// The handlers also run while the screen is hidden, so those that refresh check Visible() first.
void LeaderboardsPopup::Start() {
    connect(&_service, &LeaderboardsService::StateChanged, this, &LeaderboardsPopup::HandleStateChanged);
    connect(&_social, &SocialProfilesService::OwnProfileChanged, this, &LeaderboardsPopup::HandleOwnProfileChanged);
    connect(&_social, &SocialProfilesService::PlayerBlocked, this, &LeaderboardsPopup::HandlePlayerBlocked);
    connect(&_terms, &device::Terms::OnLanguageChanged, this, &LeaderboardsPopup::HandleLanguageChanged);
}

void LeaderboardsPopup::Show() {
    ManagedUI::Show();
    // Forgotten before the refresh, so that blockers and league are not judged by the state of an
    // earlier opening.
    _state.Forget();
    Refresh(true);
    SendEvent(LeaderboardShownEvent);
    SendEvent(_boardTab == BoardTab::Weekly ? LeaderboardWeeklyShownEvent : LeaderboardAllTimeShownEvent);
}

void LeaderboardsPopup::Refresh(bool forceContentRefresh) {
    // Comes first because it marks made-up rows as not drawn; even an unforced refresh then loads
    // the real ones.
    EndTestBoard();
    // This branch returns before the blockers, which belong to the weekly page.
    if (_boardTab == BoardTab::AllTime) {
        _weekly.Header()->SetShown(false);
        _allTime.Refresh(forceContentRefresh);
        return;
    }
    emit weeklyScrolledToTop();
    if (!IsSignedInWithSocial()) {
        // Nothing is loaded before a sign-in: the sign-in blocker stands in front.
        _weekly.Header()->SetShown(false);
    } else if (_socialTab == SocialTab::Friends) {
        _weekly.Header()->SetShown(false);
        _friends.Refresh(forceContentRefresh);
    } else {
        _weekly.Header()->SetShown(_weekly.Rows()->IsDrawn());
        // Not awaited: the blockers below are judged at once by what is known now, and the board's
        // refreshed callback judges them again.
        if (forceContentRefresh || !_weekly.Rows()->IsDrawn()) _weekly.RefreshAsync();
    }
    RefreshBlockerPopups();
}

// The closing is reported before anything is dropped, while _blockers still names the panel the
// player signed in from. State, friends and rows may belong to the earlier login, so all are
// forgotten before the forced refresh.
void LeaderboardsPopup::RefreshAfterSignIn() {
    ReportBlockerClosed("sign_in_success");
    _state.Forget();
    _friends.Forget();
    ForgetDrawnBoards();
    emit changed();
    Refresh(true);
}

// _boardTab is set before the pages move: if the move raises PageChanged, ChangeBoard finds the
// tab already current and stops there. This method loads nothing; callers refresh afterwards.
void LeaderboardsPopup::SetBoardTab(BoardTab tab) {
    _boardTab = tab;
    _allTime.SetCurrent(tab == BoardTab::AllTime);
    _pages.ChangePage(int(tab));
    emit changed();
}

bool LeaderboardsPopup::IsSignedInWithSocial() const {
    return _playFab.CurrentLoginMode() != Socials::None;
}

LeaderboardLeagueConfig LeaderboardsPopup::GetCurrentLeague() const {
    return _ladder.Get(_state.Get() ? _state.Get()->leagueId : QString());
}

void LeaderboardsPopup::TestPlayers(int count) {
    ShowTestBoard(GetCurrentLeague().Id, count);
}

void LeaderboardsPopup::TestEternalLeague() {
    ShowTestBoard(WeekResults::HighestLeagueId, MockWeeklyEntries::MaxMockPlayers);
}

void LeaderboardsPopup::TestAllTimeTop100() {
    OpenForTest(BoardTab::AllTime, SocialTab::Global);
    Refresh(true);
}

void LeaderboardsPopup::TestFriends9Players() {
    OpenForTest(BoardTab::Weekly, SocialTab::Friends);
    Refresh(true);
}

void LeaderboardsPopup::ShowTestBoard(const QString& leagueId, int count) {
    OpenForTest(BoardTab::Weekly, SocialTab::Global);
    // Set before the rows are drawn: headerWanted and BlockerThatApplies both read it, so the
    // header may show and no blocker applies even without a sign-in.
    _testBoard = true;
    _blockers.Forget();
    QList<LeaderboardEntryData> entries =
        MockWeeklyEntries::CreateMockWeeklyEntries(leagueId, count, CurrentPlayerId(_rowParts));
    // The player's own row exists only from a count of 12 up, as that is its place among the
    // made-up rows.
    for (LeaderboardEntryData& entry : entries) _social.ApplyOwnProfile(entry);
    _weekly.RefreshWeekly(std::move(entries), {});
    emit changed();
    emit weeklyScrolledToTop();
}

void LeaderboardsPopup::EndTestBoard() {
    // Reads and clears the flag in one step, so repeated calls do nothing and listeners of changed
    // already see the real board's conditions.
    if (!std::exchange(_testBoard, false)) return;
    _weekly.Rows()->ForgetDrawn();
    emit changed();
}

// Without the loads of an opening: each test loads what it shows itself.
void LeaderboardsPopup::OpenForTest(BoardTab board, SocialTab tab) {
    // The base's Show, because this class's own would also forget the league state and send the
    // events of an opening.
    if (!Visible()) ManagedUI::Show();
    SetBoardTab(board);
    _socialTab = tab;
    emit changed();
}

void LeaderboardsPopup::ChangeBoard(BoardTab tab) {
    if (tab == _boardTab) return;
    SetBoardTab(tab);
    Refresh(false);
}

// Unlike ChangeBoard, this has no check for the same tab: pressing the current one sends its event
// again and also ends a test board.
void LeaderboardsPopup::ChangeSocialTab(SocialTab tab) {
    _socialTab = tab;
    emit changed();
    SendEvent(tab == SocialTab::Global ? LeaderboardGlobalPressedEvent : LeaderboardFriendsPressedEvent);
    Refresh(false);
}

void LeaderboardsPopup::CloseLeaderboards() {
    ReportBlockerClosed("back");
    SendEvent(LeaderboardClosedEvent);
    HideAndRefreshProfile();
}

void LeaderboardsPopup::ShowInfo() {
    SendEvent(LeaderboardInfoPressedEvent);
    // Without an account there is no league of the player's to mark.
    const QString leagueId = _playFab.PlayFabId().isEmpty() ? QString() : _state.LeagueId();
    // The popup is optional: when it is not found, only the event is sent.
    if (auto* rules = _navigator.Find<LeaderboardsInfoPopup>()) rules->Show(leagueId);
}

// Reports the blocker's closing but sends no LeaderboardClosedEvent, which belongs to
// CloseLeaderboards. The report comes before Forget because it takes the blocker's name from
// _blockers.
void LeaderboardsPopup::HideLeaderboards() {
    ReportBlockerClosed("continue_playing");
    _blockers.Forget();
    HideAndRefreshProfile();
}

// The report goes out before the tab changes, so it still carries the friends tab. The switch does
// not pass through ChangeSocialTab, so no press of the Global tab is counted.
void LeaderboardsPopup::ShowGlobalFromFriendsPopup() {
    ReportBlockerClosed("show_global");
    _socialTab = SocialTab::Global;
    _blockers.Forget();
    emit changed();
    Refresh(false);
}

void LeaderboardsPopup::RefreshBlockerPopups() {
    // Loads can end after the player has moved to the all-time board; their callbacks must not
    // raise a blocker there.
    if (_boardTab != BoardTab::Weekly) return;
    _blockers.HideAll();
    // BlockerThatApplies runs before Show, so the numbers or league name it sets are in place when
    // the blocker appears. The event is sent only when Show returns a name.
    if (const std::optional<QString> reported = _blockers.Show(BlockerThatApplies())) {
        SendEvent(LeaderboardBlockerShownEvent, {{LeaderboardBlockerProp, *reported}});
    }
}

// The order of the checks is the order in which the player has to meet the conditions. More than a
// query: it fills in the blocker's values and may start a load of the league state, though not
// before sign-in and level are met.
LeaderboardBlockers::Blocker LeaderboardsPopup::BlockerThatApplies() {
    using enum LeaderboardBlockers::Blocker;
    if (_testBoard) return None;
    if (!IsSignedInWithSocial()) return SignIn;

    const int minLevel = _service.Configuration().MinPlayerLevel;
    const int level = PlayerState::PlayerLevel();
    if (level < minLevel) {
        // The table's entry i is the experience at which level i + 1 is left, that is level i + 2 reached.
        const QList<int> table = _profile.CalculateGlobalExpForEachLevel();
        // For a minimum level of 5 the index is 3: entry 3 is the experience at which level 4 is
        // left and level 5 reached. An index outside the table gives a goal of 0.
        const qsizetype index = minLevel - 2;
        const int needed = index >= 0 && index < table.size() ? table[index] : 0;
        // Progress is capped at the goal: with 950 experience and 900 needed it shows 900 of 900.
        _blockers.SetReachLevel(level, minLevel, std::min(PlayerState::PlayerTotalExp(), needed), needed);
        return ReachLevel;
    }

    // The load's end runs this method again, so CanRequest is what decides whether another load
    // follows.
    if (_state.CanRequest()) RequestStateAsync();
    // A state not loaded yet is not the same as zero experience: it raises no blocker.
    if (_state.Get() && _state.Get()->weeklyXp == 0) {
        _blockers.SetEarnExperience(LeagueLadder::Name(GetCurrentLeague(), _rowParts.leagueVisuals));
        return EarnExperience;
    }
    // Only once the friends are known: a first load still under way shows nothing yet.
    if (_socialTab == SocialTab::Friends && _friends.IsKnown() && !_friends.HasFriends()) return FindFriends;
    return None;
}

Task<> LeaderboardsPopup::RequestStateAsync() {
    co_await _state.LoadAsync();
    RefreshBlockerPopups();
}

void LeaderboardsPopup::ForgetDrawnBoards() {
    _weekly.Rows()->ForgetDrawn();
    _friends.Rows()->ForgetDrawn();
    _allTime.Rows()->ForgetDrawn();
}

// A hidden screen only forgets; its next opening loads everything it shows.
void LeaderboardsPopup::HandleStateChanged() {
    _state.Forget();
    ForgetDrawnBoards();
    if (Visible()) Refresh(true);
}

void LeaderboardsPopup::HandleOwnProfileChanged() {
    // The player's own rows change at once, without waiting for the load below, and stay right if
    // that load fails.
    _weekly.Rows()->RefreshCurrentPlayerRows();
    _friends.Rows()->RefreshCurrentPlayerRows();
    _allTime.RefreshCurrentPlayerRows();
    ForgetDrawnBoards();
    if (Visible()) Refresh(true);
}

// Takes the player off all three boards without a new load.
void LeaderboardsPopup::HandlePlayerBlocked(const QString& playerId) {
    _weekly.Rows()->HideBlocked(playerId);
    _friends.Rows()->HideBlocked(playerId);
    _allTime.HideBlocked(playerId);
}

void LeaderboardsPopup::HandleLanguageChanged() {
    _weekly.Retranslate();
    using enum LeaderboardBlockers::Blocker;
    // These two blockers get their values from BlockerThatApplies, the league name among them
    // already translated, so they are filled in again.
    if (_blockers.Shown() == ReachLevel || _blockers.Shown() == EarnExperience) RefreshBlockerPopups();
}

void LeaderboardsPopup::ReportBlockerClosed(const QString& action) {
    // Callers need not check for a blocker: without one nothing is sent.
    if (_blockers.LastShown().isEmpty()) return;
    SendEvent(LeaderboardBlockerClosedEvent, {{LeaderboardBlockerProp, _blockers.LastShown()}, {ActionProp, action}});
}

void LeaderboardsPopup::HideAndRefreshProfile() {
    Hide();
    if (auto* profile = _navigator.Find<IProfileLeagueBlock>()) profile->RefreshLeague();
}

void LeaderboardsPopup::SendEvent(const QString& eventName) const {
    SendEvent(eventName, {});
}

// Every event of this screen passes here and carries the same six values, read at the moment of
// sending. Whether a caller changes a tab before or after the call therefore decides which tab is
// reported.
void LeaderboardsPopup::SendEvent(const QString& eventName, const EventParameters& added) const {
    EventParameters parameters{
        {LeaderboardTabProp, _boardTab == BoardTab::Weekly ? "weekly" : "all_time"},
        {LeaderboardSocialTabProp, _socialTab == SocialTab::Global ? "global" : "friends"},
        {LeagueIdProp, _state.LeagueId()},
        {WeeklyXpProp, _state.WeeklyXp()},
        {SignedInProp, IsSignedInWithSocial()},
        {PlayerLevelProp, PlayerState::PlayerLevel()},
    };
    for (const auto& [key, value] : added) parameters.Set(key, value);
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}
