/*
 * Loads the two lists, builds their rows, and carries out follows and unfollows with their
 * analytics events. Shows, retries, profile changes, blocks and successful mutations all reload
 * through RefreshAsync, which renews one shared token so that an overtaken load applies nothing.
 * Rows call back into FollowPlayerAsync and OpenUnfollowPanel. The player whom the sheet asks
 * about sits in _selectedPlayer, which is set before the sheet opens and cleared when it closes.
 */
#include "screens/profile/followers/FollowersUI.h"

#include "core/Log.h"
#include "core/Text.h"
#include "novel/uis/Navigator.h"
#include "screens/leagues/board/LeaderboardsPopup.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/player/PlayerState.h"

using namespace CommonEventsData;

namespace {

constexpr auto kFollowersType = "followers";
constexpr auto kFollowingType = "following";

void SendListEvent(const QString& eventName, const QString& listType, int listCount) {
    AnalyticsManager::Instance().SendEvent(eventName, {{ListTypeProp, listType}, {ListCountProp, listCount}});
}

QString OwnPublicName() {
    return PlayerState::GetPublicPlayerName(PlayerState::PlayerName());
}

// The backend answers a follow it refuses, of a blocked player or of one without a profile, with `success` false.
void ExpectSuccess(const FollowMutationResult& result) {
    // Thrown so that a refusal takes the same path through the callers' catch blocks as a failed
    // request.
    if (!result.success) throw Error("The backend refused it.");
}

}  // namespace

FollowersUI::FollowersUI(SocialProfilesService& social, PlayerProfileService& profile,
                         const LeaderboardsService& leagues, const LeaderboardLeagueVisualsConfiguration& leagueVisuals,
                         device::Terms& terms, const novel::Navigator& navigator)
    : ManagedUI({.layer = novel::UILayer::Screen, .role = novel::StoryRole::Independent, .modal = true}),
      _social(social),
      _profile(profile),
      _leagues(leagues),
      _leagueVisuals(leagueVisuals),
      _terms(terms),
      _navigator(navigator) {
    // A sheet let down by a swipe or a tap beside it is about nobody any more.
    connect(&_unfollowPanel, &ui::BottomSheetPanel::hiddenChanged, this, [this] {
        if (_unfollowPanel.IsHidden()) _selectedPlayer.reset();
    });
}

void FollowersUI::Start() {
    connect(&_social, &SocialProfilesService::OwnProfileChanged, this, &FollowersUI::HandleOwnProfileChanged);
    connect(&_social, &SocialProfilesService::PlayerBlocked, this, &FollowersUI::HandlePlayerBlocked);
    _ownName = OwnPublicName();
}

void FollowersUI::ShowFollowers() {
    // Must be set before Show, since OnShown reads it for the event and the count that goes with
    // it.
    _requestedListType = kFollowersType;
    Show();
    _pages.ChangePage(0, true);
}

void FollowersUI::ShowFollowing() {
    _requestedListType = kFollowingType;
    Show();
    _pages.ChangePage(1, true);
}

void FollowersUI::Show() {
    // Read before the base call changes it. A hidden screen reaches OnShown through
    // HandleVisibilityChanged, but one already visible has no change to report, so a repeated show
    // has to call it here to load again.
    const bool shown = Visible();
    ManagedUI::Show();
    if (shown) OnShown();
}

void FollowersUI::HandleVisibilityChanged(bool visible) {
    if (visible) {
        OnShown();
    } else if (!_unfollowPanel.IsHidden()) {
        // Otherwise the sheet would still be open when the screen is next shown.
        CloseUnfollowPanel();
    }
}

void FollowersUI::OnShown() {
    // Emptied as it is read, so that a later plain Show does not repeat an old request; an empty
    // type is reported as followers.
    const QString listType = std::exchange(_requestedListType, {});
    const bool following = listType == kFollowingType;
    // The reload starts only after this, so the count is that of the last good load, and 0 on the
    // first show.
    SendListEvent(FollowersScreenShownEvent, following ? kFollowingType : kFollowersType,
                  (following ? _following : _followers).Count());
    RefreshAsync();
}

Task<> FollowersUI::RefreshAsync() {
    const auto request = _refresh.Renew();
    const auto spinner = _loading.Enter();
    _ownName = OwnPublicName();
    emit changed();

    std::optional<QList<SocialPlayerData>> followers;
    // Each list has its own try block: if the followers fail, their optional stays empty and the
    // followed players are still asked for.
    try {
        followers = co_await _social.GetFollowersAsync();
    } catch (const std::exception& error) {
        Log::Warning(Format("FollowersUI: unable to refresh followers; showing cached data. {0}", error));
    }
    std::optional<QList<SocialPlayerData>> following;
    try {
        following = co_await _social.GetFollowingAsync();
    } catch (const std::exception& error) {
        Log::Warning(Format("FollowersUI: unable to refresh following; showing cached data. {0}", error));
    }
    // Tested after both requests and before either result is used, so an overtaken load changes
    // neither list.
    if (request.IsCancelled()) co_return;

    _followers.Take(std::move(followers));
    _following.Take(std::move(following));
    // After a failed load too, the rows are built anew, from the players that Take has kept.
    Populate(_followers);
    Populate(_following);
}

