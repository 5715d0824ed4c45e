/*
 * Shortens a count to thousands or millions with at most one decimal. It works in whole tenths of
 * the unit, so the rounding is done in integers, and the current language's number format writes
 * the result.
 */
#include "screens/shared/tile/LikesFormat.h"

#include "core/Log.h"
#include "core/Text.h"
#include "device/Device.h"

namespace {

constexpr qint64 kThousand = 1000;
constexpr qint64 kMillion = kThousand * kThousand;

// Halves round up.
qint64 TenthsOf(qint64 unit, qint64 value) {
    const qint64 tenth = unit / 10;
    // With a tenth of 100, 1250 leaves 50 and gives 13, while 1249 leaves 49 and gives 12.
    return value / tenth + (value % tenth >= tenth / 2 ? 1 : 0);
}

}  // namespace

QString LikesFormat::MakeShorterLong(qint64 value) {
    if (value < kThousand) return QString::number(value);
    // The unit is chosen after rounding: 999950 makes 10000 tenths of a thousand, which would read
    // as 1000 thousands, so it becomes 1 million. 999949 makes 9999 and stays at 999.9 thousands.
    const bool inMillions = TenthsOf(kThousand, value) >= 10 * kThousand;
    const qint64 tenths = TenthsOf(inMillions ? kMillion : kThousand, value);
    using Magnitude = device::NumberFormat::Magnitude;
    return device::Current().terms.Numbers().Compact(double(tenths) / 10, tenths % 10 == 0 ? 0 : 1,
                                                     inMillions ? Magnitude::Millions : Magnitude::Thousands);
}

void LikesFormat::Debug() {
    for (const qint64 count : {999, 1000, 1249, 1250, 9999, 10249, 10250, 99999, 100999, 125000, 999999, 1000000,
                               1000999, 1245000, 1250000, 5999999, 6000000}) {
        Log::Info(Format("<color=magenta>{0} = {1}</color>", count, MakeShorterLong(count)));
    }
}
