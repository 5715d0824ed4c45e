#include "screens/currency/AnimateCurrency.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "screens/currency/CurrencyIcon.h"
#include "services/foundation/Constants.h"
#include "services/player/Balances.h"

void AnimateCurrency::ShowBalances() {
    for (const auto currency : {CurrencyType::Diamonds, CurrencyType::Keys}) SetShown(currency, Balances::Of(currency));
}

void AnimateCurrency::SetShown(CurrencyType currency, int value) {
    Counter& counter = CounterOf(currency);
    counter.tween.Stop();
    counter.shown = counter.target = value;
    emit changed();
}

void AnimateCurrency::Animate(const novel::VariableUpdate& update, bool isUIVisible, bool forceAnimation) {
    if (update.name != Constants::KeysAlias && update.name != Constants::DiamondsAlias) return;
    const CurrencyType currency = update.name == Constants::KeysAlias ? CurrencyType::Keys : CurrencyType::Diamonds;
    const int before = ParseInt(update.initialValue.value_or(QString())).value_or(0);
    Counter& counter = CounterOf(currency);
    counter.target = ParseInt(update.value).value_or(0);
    Log::Debug(Format("[AnimateCurrency] _path = {0} isUIVisible = {1} target currency = {2}", _path, isUIVisible,
                      counter.target));

    const qint64 gain = qint64(counter.target) - before;
    const bool mayFly = (isUIVisible || forceAnimation) && !forceDisableAnimation;
    if (gain > 0 && mayFly) {
        FlyAsync(currency, int(std::min<qint64>(gain, _config.maxItems)));
        return;
    }
    if (gain < 0 || !mayFly) Count(counter, before);
    emit AnimationComplete();
}

void AnimateCurrency::Count(Counter& counter, int from) {
    const auto show = [this, &counter](double value) {
        const int shown = qRound(value);
        if (std::exchange(counter.shown, shown) != shown) emit changed();
    };
    counter.tween.Play(
        {.from = double(from), .to = double(counter.target), .seconds = _config.counterTime, .apply = show});
}

Task<> AnimateCurrency::FlyAsync(CurrencyType currency, int count) {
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
    if (startsCount) Count(CounterOf(currency), CounterOf(currency).shown);
}
