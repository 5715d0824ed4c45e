// What the wheel is made of: its sectors as printed, the prize table and the free look.
#pragma once

#include "screens/wheel/WheelPrize.h"
#include "screens/wheel/WheelSkin.h"

// A sector as the template prints it, before the prize table prints its own amounts.
struct WheelSector {
    CurrencyType type = CurrencyType::Diamonds;
    int amount = 0;
    JSON_MEMBERS(type, amount)
};

struct FortuneWheelConfiguration {
    static constexpr auto kName = "FortuneWheelConfiguration";

    // Clockwise from the pointer, numbered from 1.
    QList<WheelSector> sectors;
    // At least as many entries as a cycle of spins has; every `wheelNum` names one of the sectors.
    QList<WheelPrize> simpleWheelPrize;
    WheelSkin freeSkin;
    // Before the prize panel fades in, so that the highlight of the won sector is seen first.
    double delayBeforeShow = 2;
    double spinSeconds = 5;
    JSON_MEMBERS(sectors, simpleWheelPrize, freeSkin, delayBeforeShow, spinSeconds)
};
