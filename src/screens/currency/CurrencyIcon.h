#pragma once

#include "core/Content.h"
#include "services/foundation/CurrencyType.h"

// The content path of a currency's picture. What is no currency gets the diamond.
inline QString CurrencyIconPath(CurrencyType currency) {
    if (currency == CurrencyType::Keys) return "Interface/key";
    return currency == CurrencyType::Magic ? "Interface/magic" : "Interface/diamond";
}

// The same as an address for a Sprite.
inline QString CurrencyIcon(CurrencyType currency) {
    return Content::PictureAddress(CurrencyIconPath(currency));
}
