/*
 * Writes the time left until an end date as text, working it out from the clock at each tick
 * instead of counting down, so late ticks add up to no error.
 */
#include "screens/home/discover/FreeWeekendCountdown.h"

#include "core/Text.h"

QString FreeWeekendCountdown::FormatRemaining(qint64 seconds) {
    constexpr qint64 kDay = 24LL * 60 * 60;
    seconds = std::max<qint64>(seconds, 0);
    // The remainder keeps the time within one day: 90061 seconds give one day and 3661 seconds,
    // "1d 01:01:01".
    const QString time = QTime(0, 0).addSecs(int(seconds % kDay)).toString("HH:mm:ss");
    return seconds < kDay ? time : Format("{0}d {1}", seconds / kDay, time);
}

void FreeWeekendCountdown::Start(const QDateTime& endDate) {
    _timer.Repeat(0, 1, [this, endDate] {
        _text = FormatRemaining(Clock::Current().WallTime().secsTo(endDate));
        emit changed();
    });
}
