/*
 * Reads and changes balances, sending diamonds and keys to PlayerState and magic to a global
 * variable.
 */
#include "services/player/Balances.h"

#include "services/player/GlobalValues.h"
#include "services/player/PlayerState.h"

int Balances::Of(CurrencyType currency) {
    if (currency == CurrencyType::Diamonds) return PlayerState::DiamondsCount();
    if (currency == CurrencyType::Keys) return PlayerState::KeysCount();
    return currency == CurrencyType::Magic ? GlobalValues::ReadInt(MagicAmountKey) : 0;
}

void Balances::Charge(CurrencyType currency, int amount) {
    // Nothing is clamped: 30 held and 50 charged writes -20. For a currency without a balance no
    // branch below matches, and nothing is written.
    const int left = Of(currency) - amount;
    if (currency == CurrencyType::Diamonds) PlayerState::SetDiamondsCount(left);
    if (currency == CurrencyType::Keys) PlayerState::SetKeysCount(left);
    if (currency == CurrencyType::Magic) GlobalValues::WriteInt(MagicAmountKey, left);
}
