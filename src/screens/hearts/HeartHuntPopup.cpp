/*
 * Shows the hunt's progress and plays the arrival of a goal's diamonds. A granted bonus opens the
 * popup, the balance change that follows slides the diamonds bar in, the count runs, and its
 * completion slides the bar out. Init() has to come before the payment, because it sets the amount
 * the count starts from and allows one slide.
 */
#include "screens/hearts/HeartHuntPopup.h"

#include <QRandomGenerator>
#include <QVariantMap>

#include "services/progress/events/HeartHuntService.h"

HeartHuntPopup::HeartHuntPopup(HeartHuntService& hunt, Wallet& wallet)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::Independent, .modal = true}),
      _hunt(hunt),
      _wallet(wallet),
      _animation("/HeartHuntPopup", wallet) {
    connect(&hunt, &HeartHuntService::OnBonusGranted, this, &HeartHuntPopup::OnBonusGranted);
    connect(&wallet, &Wallet::BalanceChanged, this, &HeartHuntPopup::OnBalanceChanged);
    connect(&_animation, &AnimateCurrency::AnimationComplete, this, [this] { AnimateTopBar(false); });
    connect(&hunt, &HeartHuntService::FoundHeartsChanged, this, [this] {
        // A hidden popup skips this, since Init() reads the progress at the next show.
        if (!Visible()) return;
        _progress.SetProgress(_hunt.GetHuntProgress());
        emit changed();
    });
}

void HeartHuntPopup::Show() {
    ManagedUI::Show();
    Init();
}

void HeartHuntPopup::Init() {
    _progress.SetProgress(_hunt.GetHuntProgress());
    _animation.SetShown(CurrencyType::Diamonds, _wallet.Balance(CurrencyType::Diamonds));
    _currencyAnimationAvailableToShow = true;
    emit changed();
    if (Finished()) PlayConfetti();
}

void HeartHuntPopup::PlayConfetti() {
    // The number grows with each run, so the property has a new value even when the confetti plays
    // again.
    ++_confettiRuns;
    emit confettiPlayed();
}

void HeartHuntPopup::GrantHeart() {
    // So wide a range that the id is hardly ever one of the content's own hearts.
    constexpr int kFirstTestHeart = 31;
    // The upper bound is exclusive, so the ids run from 31 to one below the largest int.
    _hunt.UnlockHeart(QRandomGenerator::global()->bounded(kFirstTestHeart, std::numeric_limits<int>::max()));
}

void HeartHuntPopup::ResetAll() {
    _hunt.ResetAll();
}

bool HeartHuntPopup::Finished() const {
    return _hunt.HuntFinished();
}

QString HeartHuntPopup::HeartsFound() const {
    return _hunt.GetHuntProgressText();
}

QVariantList HeartHuntPopup::Goals() const {
    QVariantList goals;
    for (const EventReward& reward : _hunt.Configuration().rewards) {
        // With 12 hearts found, goals of 10 and 12 are reached and a goal of 15 is not.
        goals << QVariantMap{{"hearts", reward.heartsGoal},
                             {"diamonds", reward.diamondsReward},
                             {"reached", _hunt.FoundCount() >= reward.heartsGoal}};
    }
    return goals;
}

void HeartHuntPopup::HandleVisibilityChanged(bool visible) {
    if (visible) return;
    // The tween stops before the shift is reset, or a later step of it could move the bar out of 0
    // again.
    _bar.Stop();
    _barShift = 0;
    emit barMoved();
}

// The hunt has already counted the heart, and pays right after: shown now, the popup sees the balance grow.
void HeartHuntPopup::OnBonusGranted() {
    Show();
    // For a finished hunt, Init() has already played the confetti within Show(); without this
    // check the last goal would play it twice.
    if (!Finished()) PlayConfetti();
}

void HeartHuntPopup::OnBalanceChanged(const BalanceChange& change) {
    if (!Visible() || change.currency != CurrencyType::Diamonds) return;
    // The change is copied, because the callback runs after the slide, when the reference may no
    // longer hold. Visible() is asked at that later moment too.
    AnimateTopBar(true, [this, change] { _animation.Animate(change, Visible()); });
}

Task<> HeartHuntPopup::AnimateTopBar(bool visible, std::function<void()> then) {
    constexpr double kSlideSeconds = 0.5;
    // Sliding in needs the permission that Init() gives, sliding out does not. A second change of
    // diamonds before the next Init() therefore returns here, and its callback does not run.
    if (!Visible() || (visible && !_currencyAnimationAvailableToShow)) co_return;
    _currencyAnimationAvailableToShow = false;
    const bool ended = co_await _bar.Play({.from = _barShift,
                                           .to = visible ? 1.0 : 0.0,
                                           .seconds = kSlideSeconds,
                                           .ease = Ease::InOutSine,
                                           .apply = [this](double shift) {
                                               _barShift = shift;
                                               emit barMoved();
                                           }});
    // The count starts only if the slide is reported as ended, not when it was cut short.
    if (ended && then) then();
}
