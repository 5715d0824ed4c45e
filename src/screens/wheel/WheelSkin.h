// The pictures of one look of the wheel, as content paths.
#pragma once

#include "core/JsonRecord.h"

struct WheelSkin {
    QString wheelBase = "Wheel/base";
    QString wheel = "Wheel/wheel";
    QString spinButton = "Wheel/spin_button";
    // Laid over the won sector.
    QString activeSector = "Wheel/active_sector";
    // The presenter's hand, pointing at the spin button.
    QString manHand = "Wheel/hand";
    JSON_MEMBERS(wheelBase, wheel, spinButton, activeSector, manHand)
    bool operator==(const WheelSkin&) const = default;
};
