/*
 * Turns a watched advert into a recorded spin, a turn of the wheel and a payout. A stored flag
 * marks a spin that is owed, and a stored position says which table entry it gets. The advert's
 * grant sets the flag; SettleSpin pays, moves the position on and clears the flag, so a later call
 * finds nothing owed. The position must not move between grant and settlement, since each looks
 * the prize up afresh.
 */
#include "screens/wheel/FortuneWheelController.h"

#include "novel/uis/Navigator.h"
#include "screens/shared/ConfirmationUI.h"
#include "screens/shared/Translate.h"
#include "services/ads/IAdsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/FortuneWheelAnalytics.h"
#include "services/analytics/MenuSenders.h"
#include "services/foundation/AppLifecycle.h"
#include "services/foundation/Constants.h"
#include "services/foundation/ValidDateTime.h"
#include "services/messages/LocalNotificationsService.h"
#include "services/player/GlobalValues.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/Wallet.h"

using namespace CommonEventsData;

namespace {

// Feeds both the advert timer and the reminder, so that the two run for the same time.
constexpr std::chrono::seconds kSpinCooldown = std::chrono::hours(24);

void SendEvent(const QString& eventName) {
    FortuneWheelAnalytics(false).SendEvent(eventName);
}

}  // namespace

// The configuration and the services are kept by reference and must outlive the controller.
FortuneWheelController::FortuneWheelController(const FortuneWheelConfiguration& configuration, Wallet& wallet,
                                               ICustomSaves& saves, IAdsManager& ads,
                                               LocalNotificationsService& notifications,
                                               const novel::Navigator& navigator, AppLifecycle& lifecycle,
                                               CurrencyToolbars& toolbars)
    : ManagedUI({.layer = novel::UILayer::Screen, .role = novel::StoryRole::Independent, .modal = true}),
      _configuration(configuration),
      _wallet(wallet),
      _saves(saves),
      _ads(ads),
      _notifications(notifications),
      _navigator(navigator),
      _lifecycle(lifecycle),
      _toolbars(toolbars),
      _wheelControl(configuration.sectors),
      _congratulationScreen(configuration.delayBeforeShow) {}

void FortuneWheelController::Start() {
    // A kill between the advert and the wheel's stop leaves the spin recorded and unpaid.
    SettleSpin();
    // Does nothing when the wheel is not turning at quit. With `this` as the context, Qt drops the
    // connection when the controller is destroyed.
    connect(&_lifecycle, &AppLifecycle::OnAppQuit, this, [this] { FinishSpin(); });
}

void FortuneWheelController::Show() {
    ManagedUI::Show();
    // Comes after the base call because the button's update, run from here, arms its wake-up only
    // while Visible() holds.
    Initialize();
    _wheelControl.VisibleChanged(true);
    _bonusSignAnim = true;
    emit changed();
    TitleAnalytics::SendEvent(FortunewheelShownEvent);
}

// A turning wheel is settled first, and its completion callback is dropped, so no panel opens over
// a closing screen. That callback would have led to the button's release, which is why the panel's
// close handler is called directly here.
void FortuneWheelController::Hide() {
    FinishSpin();
    _spinDue.Stop();
    _congratulationScreen.Reset();
    OnCloseCongratulationScreen();
    _wheelControl.VisibleChanged(false);
    _bonusSignAnim = false;
    emit changed();
    ManagedUI::Hide();
}

void FortuneWheelController::OnCloseClick() {
    Hide();
    SendEvent(FortunewheelClickCloseEvent);
}

void FortuneWheelController::Initialize() {
    _skinSelector.SetSkin(_configuration.freeSkin);
    _wheelControl.SetSkin(_configuration.freeSkin);
    _wheelControl.InitSectors(_configuration.simpleWheelPrize);
    // With the wheel at rest, no callback is coming to pay an owed spin. While it turns, the
    // payment is left to OnSpinFinished, which would otherwise find nothing owed and skip the
    // panel.
    if (!_wheelControl.IsSpinning()) SettleSpin();
    UpdateSpinButton();
}

// The stored number may run past a short table: with 10 entries, settling position 10 stores 11,
// which is above the limit of 10 and reads as 1, so the walk starts again. An empty table also
// gives 1, for which PrizeAt returns a prize that pays nothing.
int FortuneWheelController::DefaultSpinCount() const {
    const int position = GlobalValues::ReadInt(Constants::SpinCountAlias);
    const int last = std::min(SpinsCountCycle, int(_configuration.simpleWheelPrize.size()));
    return position >= 1 && position <= last ? position : 1;
}

bool FortuneWheelController::AdSpinReady() const {
    return _ads.IsAvailableAdsFortuneWheel();
}

void FortuneWheelController::SpinForAds() {
    if (!AdSpinReady()) {
        if (auto* dialog = _navigator.Find<ConfirmationUI>()) {
            dialog->NotifyAsync(Translate("Auto/no_wheel_notify"), Translate("Auto/tomorrow_bonuses_await"),
                                Translate("Auto/close"));
        }
        return;
    }
    if (!_ads.IsAdsReady()) {
        _ads.NoAvailableAdsNotification();
        return;
    }
    // The advert may report after the controller is gone; the QPointer is null by then and the
    // report is ignored.
    _ads.ShowRewarded([self = QPointer(this)] {
        if (self) self->SpinAdsGrant();
    });
    SendEvent(FortunewheelAdsEvent);
}

