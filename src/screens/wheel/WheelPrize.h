// One entry of the wheel's prize table: the sector on which a spin stops and what it pays. The table is walked in
// order, one entry a spin, so the wheel is not random.
#pragma once

#include "core/JsonRecord.h"
#include "services/foundation/CurrencyType.h"

struct WheelPrize {
    // 1-based.
    int wheelNum = 1;
    // Keys and diamonds pay; any other pays nothing.
    CurrencyType type = CurrencyType::None;
    int count = 0;
    // The amount is printed on its sector in place of the template's.
    bool displayOnSector = false;
    JSON_MEMBERS(wheelNum, type, count, displayOnSector)
};
