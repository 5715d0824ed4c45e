// Shows one story at one episode, with the buttons that act on it, and decides what the play button offers.
#pragma once

#include "core/Timer.h"
#include "screens/comments/section/CommentsSectionUI.h"
#include "screens/episode/EpisodeDetails.h"
#include "screens/episode/EpisodeScreenCurrencyBar.h"
#include "screens/episode/IEpisodeScreenUI.h"
#include "screens/episode/launch/EpisodeLoader.h"
#include "screens/episode/likes/LikesUI.h"
#include "screens/shared/hearts/HeartViews.h"

// Only references to these are held here, so declaring them is enough and their headers stay out
// of this one.
class ReferralCodeAPI;
class StoriesStateService;
namespace device {
class Terms;
}

// The CONSTANT properties give pointers that do not change during the screen's life, so QML can
// keep them. The others are read again when their signal comes.
class EpisodeScreenUI : public novel::ManagedUI, public IEpisodeScreenUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(TitleStartStoryButton* startButton READ StartButton CONSTANT)
    Q_PROPERTY(EpisodeDetails details MEMBER _details NOTIFY filled)
    Q_PROPERTY(QString cover MEMBER _cover NOTIFY changed)
    Q_PROPERTY(bool coverLoading MEMBER _coverLoading NOTIFY changed)
    Q_PROPERTY(double progress MEMBER _progress NOTIFY changed)
    Q_PROPERTY(bool disclaimerOpen MEMBER _disclaimerOpen NOTIFY changed)
    Q_PROPERTY(bool insightsNoticeOpen MEMBER _insightsNoticeOpen NOTIFY changed)
    Q_PROPERTY(bool unavailableNoticeOpen MEMBER _unavailableNoticeOpen NOTIFY changed)
    Q_PROPERTY(HeartViews* hearts READ Hearts CONSTANT)
    Q_PROPERTY(EpisodeScreenCurrencyBar* currencyBar READ CurrencyBar CONSTANT)
    Q_PROPERTY(LikesUI* likesUI READ Likes CONSTANT)
    Q_PROPERTY(CommentsSectionUI* comments READ Comments CONSTANT)
    // One story's screen hides a heart of the hunt.
    Q_PROPERTY(bool showsHeart READ ShowsHeart NOTIFY filled)
public:
    // The services are kept by reference here or passed on to the members, so they must outlive
    // the screen.
    EpisodeScreenUI(StoriesStateService& stories, EpisodeStarter& starter, device::Terms& terms, Wallet& wallet,
                    ICustomSaves& saves, const novel::Navigator& navigator, const AbTestsService& tests,
                    const FreeWeekendsService& weekends, AchievementsService& achievements, HeartViews& hearts,
                    ReferralCodeAPI& referral, FirebaseDatabaseService& database, StoryLikes& likes,
                    PlayFabService& playFab, CommentRows& commentRows);

    // Also refills a screen that is already showing.
    void InitAndShow(const Story& story, const EpisodePtr& episode) override;
    // Takes over the selection only while the screen is hidden.
    void PreloadCover(const QString& coverAlias, const Story& story, const EpisodePtr& episode) override;
    void DisableInteractionFor(double seconds);
    void Start() override;
    void Show() override;

    // The story last given to InitAndShow or, while hidden, to PreloadCover. The restart dialog
    // reads it when no episode is being played.
    const Story& SelectedNovel() const { return _selectedNovel; }
    // The loader owns the button and takes its clicks; the screen sets what it offers.
    TitleStartStoryButton* StartButton() { return _loader.StartButton(); }
    EpisodeScreenCurrencyBar* CurrencyBar() { return &_currencyBar; }
    LikesUI* Likes() { return &_likes; }
    CommentsSectionUI* Comments() { return &_comments; }

    Q_INVOKABLE void OnClickClose();
    Q_INVOKABLE void OnClickRestart();
    Q_INVOKABLE void OnClickInsightsButton();
    Q_INVOKABLE void OnClickAlternativeStoryButton();
    // By their places in `details`.
    Q_INVOKABLE void OnClickGenre(int index);
    Q_INVOKABLE void OnClickTrope(int index);
    Q_INVOKABLE void ShowStatsPopup();
    Q_INVOKABLE void ShowLanguagePopup();
    Q_INVOKABLE void ShowDisclaimerPopup();
    Q_INVOKABLE void RestartNovel();
    Q_INVOKABLE void ContinueWithMainStory();
    Q_INVOKABLE void CloseNotices();

signals:
    // Shared by the cover, the progress and the notices, so several of them can change before one
    // emit.
    void changed();
    // Only InitAndShow emits this, once the details are complete.
    void filled();
    // The controls slide in, and the cover too unless the screen was showing already.
    void entered(bool skipCoverTween);

protected:
    // Becoming visible is what starts the check for a referral bonus.
    void HandleVisibilityChanged(bool visible) override;

private:
    HeartViews* Hearts() const { return &_hearts; }
    // Offers the referral programme's pending bonus, which is credited as the popup shows.
    void CheckReferralBonus();
    bool ShowsHeart() const;
    // Awaits the slot with the token of the fill that started it.
    Task<> InitButtonsAsync(CancellationToken fill);
    Task<> LoadCoverAsync(CancellationToken fill);
    void UnloadCover();
    void OpenDueNotices();
    void SwitchToStory(int storyId);
    void SendEvent(const QString& name) const;

    StoriesStateService& _stories;
    EpisodeStarter& _starter;
    const novel::Navigator& _navigator;
    HeartViews& _hearts;
    ReferralCodeAPI& _referral;
    // Keeps its own copy of the selection, set only by InitAndShow, so preloading a cover does not
    // change what play would start.
    EpisodeLoader _loader;
    // Both a member and given the screen as its parent. Members are destroyed before the QObject
    // base deletes its children, so it is not deleted twice.
    EpisodeScreenCurrencyBar _currencyBar;
    LikesUI _likes;
    Story _selectedNovel;
    // Null until a selection is made.
    EpisodePtr _selectedEpisode;
    // It reads the selected story, above.
    CommentsSectionUI _comments;
    EpisodeDetails _details;
    // Renewed by each fill and cancelled when a launch starts.
    CancellationSource _fill;
    // Gives the interaction back after DisableInteractionFor.
    Timer _lock;
    QString _cover;
    // 1 for a finished story that still has its slot, otherwise what PlayerState holds for the
    // episode's script.
    double _progress = 0;
    bool _coverLoading = false;
    bool _disclaimerOpen = false;
    // Opened by a fill the first time it is due, and by the insights button while the migration is
    // on.
    bool _insightsNoticeOpen = false;
    // Opened when the loader refuses an alternative story; closed by CloseNotices or the next
    // fill.
    bool _unavailableNoticeOpen = false;
};
