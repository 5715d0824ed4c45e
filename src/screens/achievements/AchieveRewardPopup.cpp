/*
 * Runs each reward as a chain of steps, each started by the end of the one before. An offer from
 * the service leads to Init, which shows the popup and starts the payout; the payout slides the
 * bar in and starts the count, and the end of the count slides the bar out and shows the buttons.
 * Closing then looks for the next achievement. _presented keeps one achievement from being started
 * twice, and _currentAchieve tells a late payout whether its achievement is still on screen.
 */
#include "screens/achievements/AchieveRewardPopup.h"

#include "core/Clock.h"
#include "screens/achievements/AchieveEvents.h"
#include "services/progress/events/HeartHuntService.h"
#include "services/progress/profile/PlayerProfileService.h"

using namespace CommonEventsData;

AchieveRewardPopup::AchieveRewardPopup(AchievementsService& achievements, Wallet& wallet, PlayerProfileService& profile,
                                       HeartViews& hearts)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::Independent, .modal = true}),
      _achievements(achievements),
      _wallet(wallet),
      _profile(profile),
      _hearts(hearts) {}

void AchieveRewardPopup::Start() {
    connect(&_achievements, &AchievementsService::OnAchievesBecameAvailableToShow, this,
            &AchieveRewardPopup::StartRewardProcess);
    connect(&_animateCurrency, &AnimateCurrency::AnimationComplete, this, [this] { SlideOutAsync(); });
}

QString AchieveRewardPopup::RewardCountText() const {
    return _currentAchieve ? Format("+{0}", _currentAchieve->rewardDiamonds) : QString();
}

void AchieveRewardPopup::StartRewardProcess(const QList<Achieve>& achieves) {
    if (const auto next = FirstNotPresented(achieves)) Init(*next);
}

std::optional<Achieve> AchieveRewardPopup::FirstNotPresented(const QList<Achieve>& achieves) const {
    for (const Achieve& achieve : achieves) {
        if (!_presented.contains(achieve.id)) return achieve;
    }
    return std::nullopt;
}

void AchieveRewardPopup::Init(const Achieve& achieve) {
    // Noted before anything else, so that an offer repeating this achievement during the payout
    // delay skips it.
    _presented << achieve.id;
    _currentAchieve = achieve;
    _animateCurrency.ShowBalances();
    // Stopped before the reset, so that a slide left from the previous achievement does not write
    // over the 0.
    _barTween.Stop();
    _barShown = 0;
    _claimed = false;
    _buttonsShown = false;
    _currencyAnimationAvailableToShow = true;
    _heartId = _hearts.Hunt().AchieveHeart(achieve.id).value_or(0);
    _icon.LoadAsync(achieve.iconAlias);
    emit changed();
    emit barShownChanged();
    Show();
    SendAchieveEvent(AchieveGiftShownEvent, achieve);
    PayoutAsync(achieve.id);
}

Task<> AchieveRewardPopup::PayoutAsync(int achieveId) {
    co_await Delay(PayoutDelay);
    // Read before paying, since the count needs both ends: with 120 diamonds and a reward of 10 it
    // runs from 120 to 130, and from 120 to 120 if nothing was paid.
    const int before = _wallet.Balance(CurrencyType::Diamonds);
    const bool paid = _achievements.PayUnlockedAchieve(achieveId);
    _presented.removeOne(achieveId);
    // Another achievement may have taken the screen during the delay. This one has had its payout
    // by now, but the bar belongs to the newer one.
    if (!_currentAchieve || _currentAchieve->id != achieveId) co_return;
    // Driven from here, not by the balance's change: a reward of nothing changes nothing and must still end.
    const int after = paid ? _wallet.Balance(CurrencyType::Diamonds) : before;
    SlideInAsync({.currency = CurrencyType::Diamonds, .before = before, .after = after});
}

Task<> AchieveRewardPopup::SlideInAsync(BalanceChange change) {
    // The flag lets the bar slide in once for each Init. A hidden popup returns before the flag is
    // used up.
    if (!Visible() || !std::exchange(_currencyAnimationAvailableToShow, false)) co_return;
    if (!co_await SlideAsync(1)) co_return;
    _animateCurrency.Animate(change, Visible());
}

Task<> AchieveRewardPopup::SlideOutAsync() {
    // A bar still at 0 has not slid in for this achievement, so the end of a count must not bring
    // up its buttons.
    if (!Visible() || _barShown == 0) co_return;
    if (!co_await SlideAsync(0)) co_return;
    _buttonsShown = true;
    emit changed();
}

// Starts from where the bar stands, so it does not jump. Returns false if the slide did not run to
// its end, and the callers then stop the chain.
Task<bool> AchieveRewardPopup::SlideAsync(double to) {
    const bool ended = co_await _barTween.Play(
        {.from = _barShown, .to = to, .seconds = SlideTime, .ease = Ease::InOutSine, .apply = [this](double value) {
             _barShown = value;
             emit barShownChanged();
         }});
    if (ended) {
        // Set by the end of the slide in, before the count starts; the slide out merely sets it
        // again.
        _claimed = true;
        emit changed();
    }
    co_return ended;
}

void AchieveRewardPopup::OnClose() {
    if (!_buttonsShown || !Visible()) return;  // the second tap of a double tap meets the next one's hidden buttons
    // _buttonsShown turns true only after an Init, so _currentAchieve has a value here.
    SendAchieveEvent(AchieveGiftCloseEvent, *_currentAchieve);
    Hide();
    // The waiting list is asked for afresh at each close, so unlocks made while the popup was open
    // are found too. The experience bar is released only when none is left to present.
    if (const auto next = FirstNotPresented(_achievements.UnlockedAchievesToShow())) {
        Init(*next);
    } else {
        _profile.SetExperienceBarShouldWait(false);
    }
}

void AchieveRewardPopup::ShareButton(QQuickItem* screenShotFrame) {
    if (!_currentAchieve || !_buttonsShown || !screenShotFrame) return;
    SendAchieveEvent(AchieveGiftShareEvent, *_currentAchieve);
    _share.ShareAsync(*_currentAchieve, screenShotFrame);
}
