// Presents each newly unlocked achievement wherever the reader is, one after the other, and pays its diamonds: half
// a second after it appears the reward is credited, the diamond bar slides in, counts, slides out, and only then do the
// buttons fade in. Closing it presents the next waiting achievement; after the last, the experience bar may play.
//
// Callers may rely on this: each achievement is paid once, by the achievements service, in the same global save that
// takes it off the waiting list. One that a kill left unpaid is presented again at the next start, since the list
// travels with the save; one replaced on screen by a newer offer is still paid by its own payout.
#pragma once

#include <QQuickItem>

#include "novel/uis/ManagedUI.h"
#include "screens/achievements/AchieveShare.h"
#include "screens/achievements/SpritePicture.h"
#include "screens/currency/AnimateCurrency.h"
#include "screens/shared/hearts/HeartViews.h"
#include "services/progress/achievements/AchievementsService.h"

class AchieveRewardPopup : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString rewardCountText READ RewardCountText NOTIFY changed)
    Q_PROPERTY(SpritePicture* icon READ Icon CONSTANT)
    Q_PROPERTY(AchieveShare* share READ Share CONSTANT)
    Q_PROPERTY(AnimateCurrency* animation READ Animation CONSTANT)
    // How far the diamond bar has slid in, from 0 to 1.
    Q_PROPERTY(double barShown MEMBER _barShown NOTIFY barShownChanged)
    Q_PROPERTY(bool claimed MEMBER _claimed NOTIFY changed)
    Q_PROPERTY(bool buttonsShown MEMBER _buttonsShown NOTIFY changed)
    Q_PROPERTY(HeartViews* hearts READ Hearts CONSTANT)
    // The hidden heart of the hunt, for an achievement that has one; 0 for none.
    Q_PROPERTY(int heartId MEMBER _heartId NOTIFY changed)
public:
    static constexpr double PayoutDelay = 0.5;
    static constexpr double SlideTime = 0.5;

    AchieveRewardPopup(AchievementsService& achievements, Wallet& wallet, PlayerProfileService& profile,
                       HeartViews& hearts);
    void Start() override;

    // Presents the first of them that is not on screen yet or being paid.
    void StartRewardProcess(const QList<Achieve>& achieves);
    const std::optional<Achieve>& Achievement() const { return _currentAchieve; }

    // The close button: once the buttons are shown, closes and presents the next one.
    Q_INVOKABLE void OnClose();
    Q_INVOKABLE void ShareButton(QQuickItem* screenShotFrame);

signals:
    void changed();
    void barShownChanged();

private:
    QString Title() const { return _currentAchieve ? _currentAchieve->Title() : QString(); }
    QString RewardCountText() const;
    AnimateCurrency* Animation() { return &_animateCurrency; }
    SpritePicture* Icon() { return &_icon; }
    AchieveShare* Share() { return &_share; }
    HeartViews* Hearts() const { return &_hearts; }

    std::optional<Achieve> FirstNotPresented(const QList<Achieve>& achieves) const;
    void Init(const Achieve& achieve);
    Task<> PayoutAsync(int achieveId);
    Task<> SlideInAsync(BalanceChange change);
    Task<> SlideOutAsync();
    Task<bool> SlideAsync(double to);

    AchievementsService& _achievements;
    Wallet& _wallet;
    PlayerProfileService& _profile;
    HeartViews& _hearts;
    AnimateCurrency _animateCurrency{"/AchieveRewardPopup", _wallet, this};
    SpritePicture _icon{_achievements, this};
    AchieveShare _share{_achievements, this};
    Tween _barTween;
    std::optional<Achieve> _currentAchieve;
    // Presented in this run, and not paid yet.
    QList<int> _presented;
    double _barShown = 0;
    bool _currencyAnimationAvailableToShow = false;
    bool _claimed = false;
    bool _buttonsShown = false;
    int _heartId = 0;
};
