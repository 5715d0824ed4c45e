#include "screens/ads/AdOnClick.h"

#include <QPointer>

#include "novel/Engine.h"
#include "screens/ads/RewardItemView.h"
#include "services/ads/IAdsManager.h"
#include "services/ads/RewardedAdAnalytics.h"
#include "services/analytics/CommonEventsData.h"
#include "services/foundation/AppLifecycle.h"
#include "services/foundation/ValidDateTime.h"
#include "services/messages/LocalNotificationsService.h"
#include "services/player/PlayerState.h"
#include "services/player/Wallet.h"

using namespace CommonEventsData;

namespace {

QString HoursAndMinutes(std::chrono::seconds left) {
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left).count();
    return Format("{0:00}:{1:00}", minutes / 60, minutes % 60);
}

}  // namespace

AdOnClick::AdOnClick(RewardItemView& item, AdRewards& rewards) : _item(item), _rewards(rewards) {
    rewards.engine.WhenInitialized(this, [this] { Initialize(); });
}

void AdOnClick::Initialize() {
    connect(&_rewards.lifecycle, &AppLifecycle::OnAppUnPause, this, [this] {
        if (_menuVisible) UpdateTimer();
    });
}

void AdOnClick::ShowAd() {
    IAdsManager& ads = _rewards.ads;
    ads.CheckAvailableAds();
    if (!ads.IsAdsReady() || IsUsedUp()) {
        ads.NoAvailableAdsNotification();
        return;
    }
    ads.ShowRewarded([self = QPointer(this)] {
        if (self) self->WatchAdSuccess();
    });
    RewardedAdAnalytics(_item.Data()).SendEvent(RmClickWatchAddEvent);
}

// The menu may ask before it has the day's allowance checked, so the check comes first here.
void AdOnClick::OnRewardMenuVisibilityChanged(bool visible) {
    _menuVisible = visible;
    if (!visible) {
        _countdown.Stop();
        return;
    }
    _rewards.ads.CheckAvailableAds();
    UpdateTimer();
}

void AdOnClick::UpdateTimer() {
    _countdown.Stop();
    if (!IsUsedUp()) {
        SetTimerShown(false);
        return;
    }
    _timeLeft = TimerExtensions::GetTimerEnd(Timer());
    SetTimerShown(true);
    _countdown.Repeat(0, 1, [this] { Tick(); });
}

void AdOnClick::WatchAdSuccess() {
    const RewardItemData& data = _item.Data();
    _rewards.wallet.Grant(data.CurrencyType, data.Reward(), GrantReason::AdReward);
    if (data.CurrencyType == CurrencyType::Keys) {
        PlayerState::SetKeysAdsAvailableToWatch(PlayerState::KeysAdsAvailableToWatch() - 1);
    } else {
        PlayerState::SetDiamondsAdsAvailableToWatch(PlayerState::DiamondsAdsAvailableToWatch() - 1);
    }
    const std::chrono::seconds wait = ValidDateTime::UntilTomorrow();
    PlayerState::SetTimer(Timer(), wait);
    _rewards.notifications.ScheduleTimerReminder(Timer(), int(wait.count()), true);
    emit _item.ItemGranted(&_item);
    UpdateTimer();
    RewardedAdAnalytics(data).SendEvent(RmClickWatchAddSuccessEvent);
}

// The countdown counts by itself and the trusted clock in steps, so at nothing left the advert may not be back yet:
// the countdown then shows 00:00 until it is, rather than a button that would be refused. A lock that cannot be read
// never ends by the clock, so it does not hold the button back.
void AdOnClick::Tick() {
    if (_timeLeft > std::chrono::seconds(0)) _timeLeft -= std::chrono::seconds(1);
    if (_timeLeft <= std::chrono::seconds(0)) {
        _rewards.ads.CheckAvailableAds();
        if (!IsUsedUp() || PlayerState::GetTimerState(Timer()) != TimerState::InProgress) {
            _countdown.Stop();
            SetTimerShown(false);
            return;
        }
    }
    _timerText = HoursAndMinutes(_timeLeft);
    emit changed();
}

void AdOnClick::SetTimerShown(bool shown) {
    _timerShown = shown;
    emit changed();
}

TimerType AdOnClick::Timer() const {
    return _item.Data().CurrencyType == CurrencyType::Diamonds ? TimerType::DiamondsAds : TimerType::KeysAds;
}

bool AdOnClick::IsUsedUp() const {
    const bool keys = _item.Data().CurrencyType == CurrencyType::Keys;
    return (keys ? PlayerState::KeysAdsAvailableToWatch() : PlayerState::DiamondsAdsAvailableToWatch()) <= 0;
}
