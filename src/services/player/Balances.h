// The player's balances by currency, for whatever carries a price.
#pragma once

#include "services/foundation/CurrencyType.h"

namespace Balances {

inline constexpr auto MagicAmountKey = "G_Glimmer_Magic";

// 0 for a currency that has no balance.
int Of(CurrencyType currency);
// Takes any amount: compare it with the balance first.
void Charge(CurrencyType currency, int amount);

}  // namespace Balances
