#include "screens/episode/EpisodeScreenCurrencyBar.h"

#include "core/Signals.h"

EpisodeScreenCurrencyBar::EpisodeScreenCurrencyBar(const Wallet& wallet, QObject* parent)
    : QObject(parent), _wallet(wallet), _animation("/EpisodeScreenCurrencyBar", wallet, this) {}

void EpisodeScreenCurrencyBar::ShowClaimBonus(int bonusDiamonds) {
    ShowClaimBonusAsync(bonusDiamonds);
}

Task<> EpisodeScreenCurrencyBar::ShowClaimBonusAsync(int bonusDiamonds) {
    const int balance = _wallet.Balance(CurrencyType::Diamonds);
    const BalanceChange change{.currency = CurrencyType::Diamonds, .before = balance - bonusDiamonds, .after = balance};
    _animation.SetShown(CurrencyType::Diamonds, change.before);
    _animation.SetShown(CurrencyType::Keys, _wallet.Balance(CurrencyType::Keys));
    if (!co_await Slide(1)) co_return;
    // Ends also when the counter goes, so that a bar destroyed while it counts leaves no wait behind.
    const Task<> counted = WaitSignal(_animation, &AnimateCurrency::AnimationComplete);
    _animation.Animate(change, true);
    co_await counted;
    co_await Slide(0);
}

// False when another slide took over.
Task<bool> EpisodeScreenCurrencyBar::Slide(double to) {
    co_return co_await _bar.Play(
        {.from = _shift, .to = to, .seconds = kSlideSeconds, .ease = Ease::InOutSine, .apply = [this](double shift) {
             _shift = shift;
             emit moved();
         }});
}
