/*
 * Works out the balance before a bonus from the balance after it, puts both currencies on the bar
 * and starts the count.
 */
#include "screens/episode/EpisodeScreenCurrencyBar.h"

EpisodeScreenCurrencyBar::EpisodeScreenCurrencyBar(const Wallet& wallet, QObject* parent)
    : SlidingCurrencyBar("/EpisodeScreenCurrencyBar", wallet, kSlideSeconds, parent), _wallet(wallet) {}

void EpisodeScreenCurrencyBar::ShowClaimBonus(int bonusDiamonds) {
    const int balance = _wallet.Balance(CurrencyType::Diamonds);
    // With 120 diamonds in the wallet and a bonus of 20, the count runs from 100 to 120.
    const BalanceChange change{.currency = CurrencyType::Diamonds, .before = balance - bonusDiamonds, .after = balance};
    Animation()->SetShown(CurrencyType::Diamonds, change.before);
    Animation()->SetShown(CurrencyType::Keys, _wallet.Balance(CurrencyType::Keys));
    CountAsync(change);
}
