// What a price can be paid in. Magic is the own currency of one story.
#pragma once

#include "core/Enum.h"

enum class CurrencyType { None, Diamonds, Keys, Magic };
NAMED_ENUM(CurrencyType, None, Diamonds, Keys, Magic)
