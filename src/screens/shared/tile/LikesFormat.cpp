#include "screens/shared/tile/LikesFormat.h"

#include <QLocale>

namespace {

constexpr qint64 kThousand = 1000;
constexpr qint64 kMillion = kThousand * kThousand;

// Halves round up.
qint64 TenthsOf(qint64 unit, qint64 value) {
    const qint64 tenth = unit / 10;
    return value / tenth + (value % tenth >= tenth / 2 ? 1 : 0);
}

}  // namespace

QString LikesFormat::MakeShorterLong(qint64 value) {
    if (value < kThousand) return QString::number(value);
    const bool inMillions = TenthsOf(kThousand, value) >= 10 * kThousand;
    const qint64 tenths = TenthsOf(inMillions ? kMillion : kThousand, value);
    QString text = QString::number(tenths / 10);
    if (tenths % 10 != 0) text += QLocale().decimalPoint() + QString::number(tenths % 10);
    return text + (inMillions ? 'm' : 'k');
}
