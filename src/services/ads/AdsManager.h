// The rewarded adverts over the device's advert library: it starts the library, keeps one advert loaded, shows it on
// request and runs the requester's `watched` once it was watched to the end. The day's allowance of the diamonds and
// keys adverts lives in the player's state (their counters and timers), so it travels with the global save.
//
// After every advert that ends, watched or not, the next one is loaded and the game is saved and uploaded, so that
// what a watched advert paid reaches the disk in the same save as the counter and timer that mark it paid.
#pragma once

#include "device/RewardedVideo.h"
#include "services/ads/IAdsManager.h"
#include "services/ads/QZAdsSettings.h"

class ICustomSaves;
namespace device {
class Terms;
}
namespace novel {
class Engine;
class Navigator;
}  // namespace novel

class AdsManager : public IAdsManager {
    Q_OBJECT
public:
    AdsManager(const QZAdsSettings& configuration, device::RewardedVideo& library, novel::Engine& engine,
               ICustomSaves& saves, const novel::Navigator& navigator, const device::Terms& terms);

    void CheckAvailableAds() override;
    bool IsAdsReady() const override { return _isAdsReady; }
    void ShowRewarded(std::function<void()> watched) override;
    void NoAvailableAdsNotification() override;

    bool IsAvailableAdsDiamonds() const override;
    bool IsAvailableAdsKeys() const override;
    bool IsAvailableAdsFortuneWheel() const override;
    bool IsAnyAdsReadyToWatch() override;

    // Returns at once; the library starts in the background.
    Task<> InitializeServiceAsync() override;

private:
    Task<> StartAsync();

    void OnShowFailed(const QString& placement, const QString& error, const QString& message);
    void OnShowCompleted(const QString& placement, const QString& state);
    void OnInitializationComplete();
    void OnInitializationFailed(const QString& error, const QString& message);
    void OnAdLoaded();
    void OnAdFailedToLoad(const QString& placement, const QString& error, const QString& message);

    const QZAdsSettings& _configuration;
    device::RewardedVideo& _library;
    novel::Engine& _engine;
    ICustomSaves& _saves;
    const novel::Navigator& _navigator;
    const device::Terms& _terms;
    AdsSettings _settings;
    std::function<void()> _watched;
    CompletionSource<> _initializationEnded;
    bool _isAdsReady = false;
};
