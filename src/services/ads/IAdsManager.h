// Rewarded video adverts: one kept loaded, shown on request, and the daily allowance of the diamonds and keys adverts.
// Screens reach the adverts only through this.
#pragma once

#include <functional>

#include "novel/Service.h"

class IAdsManager : public novel::Service {
    Q_OBJECT
public:
    // One advert for diamonds and one for keys a local day.
    static constexpr int DiamondsAdsMaxToWatch = 1;
    static constexpr int KeysAdsMaxToWatch = 1;

    // Gives back the day's adverts whose lock has ended.
    virtual void CheckAvailableAds() = 0;
    // An advert is loaded and waiting.
    virtual bool IsAdsReady() const = 0;
    // Plays the advert. `watched` runs only when it was watched to the end, and replaces the one of an earlier call.
    virtual void ShowRewarded(std::function<void()> watched) = 0;
    // Tells the player that no advert can be watched now.
    virtual void NoAvailableAdsNotification() = 0;

    virtual bool IsAvailableAdsDiamonds() const = 0;
    virtual bool IsAvailableAdsKeys() const = 0;
    // Whether the wheel's advert spin is due, loaded advert or not.
    virtual bool IsAvailableAdsFortuneWheel() const = 0;
    // Checks the allowance first.
    virtual bool IsAnyAdsReadyToWatch() = 0;

signals:
    // After every advert watched to the end, once its `watched` has run.
    void WatchAdSuccess();
};
