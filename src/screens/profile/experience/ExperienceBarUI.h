// The bar that slides in from the top of every scene once the backend has confirmed experience: it counts the gain
// up, fills the progress of the level with a flourish at each level passed, teaches what it means the first time,
// and slides out again.
//
// Callers may rely on this: it changes no total and saves nothing but the tutorial's flag. Grants confirmed within a
// second of each other add up into one run, and a grant confirmed during a run plays in the next, counted on from
// where the bar stopped. No run starts while the profile says the bar should wait, which the achievements do until
// their popups are closed. At the highest level the bar shows the maximum and counts no further. The tutorial waits
// for any popup, tutorial or loading screen in front to go, so that it never talks over another, and while it is
// open nothing behind it takes a tap or a key.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"

class ICustomSaves;
class PlayerProfileService;
namespace device {
class Terms;
}
namespace novel {
class UIManager;
}

class ExperienceBarUI : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    // How far the bar has come down into the screen, from 0 to 1.
    Q_PROPERTY(double shown MEMBER _shown NOTIFY shownChanged)
    // Of the level the bar shows, from 0 to 1.
    Q_PROPERTY(double progress MEMBER _progress NOTIFY progressChanged)
    Q_PROPERTY(QString levelText READ LevelText NOTIFY textsChanged)
    Q_PROPERTY(QString expText READ ExpText NOTIFY textsChanged)
    Q_PROPERTY(QString goalText READ GoalText NOTIFY textsChanged)
    // Each grows by one at every level passed and at every step of progress, for the flourishes that go with them.
    Q_PROPERTY(int levelUps MEMBER _levelUps NOTIFY levelUpsChanged)
    Q_PROPERTY(int steps MEMBER _steps NOTIFY stepsChanged)
    Q_PROPERTY(bool tutorialShown MEMBER _tutorialShown NOTIFY tutorialShownChanged)
public:
    // The length of every step, in seconds of game time.
    static constexpr double AnimDuration = 1;
    // How long the bar collects grants before it plays them.
    static constexpr double CheckInterval = 1;

    ExperienceBarUI(PlayerProfileService& profile, ICustomSaves& saves, device::Terms& terms, novel::UIManager& uis);
    void Start() override;

    // Starts a run when experience is waiting, none runs and nothing holds the bar back.
    void CheckRewards();
    // The close control of the tutorial, which lets the bar slide out.
    Q_INVOKABLE void CloseTutorial();

signals:
    void shownChanged();
    void progressChanged();
    void textsChanged();
    void levelUpsChanged();
    void stepsChanged();
    void tutorialShownChanged();
    // Another UI has come or gone.
    void foregroundChanged();

private:
    void OnExperienceRewarded(int expCount);
    Task<> CheckRewardsLaterAsync();
    Task<> AnimateAsync();
    Task<> CountUpAsync(int target);
    // Counts to `exp` while the progress goes to `progress`.
    Task<> StepAsync(int exp, double progress);
    void LevelUp();
    Task<> SlideAsync(double to);
    Task<> SlideOutAsync();
    Task<> OpenTutorialAsync();
    void SetTutorialShown(bool shown);
    void Watch(novel::ManagedUI* ui);
    bool OtherInFront() const;

    // Of the level the bar shows, not the stored one.
    bool IsMaxLevel() const;
    int GlobalExpForNextLevel() const;
    int GlobalExpForCurrentLevel() const;
    double ProgressAt(int exp) const;
    void SetProgress(double progress);
    void SetCurrentGlobalExp(int exp);

    QString LevelText() const;
    QString ExpText() const;
    QString GoalText() const;

    PlayerProfileService& _profile;
    ICustomSaves& _saves;
    device::Terms& _terms;
    novel::UIManager& _uis;
    Tween _slide;
    Tween _count;
    int _rewardedExp = 0;
    int _currentGlobalExp = 0;
    // Where the counter started.
    int _currentGlobalExpTemp = 0;
    int _currentLevel = 1;
    bool _animating = false;
    bool _checkPending = false;
    double _shown = 0;
    double _progress = 0;
    int _levelUps = 0;
    int _steps = 0;
    bool _tutorialShown = false;
};