void FollowersUI::Populate(FollowList& list) {
    QList<FollowPlayerBlock*> rows;
    for (const SocialPlayerData& player : list.Players()) {
        // The screen is the parent, so it deletes the rows still there when it goes; SetRows
        // deletes earlier ones as they are replaced.
        auto* row = new FollowPlayerBlock(_profile, _leagueVisuals, _terms, _navigator, this);
        row->Initialize(
            player, LeagueName(player.leagueId), [this](const SocialPlayerData& chosen) { OpenUnfollowPanel(chosen); },
            [this](SocialPlayerData chosen) { return FollowPlayerAsync(std::move(chosen)); });
        rows << row;
    }
    list.SetRows(std::move(rows));
}

QString FollowersUI::LeagueName(const QString& leagueId) const {
    const QList<LeaderboardLeagueConfig>& leagues = _leagues.Configuration().Leagues;
    const auto league = std::ranges::find(leagues, leagueId, &LeaderboardLeagueConfig::Id);
    if (league != leagues.end() && !league->DisplayName.isEmpty()) return league->DisplayName;
    // A league that is not configured, or has no display name, is named by its bare id.
    return leagueId;
}

Task<> FollowersUI::FollowPlayerAsync(SocialPlayerData player) {
    try {
        ExpectSuccess(co_await _social.SetFollowingAsync(FollowPlayerBlock::TargetId(player), true));
    } catch (const std::exception& error) {
        Log::Warning(Format("FollowersUI: unable to follow player. {0}", error));
        // A failed follow sends no event and reloads nothing, so the row stays and its button can
        // be tapped again.
        co_return;
    }
    SendListEvent(FollowersFollowSuccessEvent, kFollowersType, _followers.Count());
    co_await RefreshAsync();
}

void FollowersUI::OpenUnfollowPanel(const SocialPlayerData& player) {
    // Copied, because a reload may replace the row that owns this data while the sheet is still
    // open.
    _selectedPlayer = player;
    _unfollowName = PlayerState::GetPublicPlayerName(player.displayName);
    _unfollowPortrait.LoadOrFirstAsync(player.avatarId, player.frameId);
    SendListEvent(FollowersUnfollowPromptShownEvent, kFollowingType, _following.Count());
    emit changed();
    _unfollowPanel.ShowPanel();
}

void FollowersUI::CloseUnfollowPanel() {
    // Cleared here without waiting for the panel to report itself hidden, so a tap on the confirm
    // button while the sheet closes finds no player and sends nothing.
    _selectedPlayer.reset();
    _unfollowPanel.ClosePanel();
}

void FollowersUI::UnfollowSelectedPlayer() {
    UnfollowAsync();
}

Task<> FollowersUI::UnfollowAsync() {
    auto running = _unfollowing.TryEnter();
    if (!running || !_selectedPlayer) co_return;
    // Taken before the await, during which the sheet may close and reset _selectedPlayer.
    const QString target = FollowPlayerBlock::TargetId(*_selectedPlayer);
    try {
        ExpectSuccess(co_await _social.SetFollowingAsync(target, false));
    } catch (const std::exception& error) {
        Log::Warning(Format("FollowersUI: unable to unfollow player. {0}", error));
        // The sheet and its player stay as they are, and leaving releases the guard, so the same
        // button can try again.
        co_return;
    }
    // Released before the reload; otherwise the button would stay busy until both lists had
    // loaded, even in a sheet opened for another player.
    running.reset();
    SendListEvent(FollowersUnfollowSuccessEvent, kFollowingType, _following.Count());
    // Unless the sheet has been let down and opened for another player meanwhile.
    if (_selectedPlayer && FollowPlayerBlock::TargetId(*_selectedPlayer) == target) CloseUnfollowPanel();
    co_await RefreshAsync();
}

void FollowersUI::ShowLeaderboards() {
    // The page that the swiper stands nearer to.
    const bool following = _pages.Position() >= 0.5;
    // Halfway counts as the right page: a position of 0.4 reports the followers, 0.5 the followed
    // players.
    SendListEvent(FollowersLeaderboardPressedEvent, following ? kFollowingType : kFollowersType,
                  (following ? _following : _followers).Count());
    _navigator.Show<LeaderboardsPopup>();
    Hide();
}

void FollowersUI::ChangeTab(int page) {
    _pages.ChangePage(page);
}

void FollowersUI::HandleOwnProfileChanged() {
    _ownName = OwnPublicName();
    emit changed();
    // While hidden, the screen can skip this, as its next show loads both lists anyway.
    if (Visible()) RefreshAsync();
}

void FollowersUI::HandlePlayerBlocked(const QString& playerId) {
    // One player can stand in both lists, so both hide the row now instead of waiting for the
    // reload.
    _followers.HideBlocked(playerId);
    _following.HideBlocked(playerId);
    // The block has ended the follows both ways, which the counts show once the lists come again.
    if (Visible()) RefreshAsync();
}
