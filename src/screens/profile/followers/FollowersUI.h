// The players who follow the player (the left page) and those whom the player follows (the right page), under the
// player's own name. The own profile's counters open it on one page or the other. Every show loads both lists again;
// a list that fails to load keeps what it showed, and an answer that a later load has overtaken is dropped. A
// follower whom the player does not follow yet can be followed from the row; a followed player is unfollowed through
// a sheet that asks first. A tap on a row opens the player's public profile over the screen, and a player blocked
// there leaves the lists at once. The leaderboards open in place of the screen.
#pragma once

#include "core/Cancellation.h"
#include "novel/uis/ManagedUI.h"
#include "screens/profile/followers/FollowList.h"
#include "screens/profile/own/ProfileLinks.h"
#include "ui/controls/BottomSheetPanel.h"
#include "ui/paging/DoubleScreenSwiper.h"

class LeaderboardsService;

class FollowersUI : public novel::ManagedUI, public IFollowersUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(FollowList* followers READ Followers CONSTANT)
    Q_PROPERTY(FollowList* following READ Following CONSTANT)
    // The followers on the left, the followed players on the right.
    Q_PROPERTY(ui::DoubleScreenSwiper* pages READ Pages CONSTANT)
    // The player's own public name, to be shown as text.
    Q_PROPERTY(QString ownName MEMBER _ownName NOTIFY changed)
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)
    // The sheet that asks before an unfollow, with the player it is about.
    Q_PROPERTY(ui::BottomSheetPanel* unfollowPanel READ UnfollowPanel CONSTANT)
    Q_PROPERTY(PlayerPortrait* unfollowPortrait READ UnfollowPortrait CONSTANT)
    Q_PROPERTY(QString unfollowName MEMBER _unfollowName NOTIFY changed)
    Q_PROPERTY(bool unfollowing READ Unfollowing NOTIFY changed)
public:
    FollowersUI(SocialProfilesService& social, PlayerProfileService& profile, const LeaderboardsService& leagues,
                const LeaderboardLeagueVisualsConfiguration& leagueVisuals, device::Terms& terms,
                const novel::Navigator& navigator);

    FollowList* Followers() { return &_followers; }
    FollowList* Following() { return &_following; }
    ui::DoubleScreenSwiper* Pages() { return &_pages; }
    ui::BottomSheetPanel* UnfollowPanel() { return &_unfollowPanel; }
    PlayerPortrait* UnfollowPortrait() { return &_unfollowPortrait; }
    // The player of the open sheet; none while it is closed.
    const std::optional<SocialPlayerData>& SelectedPlayer() const { return _selectedPlayer; }

    void Start() override;
    void ShowFollowers() override;
    void ShowFollowing() override;
    // Each show loads the lists again, a story's @showUI too.
    void Show() override;
    Task<> RefreshAsync();

    // The retry of a list that has never loaded.
    Q_INVOKABLE void Retry() { RefreshAsync(); }
    // A tap on a page's tab: 0 the followers, 1 the followed players.
    Q_INVOKABLE void ChangeTab(int page);
    Q_INVOKABLE void CloseUnfollowPanel();
    Q_INVOKABLE void UnfollowSelectedPlayer();
    Q_INVOKABLE void ShowLeaderboards();
    Q_INVOKABLE void Close() { Hide(); }

signals:
    void changed();

private:
    bool Loading() const { return _loading.IsRunning(); }
    bool Unfollowing() const { return _unfollowing.IsRunning(); }

    void HandleVisibilityChanged(bool visible) override;
    void OnShown();
    // The name that a row shows for a league without a term of its own.
    QString LeagueName(const QString& leagueId) const;
    void Populate(FollowList& list);
    Task<> FollowPlayerAsync(SocialPlayerData player);
    void OpenUnfollowPanel(const SocialPlayerData& player);
    Task<> UnfollowAsync();
    void HandleOwnProfileChanged();
    void HandlePlayerBlocked(const QString& playerId);

    SocialProfilesService& _social;
    PlayerProfileService& _profile;
    const LeaderboardsService& _leagues;
    const LeaderboardLeagueVisualsConfiguration& _leagueVisuals;
    device::Terms& _terms;
    const novel::Navigator& _navigator;
    FollowList _followers{this};
    FollowList _following{this};
    ui::DoubleScreenSwiper _pages;
    ui::BottomSheetPanel _unfollowPanel;
    PlayerPortrait _unfollowPortrait{_profile, this};
    Flow _loading{[this] { emit changed(); }};
    Flow _unfollowing{[this] { emit changed(); }};
    CancellationSource _refresh;
    std::optional<SocialPlayerData> _selectedPlayer;
    // "followers" or "following", as the next show is to report; used once.
    QString _requestedListType;
    QString _ownName;
    QString _unfollowName;
};