void FortuneWheelController::SpinAdsGrant() {
    // One advert buys one spin, however often it reports.
    if (GlobalValues::ReadFlag(Constants::SpinPendingKey)) return;
    const int position = DefaultSpinCount();
    const WheelPrize prize = PrizeAt(position);
    Log::Info(Format("ADS spin to pos = {0}, DefaultSpinCount = {1}", prize.wheelNum, position));
    // Stays locked until the panel closes, the screen hides, or the spin is settled without a
    // panel.
    SetSpinButtonInteractable(false);
    PlayerState::SetTimer(TimerType::FortuneWheelAds, kSpinCooldown);
    GlobalValues::WriteFlag(Constants::SpinPendingKey, true);
    _saves.SaveGlobalAsync(false);
    ScheduleNotification(TimerType::FortuneWheelAds);
    // Needs the timer set above, whose remaining time goes into the button's text.
    UpdateSpinButton();
    SendEvent(FortunewheelAdsSuccessEvent);
    if (!Visible()) {
        // Nobody would see it turn.
        SettleSpin();
        SetSpinButtonInteractable(true);
        return;
    }
    // Table entries number sectors from 1 and the wheel from 0, so wheelNum 3 spins to sector 2.
    _wheelControl.StartSpin(prize.wheelNum - 1, _configuration.spinSeconds, [this] { OnSpinFinished(); });
}

// Pays before the panel opens, so closing the game while the panel is up loses nothing that the
// panel promised.
void FortuneWheelController::OnSpinFinished() {
    const std::optional<WheelPrize> prize = SettleSpin();
    // Nothing was owed any more, so no panel will open whose closing could release the button.
    if (!prize) return SetSpinButtonInteractable(true);
    _congratulationScreen.SetReward(prize->count, prize->type);
    // Keeps one connection at a time, so that a close is not handled twice after several spins. On
    // the first spin the handle is empty and this does nothing.
    disconnect(_congratulationClosed);
    _congratulationClosed = connect(&_congratulationScreen, &CongratulationScreen::Close, this,
                                    &FortuneWheelController::OnCloseCongratulationScreen);
    _congratulationScreen.Show();
}

void FortuneWheelController::OnCloseCongratulationScreen() {
    disconnect(_congratulationClosed);
    SetSpinButtonInteractable(true);
}

// The flag makes repeated calls harmless: the second returns nullopt and changes nothing. A prize
// of another currency grants nothing but still uses up its table entry, and is returned like the
// rest.
std::optional<WheelPrize> FortuneWheelController::SettleSpin() {
    if (!GlobalValues::ReadFlag(Constants::SpinPendingKey)) return std::nullopt;
    // Read before the write below moves it on: 5 becomes 6, and 21, the end of the cycle, becomes
    // 1.
    const int position = DefaultSpinCount();
    const WheelPrize prize = PrizeAt(position);
    if (prize.type == CurrencyType::Keys || prize.type == CurrencyType::Diamonds)
        _wallet.Grant(prize.type, prize.count, GrantReason::FortuneWheel);
    // In the frame of the grant, so in its global save.
    GlobalValues::WriteInt(Constants::SpinCountAlias, position >= SpinsCountCycle ? 1 : position + 1);
    GlobalValues::WriteFlag(Constants::SpinPendingKey, false);
    _saves.SaveAsync();
    _saves.SaveGlobalAsync(true);
    return prize;
}

// StopSpin suppresses the completion callback, so OnSpinFinished will not run and the prize has to
// be paid here, without a panel.
void FortuneWheelController::FinishSpin() {
    if (!_wheelControl.IsSpinning()) return;
    _wheelControl.StopSpin();
    SettleSpin();
}

void FortuneWheelController::ScheduleNotification(TimerType type) {
    _notifications.ScheduleTimerReminder(type, int(kSpinCooldown.count()), false);
}

// Position 1 is table[0]. Outside the table the result is a default prize: sector 1, no currency,
// count 0.
WheelPrize FortuneWheelController::PrizeAt(int position) const {
    const auto& table = _configuration.simpleWheelPrize;
    return position >= 1 && position <= table.size() ? table[position - 1] : WheelPrize();
}

// Cancels the earlier wake-up first, so at most one is pending however often this is called.
void FortuneWheelController::UpdateSpinButton() {
    _spinDue.Stop();
    if (AdSpinReady()) {
        _spinButtonText = Translate("Auto/spin_for_ad");
    } else {
        const auto left = TimerExtensions::GetTimerEnd(TimerType::FortuneWheelAds);
        const QDateTime due = ValidDateTime::NowCached().addSecs(left.count());
        _spinButtonText = Format(Translate("Wheel/next_spin_at"), due.toString("HH:mm"));
        // One second is added so that the check falls after the timer's end: 90 seconds left waits
        // 91. At zero or below it waits 1, so a spin that is still not ready is checked again each
        // second while the screen is shown.
        if (Visible()) _spinDue.Once(double(std::max<qint64>(left.count(), 0) + 1), [this] { UpdateSpinButton(); });
    }
    emit changed();
}

void FortuneWheelController::SetSpinButtonInteractable(bool interactable) {
    if (_spinButtonInteractable == interactable) return;
    _spinButtonInteractable = interactable;
    emit changed();
}
