// Byte counts for people to read.
#pragma once

#include <QString>

namespace HumanSize {

enum class UnitSystem { IEC, SI };

// "1.23 GB", with at most that many decimals and the decimal sign of the device's language. "N/A" for a negative count.
QString FormatBytes(qint64 bytes, UnitSystem system, int decimals);

}  // namespace HumanSize
