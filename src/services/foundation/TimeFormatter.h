// Times and dates as the interface shows them, in its current language.
#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <optional>

namespace TimeFormatter {

// "5 minutes ago" by the device's clock; from an age of seven days on, the date and the time.
QString FormatTimestamp(qint64 unixMilliseconds, const QTimeZone& timeZone = QTimeZone::systemTimeZone());
// "Mar 5". Empty for a month outside 1 to 12.
QString FormatShortMonthDay(int month, int day);
// The next such day from today on, today included. Nothing when neither this year nor the next has one to come.
std::optional<QDate> TryBuildNearestFutureDate(bool hasDate, int month, int day, const QDateTime& now);

}  // namespace TimeFormatter
