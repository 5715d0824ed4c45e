// Turns a press on the episode screen's play and restart buttons into a resume, a new start or a restart.
// One press is handled at a time, and none while an episode is being launched.
#pragma once

#include "core/Flow.h"
#include "screens/episode/launch/RestartConfirmationPanel.h"
#include "screens/shared/play/TitleStartStoryButton.h"
#include "services/catalogue/Story.h"

class AbTestsService;
class AchievementsService;
class EpisodeStarter;
class FreeWeekendsService;
class ICustomSaves;
class Wallet;
namespace novel {
class Navigator;
}

class EpisodeLoader : public QObject {
    Q_OBJECT
public:
    EpisodeLoader(EpisodeStarter& starter, Wallet& wallet, ICustomSaves& saves, const novel::Navigator& navigator,
                  const AbTestsService& tests, const FreeWeekendsService& weekends, AchievementsService& achievements);

    void Init(const Story& story, const EpisodePtr& episode);
    TitleStartStoryButton* StartButton() { return &_startButton; }

    void PlayEpisode() { PlayAsync(_selectedNovel, _selectedEpisode); }
    // Asks first.
    void RestartEpisode() { AskAndRestartAsync(_selectedNovel, _selectedEpisode); }
    void RestartNovel();

signals:
    // Play was pressed on an alternative story whose main story has not been read far enough.
    void OnAlternativeStoryUnavailable();

private:
    Flow::Guard TryBeginPress();
    QString ScreenOfPress() const;
    // Takes the keys, together with what they buy, or has the home screen say that there are too few.
    bool TryPayKeys(int price, const std::function<void()>& purchase = {});
    bool TryBuyEpisode(const Story& story, int episodeId);
    Task<> PlayAsync(Story story, EpisodePtr episode);
    Task<> AskAndRestartAsync(Story story, EpisodePtr episode);
    void Restart(const Story& story, const EpisodePtr& episode, int price, RestartType kind);
    Task<> RestartStoryAsync(Story story);

    EpisodeStarter& _starter;
    Wallet& _wallet;
    ICustomSaves& _saves;
    const novel::Navigator& _navigator;
    const AbTestsService& _tests;
    const FreeWeekendsService& _weekends;
    AchievementsService& _achievements;
    TitleStartStoryButton _startButton;
    Story _selectedNovel;
    EpisodePtr _selectedEpisode;
    Flow _press;
};
