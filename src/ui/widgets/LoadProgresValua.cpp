/*
 * Keeps the text of the latest fraction, scaled to percent first: 0.256 is written as 25.6 with
 * two decimals.
 */
#include "ui/widgets/LoadProgresValua.h"

#include "device/Device.h"

QString LoadProgresValua::Format(double value) {
    return device::Current().terms.Numbers().Percent(100 * value, value >= 1 ? 0 : 2);
}

void LoadProgresValua::SetProgresValua(double value) {
    _text = Format(value);
    emit changed();
}
