/*
 * Drives the advert library through its signals and decides whether an advert may be watched.
 * StartAsync initializes the library, the initialization handler requests the first advert, and
 * each finished show requests the next, while the load handlers keep _isAdsReady current. The
 * allowance is separate from loading: it is a counter in PlayerState, refilled by
 * CheckAvailableAds when its timer is no longer running.
 */
#include "services/ads/AdsManager.h"

#include "device/Terms.h"
#include "novel/Engine.h"
#include "novel/uis/ConfirmationPanel.h"
#include "novel/uis/Navigator.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"

namespace {

// A timer that was never set counts as due, so a new player gets the first adverts without
// waiting.
bool IsDue(TimerType timer) {
    const TimerState state = PlayerState::GetTimerState(timer);
    return state == TimerState::Finished || state == TimerState::NotSet;
}

}  // namespace

AdsManager::AdsManager(const QZAdsSettings& configuration, device::RewardedVideo& library, novel::Engine& engine,
                       ICustomSaves& saves, const novel::Navigator& navigator, const device::Terms& terms)
    : _configuration(configuration),
      _library(library),
      _engine(engine),
      _saves(saves),
      _navigator(navigator),
      _terms(terms) {
    using Library = device::RewardedVideo;
    connect(&library, &Library::ShowFailed, this, &AdsManager::OnShowFailed);
    connect(&library, &Library::ShowCompleted, this, &AdsManager::OnShowCompleted);
    connect(&library, &Library::InitializationComplete, this, &AdsManager::OnInitializationComplete);
    connect(&library, &Library::InitializationFailed, this, &AdsManager::OnInitializationFailed);
    connect(&library, &Library::AdLoaded, this, &AdsManager::OnAdLoaded);
    connect(&library, &Library::AdFailedToLoad, this, &AdsManager::OnAdFailedToLoad);
}

void AdsManager::CheckAvailableAds() {
    // Sets the counter instead of adding to it, so repeated checks never pile up adverts. With a
    // finished timer a counter of 0 becomes 1; with a running one it stays 0.
    if (IsDue(TimerType::DiamondsAds)) PlayerState::SetDiamondsAdsAvailableToWatch(DiamondsAdsMaxToWatch);
    if (IsDue(TimerType::KeysAds)) PlayerState::SetKeysAdsAvailableToWatch(KeysAdsMaxToWatch);
}

void AdsManager::ShowRewarded(std::function<void()> watched) {
    _library.Show(_settings.RewardedId);
    _watched = std::move(watched);
}

void AdsManager::NoAvailableAdsNotification() {
    auto* notice = _navigator.Find<novel::IConfirmationUI>();
    // Without a confirmation UI to show it, the notice is silently dropped.
    if (!notice) return;
    notice->NotifyAsync(_terms.Translate("Auto/no_ads_notify"), _terms.Translate("Auto/tomorrow_bonuses_await"),
                        _terms.Translate("Auto/got_it"));
}

bool AdsManager::IsAvailableAdsDiamonds() const {
    return _isAdsReady && PlayerState::DiamondsAdsAvailableToWatch() > 0;
}

bool AdsManager::IsAvailableAdsKeys() const {
    return _isAdsReady && PlayerState::KeysAdsAvailableToWatch() > 0;
}

bool AdsManager::IsAvailableAdsFortuneWheel() const {
    return IsDue(TimerType::FortuneWheelAds);
}

bool AdsManager::IsAnyAdsReadyToWatch() {
    // Refilling comes first: if the diamonds timer has just finished and the counter is 0, the
    // check raises it to 1, and a loaded advert then makes the answer true.
    CheckAvailableAds();
    return IsAvailableAdsDiamonds() || IsAvailableAdsKeys() || IsAvailableAdsFortuneWheel();
}

Task<> AdsManager::InitializeServiceAsync() {
    StartAsync();
    return {};
}

Task<> AdsManager::StartAsync() {
    // Stored before the library starts, because the later loads and shows read RewardedId from
    // here.
    _settings = _configuration.GetAdsSettings();
    if (!_library.IsSupported()) co_return;
    _library.Initialize(_settings.AppID, false);
    // Both initialization handlers complete this task, so a failed start does not block the
    // allowance check below.
    co_await _initializationEnded.GetTask();
    // The check reads and writes the player's state, so it is put off until the engine is
    // initialized.
    _engine.WhenInitialized(this, [this] { CheckAvailableAds(); });
}

void AdsManager::OnShowFailed(const QString& placement, const QString& error, const QString& message) {
    Log::Warning(Format("Failed to show ad: {0} with error {1} {2}", placement, error, message));
}

void AdsManager::OnShowCompleted(const QString& /*placement*/, const QString& state) {
    // In any other state neither the callback nor the signal runs, so nothing is paid, but loading
    // and saving still follow.
    if (state == device::RewardedVideo::kCompleted) {
        Log::Info("Ad Show Complete successfully!");
        if (_watched) _watched();
        emit WatchAdSuccess();
    }
    _library.Load(_settings.RewardedId);
    _saves.SaveAsync();
    _saves.SaveGlobalAsync(true);
}

void AdsManager::OnInitializationComplete() {
    _library.Load(_settings.RewardedId);
    Log::Info("<color=#00FF00>Ads Manager initialized successfully!</color>");
    _initializationEnded.SetResult();
}

void AdsManager::OnInitializationFailed(const QString& error, const QString& message) {
    Log::Warning(Format("Failed to initialize AdsManager with error: {0} {1}", error, message));
    _initializationEnded.SetResult();
}

void AdsManager::OnAdLoaded() {
    _isAdsReady = true;
}

void AdsManager::OnAdFailedToLoad(const QString& placement, const QString& error, const QString& message) {
    Log::Warning(Format("Failed to load ad: {0} with error {1} {2}", placement, error, message));
    _isAdsReady = false;
}
