// Another player's public profile, stacked over the screen that named the player: their head, followers, following and
// finished stories, the cards and achievements they have opened, their showcase, a follow toggle, and a sheet of
// options to report or block them. A private profile, or one that is gone, closes the screen with a toast.
//
// Each show for a player starts from nothing: until that player's profile has come, nothing of the one before is shown
// or acted on, and an answer about an earlier player, a load or a follow, is dropped. Follow, block and report each
// run one at a time, their control disabled meanwhile. The last profile is kept while hidden, and `Show()` draws it
// again without asking the backend.
#pragma once

#include "core/Flow.h"
#include "novel/uis/ManagedUI.h"
#include "screens/profile/public/PublicProfileHeader.h"
#include "screens/profile/public/PublicProfileShowcase.h"
#include "screens/shared/SharedLinks.h"
#include "ui/controls/BottomSheetPanel.h"

class PublicProfile : public novel::ManagedUI, public IPublicProfileUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(PublicProfileHeader* header READ Header CONSTANT)
    Q_PROPERTY(PublicProfileShowcase* showcase READ Showcase CONSTANT)
    Q_PROPERTY(ui::BottomSheetPanel* options READ Options CONSTANT)
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)
    // A profile is drawn; otherwise the screen shows that it is loading, or that it could not load.
    Q_PROPERTY(bool drawn READ Drawn NOTIFY changed)
    Q_PROPERTY(QString followers MEMBER _followers NOTIFY changed)
    Q_PROPERTY(QString following MEMBER _following NOTIFY changed)
    Q_PROPERTY(QString completedStories MEMBER _completedStories NOTIFY changed)
    // In the game's markup: the count, then the total.
    Q_PROPERTY(QString cardsProgress MEMBER _cardsProgress NOTIFY changed)
    Q_PROPERTY(QString achievementsProgress MEMBER _achievementsProgress NOTIFY changed)
    Q_PROPERTY(bool followed READ Followed NOTIFY changed)
    // The opacity of the follow button's ground.
    Q_PROPERTY(double followAlpha READ FollowAlpha NOTIFY changed)
    Q_PROPERTY(bool followBusy READ FollowBusy NOTIFY changed)
    Q_PROPERTY(bool blockBusy READ BlockBusy NOTIFY changed)
    Q_PROPERTY(bool reportOpen MEMBER _reportOpen NOTIFY changed)
    Q_PROPERTY(bool reportBusy READ ReportBusy NOTIFY changed)
public:
    // The backend's answer for a player who has no profile, or whom a block hides.
    static constexpr auto kNotFound = "NOT_FOUND";
    static constexpr double FollowedBackgroundAlpha = 0.5;

    PublicProfile(SocialProfilesService& social, PlayerProfileService& profile, GalleryService& gallery,
                  AchievementsService& achievements, const Content& content, device::Terms& terms,
                  const LeaderboardsService& leagues, const LeaderboardLeagueVisualsConfiguration& looks,
                  const novel::Navigator& navigator);

    PublicProfileHeader* Header() { return &_header; }
    PublicProfileShowcase* Showcase() { return &_showcase; }
    ui::BottomSheetPanel* Options() { return &_options; }
    // The profile last drawn, or being drawn; none from a show for another player until that player's has come.
    const std::optional<PublicProfileData>& Profile() const { return _profile; }

    void Show(const QString& playerId) override;
    void Show() override;
    // Closes the options and the report first.
    void Hide() override;
    // Draws a profile that is at hand.
    Task<> Bind(PublicProfileData profile);

    // The back arrow and the back key.
    Q_INVOKABLE void Back() { Hide(); }
    // Loads the player last asked for again, after a load that failed.
    Q_INVOKABLE void Retry();
    Q_INVOKABLE void OpenOptions();
    Q_INVOKABLE void ToggleFollow() { ToggleFollowAsync(); }
    Q_INVOKABLE void BlockPlayer() { BlockPlayerAsync(); }
    Q_INVOKABLE void OpenReportDialog();
    Q_INVOKABLE void CloseReportDialog();
    Q_INVOKABLE bool IsReasonLongEnough(const QString& reason) const;
    Q_INVOKABLE void SubmitReport(const QString& reason) { SubmitReportAsync(reason); }

signals:
    void changed();
    void scrolledToTop();
    // The report's field is to be emptied.
    void reasonCleared();

private:
    bool Loading() const { return _loading.IsRunning(); }
    bool Drawn() const { return _profile && !_profile->profileId.isEmpty(); }
    bool Followed() const { return Drawn() && _profile->isFollowing; }
    double FollowAlpha() const { return Followed() ? FollowedBackgroundAlpha : 1; }
    bool FollowBusy() const { return _follow.IsRunning(); }
    bool BlockBusy() const { return _block.IsRunning(); }
    bool ReportBusy() const { return _report.IsRunning(); }

    Task<> LoadProfileAsync(QString playerId, CancellationToken shown);
    Task<> BindProfileAsync(PublicProfileData profile, CancellationToken shown);
    Task<> ToggleFollowAsync();
    Task<> BlockPlayerAsync();
    Task<> SubmitReportAsync(QString reason);
    void Render();
    // Hides the screen with a toast of that term.
    void CloseWith(const QString& term);

    SocialProfilesService& _social;
    CancellationSource _shown;
    Flow _loading{[this] { emit changed(); }};
    Flow _follow{[this] { emit changed(); }};
    Flow _block{[this] { emit changed(); }};
    Flow _report{[this] { emit changed(); }};
    PublicProfileHeader _header;
    PublicProfileShowcase _showcase;
    ui::BottomSheetPanel _options;
    QString _playerId;
    std::optional<PublicProfileData> _profile;
    bool _reportOpen = false;
    QString _followers;
    QString _following;
    QString _completedStories;
    QString _cardsProgress;
    QString _achievementsProgress;
};
