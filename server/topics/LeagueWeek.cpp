/*
 * Works out which competition week, or day under day-long rules, a moment or a key belongs to.
 * Both ways end in StartingOn, so a week found by the clock and one rebuilt from its key have the
 * same bounds if hour and length are the same.
 */
#include "server/topics/LeagueWeek.h"

#include <algorithm>
#include <cstdio>

#include "server/http/Fields.h"
#include "server/http/WallClock.h"

namespace server {
namespace {

using namespace std::chrono;

LeagueWeek StartingOn(sys_days day, int64_t startHourUtc, bool dayLong) {
    const auto start = day + hours(startHourUtc);
    return {.key = FormatIsoDate(day).substr(0, 10), .start = start, .end = start + days(dayLong ? 1 : 7)};
}

}  // namespace

LeagueWeek LeagueWeek::Of(Time now, int64_t startHourUtc, bool dayLong) {
    const sys_days today = floor<days>(now);
    // The weekday difference runs from 0 on Monday to 6 on Sunday.
    const sys_days first = dayLong ? today : today - (weekday(today) - Monday);
    const LeagueWeek week = StartingOn(first, startHourUtc, dayLong);
    // Before the start hour the previous period still runs: with hour 5, Monday 03:00 belongs to
    // last Monday's week.
    return now < week.start ? StartingOn(first - days(dayLong ? 1 : 7), startHourUtc, dayLong) : week;
}

LeagueWeek LeagueWeek::FromKey(const std::string& key, int64_t startHourUtc, bool dayLong) {
    int yearOf = 0;
    unsigned monthOf = 0, dayOf = 0;
    if (std::sscanf(key.c_str(), "%4d-%2u-%2u", &yearOf, &monthOf, &dayOf) != 3) RefuseField("weekKey", "a date");
    const year_month_day date{year(yearOf), month(monthOf), day(dayOf)};
    // Refuses dates that scan well but do not exist, such as 2023-02-30.
    if (!date.ok()) RefuseField("weekKey", "a date");
    return StartingOn(sys_days(date), startHourUtc, dayLong);
}

double LeagueWeek::Progress(Time moment) const {
    return std::clamp(duration<double>(moment - start) / duration<double>(end - start), 0.0, 1.0);
}

}  // namespace server
