/*
 * Turns a wallet change into icons, a running count or nothing, and signals completion in each
 * case. `Animate` records the new target first; the first icon to land, or `Animate` itself when
 * none fly, then starts the tween that moves `shown` towards it.
 */
#include "screens/currency/AnimateCurrency.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "screens/currency/CurrencyIcon.h"

void AnimateCurrency::ShowBalances() {
    for (const auto currency : {CurrencyType::Diamonds, CurrencyType::Keys})
        SetShown(currency, _wallet.Balance(currency));
}

void AnimateCurrency::SetShown(CurrencyType currency, int value) {
    Counter& counter = CounterOf(currency);
    // A tween left running would write its next step over the value set here.
    counter.tween.Stop();
    counter.shown = counter.target = value;
    emit changed();
}

void AnimateCurrency::Animate(const BalanceChange& change, bool isUIVisible, bool forceAnimation) {
    const CurrencyType currency = change.currency;
    if (currency != CurrencyType::Keys && currency != CurrencyType::Diamonds) return;
    Counter& counter = CounterOf(currency);
    counter.target = change.after;
    Log::Debug(Format("[AnimateCurrency] _path = {0} isUIVisible = {1} target currency = {2}", _path, isUIVisible,
                      counter.target));

    // Widened before subtracting, since the difference of two ints may not fit in an int.
    const qint64 gain = qint64(counter.target) - change.before;
    const bool mayFly = (isUIVisible || forceAnimation) && !forceDisableAnimation;
    if (gain > 0 && mayFly) {
        // One icon per unit up to the limit: a gain of 3 launches 3, a gain of 25 launches 10.
        FlyAsync(currency, int(std::min<qint64>(gain, _config.maxItems)));
        return;
    }
    if (gain < 0 || !mayFly) Count(counter, change.before);
    emit AnimationComplete();
}

void AnimateCurrency::Count(Counter& counter, int from) {
    const auto show = [this, &counter](double value) {
        // Many tween steps round to the same whole number, so `changed` goes out only when the
        // number differs.
        const int shown = qRound(value);
        if (std::exchange(counter.shown, shown) != shown) emit changed();
    };
    counter.tween.Play(
        {.from = double(from), .to = double(counter.target), .seconds = _config.counterTime, .apply = show});
}

Task<> AnimateCurrency::FlyAsync(CurrencyType currency, int count) {
    // Icons overlap, and only the last is awaited. With 3 icons and the default times they launch
    // at 0, 0.06 and 0.12 s, and the last arrives at about 0.97 s.
    Task<> lastIcon;
    for (int icon = 0; icon < count; ++icon) {
        lastIcon = FlyIconAsync(currency, icon == 0);
        co_await Delay(_config.delaySpawn);
    }
    co_await lastIcon;
    emit AnimationComplete();
}

Task<> AnimateCurrency::FlyIconAsync(CurrencyType currency, bool startsCount) {
    const bool isKey = currency == CurrencyType::Keys;
    emit iconLaunched(isKey, CurrencyIcon(currency));
    co_await Delay(_config.dropTime + _config.collectedTime);
    emit iconArrived(isKey);
    // Only the first arrival starts the count, or each later icon would restart it. The target is
    // read now, so it includes changes made during the flight.
    if (startsCount) Count(CounterOf(currency), CounterOf(currency).shown);
}
