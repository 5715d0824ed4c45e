// The wheel played in the real window, for what a journey cannot see: the sector under the pointer and the reminder,
// a kill mid-spin and an advert closed early. The journey from the Rewards tab plays the paid spin and the refused one.
#include "device/Notifications.h"
#include "drive/Commands.h"
#include "drive/FirstLaunchQuiz.h"
#include "drive/Playthrough.h"
#include "screens/wheel/FortuneWheelController.h"
#include "services/player/PlayerState.h"
#include "support/Testing.h"
#include "ui/window/GameWindow.h"

namespace {

void Play(drive::Playthrough& play, const QString& lines) {
    drive::ExecuteAll(play, lines);
}

void OpenWheel(drive::Playthrough& play) {
    play.Stepped().FindUI<FortuneWheelController>()->Show();
    Play(play, "wait spinButton; advance 1");
}

// Taps the spin button and watches the advert to its end.
void WatchAdvert(drive::Playthrough& play) {
    Play(play, "tap spinButton; wait advertTitle; advance 21; tap closeAdvert; gone advertTitle");
}

// A fresh player on a second launch, which may be reminded, with adverts to be had, and the first prize of the table.
class WheelJourney : public testing::Test {
protected:
    WheelJourney() {
        play.Relaunch(false);
        Play(play, "tap acceptTerms; tap allowNotifications; " + kPassFirstLaunchQuiz +
                       "; gone startScreen; restart; gone startScreen; tap maybeLater; "
                       "gone rateUsSheet; advert ready");
        diamonds = PlayerState::DiamondsCount();
        first = play.Stepped().Get<const FortuneWheelConfiguration>().simpleWheelPrize[0];
    }

    // Before the window opens.
    const bool prepared = (ui::GameWindow::PrepareProcess(), true);
    drive::Playthrough play{{}, {432, 936}};
    int diamonds = 0;
    WheelPrize first;
};

TEST_F(WheelJourney, ASpinAfterAnAdvertStopsOnTheTablesSectorAndRemindsOfTheNext) {
    OpenWheel(play);
    Play(play, "expect event fortunewheel_shown first_launch=False; shot build/shots/wheel.png");

    WatchAdvert(play);
    Play(play, "advance 2; shot build/shots/wheel-spinning.png");
    Play(play, "wait rewardAmountText 10; wait collectPrize; advance 1; shot build/shots/wheel-prize.png");
    auto* wheel = play.Stepped().FindUI<FortuneWheelController>();
    EXPECT_EQ(wheel->Wheel()->SectorUnderPointer(), first.wheelNum - 1);
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + first.count);
    Play(play, Format("wait \"+{0}\"; expect event fortunewheel_ads_success", first.count));
    const auto& reminders = play.Stepped().Get<device::Notifications>().Scheduled();
    const auto reminder = std::ranges::find(reminders, QString("The wheel is ready"), &device::Notification::title);
    ASSERT_NE(reminder, reminders.end());
    EXPECT_FALSE(reminder->silent);
    // Set as the spin started, a few seconds ago.
    EXPECT_NEAR(play.Stepped().clock.WallTime().secsTo(reminder->fireTime), 24 * 3600, 10);

    Play(play, "doubletap collectPrize; gone collectPrize; tap spinButton; wait \"Tomorrow’s bonuses await\"");
    Play(play, "advance 1; shot build/shots/wheel-notice.png; tap \"Close\"");
    Play(play, "tap closeWheel; gone spinButton; expect event fortunewheel_click_close first_launch=False");
}

TEST_F(WheelJourney, PaysOnceAcrossAKillMidSpin) {
    OpenWheel(play);
    WatchAdvert(play);
    Play(play, "advance 2; kill; gone startScreen");
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + first.count) << launch;
        Play(play, "expect var G_SpinCount 2; expect var G_SpinPending 0");
        OpenWheel(play);
        Play(play, "wait \"Next spin at\"; kill; gone startScreen");
    }
}

TEST_F(WheelJourney, AnAdvertClosedEarlyGivesNoSpin) {
    play.Device().terms.SetLanguage("es");
    OpenWheel(play);
    Play(play, "shot build/shots/wheel-es.png");
    Play(play, "tap spinButton; wait advertCountdown; advance 6; tap closeAdvert; gone advertTitle; advance 7");
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds);
    EXPECT_EQ(PlayerState::GetTimerState(TimerType::FortuneWheelAds), TimerState::NotSet);
    const auto& reminders = play.Stepped().Get<device::Notifications>().Scheduled();
    EXPECT_EQ(std::ranges::find(reminders, QString("La rueda está lista"), &device::Notification::title),
              reminders.end());
    Play(play, "wait \"Girar\"; expect var G_SpinCount \"\"");

    // With no advert to be had, the spin waits and nothing is used up.
    Play(play, "advert none; advance 2; tap spinButton; wait advertTitle; advert close; gone advertTitle; advance 2");
    Play(play, "tap spinButton; wait \"Mañana te esperan más bonos\"; advance 1; shot build/shots/wheel-none-es.png");
    EXPECT_EQ(PlayerState::GetTimerState(TimerType::FortuneWheelAds), TimerState::NotSet);
}

}  // namespace
