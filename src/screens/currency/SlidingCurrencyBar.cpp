/*
 * Runs a count as a chain of awaited steps, where a slide that is cut short ends the chain.
 * `_shift` alone holds the position, so a new slide starts from wherever the last one left the
 * bar.
 */
#include "screens/currency/SlidingCurrencyBar.h"

#include "core/Signals.h"

SlidingCurrencyBar::SlidingCurrencyBar(QString path, const Wallet& wallet, double slideSeconds, QObject* parent)
    : QObject(parent), _slideSeconds(slideSeconds), _animation(std::move(path), wallet, this) {}

void SlidingCurrencyBar::Reset() {
    // Stopped first, so that no later step of a running slide overwrites the zero.
    _slide.Stop();
    _shift = 0;
    emit moved();
    _animation.ShowBalances();
}

Task<bool> SlidingCurrencyBar::CountAsync(BalanceChange change, bool visible) {
    if (!co_await SlideAsync(1)) co_return false;
    // Ends also when the counter goes, so that a bar destroyed while it counts leaves no wait behind.
    const Task<> counted = WaitSignal(_animation, &AnimateCurrency::AnimationComplete);
    // The wait already exists when the animation starts, so a completion raised during this call
    // is not missed.
    _animation.Animate(change, visible);
    co_await counted;
    co_return co_await SlideAsync(0);
}

Task<bool> SlidingCurrencyBar::SlideAsync(double to) {
    return _slide.Play(
        {.from = _shift, .to = to, .seconds = _slideSeconds, .ease = Ease::InOutSine, .apply = [this](double shift) {
             _shift = shift;
             emit moved();
         }});
}
