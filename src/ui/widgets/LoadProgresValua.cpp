#include "ui/widgets/LoadProgresValua.h"

#include <QLocale>

#include "device/Device.h"

QString LoadProgresValua::Format(double value) {
    const QLocale locale(device::Current().info.language);
    return locale.toString(100 * value, 'f', value >= 1 ? 0 : 2) + locale.percent();
}

void LoadProgresValua::SetProgresValua(double value) {
    _text = Format(value);
    emit changed();
}
