/*
 * Makes one row for each timer type at construction, fills in the time left whenever the menu
 * appears, and lets a repeating tick count the rows down until it hides. The ticks work on the
 * rows' own copies and do not read the stored timers again.
 */
#include "screens/debug/cheat/CheatTimers.h"

#include <QTime>
#include <QVariantMap>

namespace {

// Hours, minutes and seconds of the span, whole days left out.
QString HoursMinutesSeconds(std::chrono::seconds span) {
    constexpr qint64 kDay = 24LL * 60 * 60;
    // 90061 seconds are a day and 3661 seconds, which give "01:01:01".
    return QTime(0, 0).addSecs(int(span.count() % kDay)).toString("HH:mm:ss");
}

}  // namespace

CheatTimers::CheatTimers() {
    for (const TimerType type : EnumValues<TimerType>()) _rows.append({type});
}

void CheatTimers::HandleMenuVisibilityChanged(bool visible) {
    if (!visible) return _ticks.Stop();
    // No ticks run while the menu is hidden, so the spans are read anew.
    for (Row& row : _rows) row.timeLeft = TimerExtensions::GetTimerEnd(row.type);
    _ticks.Repeat(0, 1, [this] { UpdateTimers(); });
}

QVariantList CheatTimers::Rows() const {
    QVariantList rows;
    for (const Row& row : _rows) rows << QVariantMap{{"name", EnumName(row.type)}, {"text", row.text}};
    return rows;
}

void CheatTimers::UpdateTimers() {
    using namespace std::chrono_literals;
    for (Row& row : _rows) {
        const auto left = row.timeLeft - 1s;
        if (left <= 0s) continue;
        row.timeLeft = left;
        row.text = HoursMinutesSeconds(left);
    }
    emit changed();
}
