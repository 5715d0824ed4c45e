/*
 * Divides the count down to the largest fitting unit, then formats the number and adds the unit's
 * name.
 */
#include "services/foundation/HumanSize.h"

#include "core/Text.h"
#include "device/Device.h"

namespace HumanSize {

QString FormatBytes(qint64 bytes, UnitSystem system, int decimals) {
    if (bytes < 0) return "N/A";
    const bool metric = system == UnitSystem::SI;
    const double divisor = metric ? 1000 : 1024;
    const QStringList units = metric ? QStringList{"B", "kB", "MB", "GB", "TB", "PB", "EB"}
                                     : QStringList{"B", "KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    auto value = double(bytes);
    qsizetype unit = 0;
    // Stops at the last unit however large the value: 1536 bytes become 1.5 KiB after one division
    // by 1024.
    for (; value >= divisor && unit + 1 < units.size(); ++unit) value /= divisor;

    // Two decimals give the pattern "0.##", which drops zeros at the end: 2048 bytes read "2 KiB".
    QString number = FormatArgument(value).ToText(decimals > 0 ? "0." + QString(decimals, '#') : QString("0"));
    number.replace('.', device::NumberFormat(device::Current().info.language).DecimalPoint());
    return number + ' ' + units[unit];
}

}  // namespace HumanSize
