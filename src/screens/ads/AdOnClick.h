// The advert button of one reward item. It shows the advert, and once that was watched to the end it grants the item's
// reward, locks the item's advert until the next 00:00 of the validated clock and has a silent reminder posted for
// that moment. While the advert is locked, a countdown of hours and minutes shows in place of the button; it runs only
// while the reward menu shows.
//
// The grant, the counter and the timer are set in one frame, so they reach the disk in one global save: a kill pays
// either all of them or none.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <chrono>

#include "core/Timer.h"
#include "screens/ads/AdRewards.h"
#include "services/foundation/TimerExtensions.h"

class RewardItemView;

class AdOnClick : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to its reward item.")
    Q_PROPERTY(bool timerShown READ TimerShown NOTIFY changed)
    Q_PROPERTY(QString timerText READ TimerText NOTIFY changed)
public:
    AdOnClick(RewardItemView& item, AdRewards& rewards);

    bool TimerShown() const { return _timerShown; }
    const QString& TimerText() const { return _timerText; }

    Q_INVOKABLE void ShowAd();
    void OnRewardMenuVisibilityChanged(bool visible);
    void UpdateTimer();

signals:
    void changed();

private:
    void Initialize();
    void WatchAdSuccess();
    void Tick();
    void SetTimerShown(bool shown);
    TimerType Timer() const;
    bool IsUsedUp() const;

    RewardItemView& _item;
    AdRewards& _rewards;
    ::Timer _countdown{TimeKind::Real};
    std::chrono::seconds _timeLeft{};
    bool _menuVisible = false;
    bool _timerShown = false;
    QString _timerText;
};
