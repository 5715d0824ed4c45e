// A term in the current language; empty when there is no such term.
#pragma once

#include "device/Device.h"

inline QString Translate(const QString& term) {
    return device::Current().terms.Translate(term);
}
