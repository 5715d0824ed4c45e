// The screen that closes every episode. A script shows it; each time it becomes visible it records the episode as
// finished, so neither a slot nor a rollback may bring it back. Its buttons are in FinalStoryActions.cpp.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QVariantList>

#include "core/Flow.h"
#include "novel/uis/ManagedUI.h"
#include "screens/ending/ArtCarousel.h"
#include "screens/ending/EpisodeCompletion.h"
#include "screens/ending/EpisodeEnd.h"
#include "screens/shared/SharedLinks.h"
#include "screens/shared/header/CurrencyToolbars.h"
#include "screens/shared/hearts/HeartViews.h"
#include "screens/shared/tile/StoryTiles.h"
#include "services/analytics/MenuSenders.h"

class AbTestsService;
class EpisodeStarter;
class FreeWeekendsService;
class ICustomSaves;
class NovelsStatsService;
class StoriesStateService;
class Wallet;
class ZodiacInsightsService;
namespace novel {
class Navigator;
class StateManager;
}  // namespace novel

class FinalStoryUI : public novel::ManagedUI, public IFinalStoryUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString storyTitle READ StoryTitle NOTIFY filled)
    Q_PROPERTY(QString episodeTitle READ EpisodeTitle NOTIFY filled)
    Q_PROPERTY(QString nextTitle READ NextTitle NOTIFY filled)
    Q_PROPERTY(QString partOfNovel READ PartOfNovel NOTIFY filled)
    Q_PROPERTY(double storyProgress READ StoryProgress NOTIFY filled)
    Q_PROPERTY(bool lastAvailable READ LastAvailable NOTIFY filled)
    Q_PROPERTY(bool storyComplete READ StoryComplete NOTIFY filled)
    Q_PROPERTY(bool hasStats READ HasStats NOTIFY filled)
    Q_PROPERTY(bool hasNext READ HasNext NOTIFY filled)
    Q_PROPERTY(int price READ Price CONSTANT)
    Q_PROPERTY(int restartPrice READ RestartPrice NOTIFY filled)
    Q_PROPERTY(QString cover MEMBER _cover NOTIFY coverChanged)
    Q_PROPERTY(QVariantList stats MEMBER _stats NOTIFY listsChanged)
    Q_PROPERTY(ArtCarousel* carousel READ Carousel CONSTANT)
    // Story ids, and what their tiles work with.
    Q_PROPERTY(QVariantList recommended MEMBER _recommended NOTIFY listsChanged)
    Q_PROPERTY(StoryTiles* tiles READ Tiles CONSTANT)
    Q_PROPERTY(CurrencyToolbars* toolbars READ Toolbars CONSTANT)
    // The hunt's heart that this episode's end hides; 0 for none.
    Q_PROPERTY(int heartId MEMBER _heartId NOTIFY filled)
    Q_PROPERTY(HeartViews* hearts READ Hearts CONSTANT)
public:
    // In keys, for the next episode.
    static constexpr int OpenStoryPrice = 0;

    FinalStoryUI(EpisodeStarter& starter, ICustomSaves& saves, novel::StateManager& state,
                 const novel::Navigator& navigator, StoriesStateService& stories, GalleryService& gallery,
                 PlayerProfileService& profile, ZodiacInsightsService& insights, Wallet& wallet,
                 const AbTestsService& tests, const FreeWeekendsService& weekends, AchievementsService& achievements,
                 DailyTasksService& dailyTasks, const NovelsStatsService& statSettings, StoryTiles& tiles,
                 CurrencyToolbars& toolbars, HeartViews& hearts);

    // For debugging: the screen over the home scene, with the test stats.
    void ShowTest(bool isFinalEpisode);
    QString ScreenType() const override { return _end.storyId ? _end.Type() : QString(); }

    Q_INVOKABLE void UnlockNewEpisode() { UnlockNewEpisodeAsync(); }
    Q_INVOKABLE void RestartConfirmation();
    Q_INVOKABLE void RestartCompletedNovel() { RestartCompletedNovelAsync(); }
    Q_INVOKABLE void OnClose() { CloseAsync(); }
    Q_INVOKABLE void ShowStatsPressed();

signals:
    void filled();
    void coverChanged();
    void listsChanged();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    ArtCarousel* Carousel() { return &_carousel; }
    StoryTiles* Tiles() const { return &_tiles; }
    CurrencyToolbars* Toolbars() const { return &_toolbars; }
    HeartViews* Hearts() const { return &_hearts; }
    QString StoryTitle() const { return _end.story.title; }
    QString EpisodeTitle() const { return _end.episode ? _end.episode->Title() : QString(); }
    QString NextTitle() const { return _end.Next() ? _end.Next()->Title() : QString(); }
    QString PartOfNovel() const;
    double StoryProgress() const { return double(_end.episodeId) / std::max(_end.story.PlayableEpisodeCount(), 1); }
    bool LastAvailable() const { return _end.lastAvailable; }
    bool StoryComplete() const { return _end.storyComplete; }
    bool HasStats() const { return _end.story.HasStats(); }
    // The test's regular variant lays out an ordinary end even where the current story has no next episode.
    bool HasNext() const { return _isTest ? !_end.lastAvailable : _end.Next() != nullptr; }
    int Price() const { return OpenStoryPrice; }
    int RestartPrice() const { return RestartPriceOf(_end.episodeId); }

    void ShowFinalUI();
    void InitStats();
    void InitRecommendedNovels();
    void ShowFinishedInsight();
    Task<> LoadCoverAsync();

    bool CanAct() const;
    // Has the not-enough popup tell of `reportedCost` keys when the balance is short.
    bool TryCharge(int keys, int reportedCost, const std::function<void()>& purchase = {});
    int RestartPriceOf(int episodeId) const;
    Task<> UnlockNewEpisodeAsync();
    Task<> RestartCompletedNovelAsync();
    Task<> RestartEpisodeAsync(EpisodePtr episode);
    Task<> CloseAsync();

    EpisodeStarter& _starter;
    Wallet& _wallet;
    ICustomSaves& _saves;
    novel::StateManager& _state;
    const novel::Navigator& _navigator;
    StoriesStateService& _stories;
    ZodiacInsightsService& _insights;
    const AbTestsService& _tests;
    const FreeWeekendsService& _weekends;
    const NovelsStatsService& _statSettings;
    StoryTiles& _tiles;
    CurrencyToolbars& _toolbars;
    HeartViews& _hearts;
    EpisodeCompletion _completion;
    StoryFinalAnalytics _analytics;
    ArtCarousel _carousel;
    EpisodeEnd _end;
    QString _cover;
    int _heartId = 0;
    QVariantList _stats;
    QVariantList _recommended;
    // Lasts until the screen is hidden.
    CancellationSource _showing;
    Flow _action;
    bool _isTest = false;
    bool _isFinalEpisodeTest = false;
};
