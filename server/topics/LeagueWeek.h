#pragma once

#include <chrono>
#include <string>

namespace server {

// One competition week: from Monday at the configured hour (UTC) for seven days, or from that hour of each day for one
// day under the rules of a debug build.
struct LeagueWeek {
    using Time = std::chrono::system_clock::time_point;

    static LeagueWeek Of(Time now, int64_t startHourUtc, bool dayLong);
    // The week whose key this is; the key is the UTC date of its start, "yyyy-MM-dd".
    static LeagueWeek FromKey(const std::string& key, int64_t startHourUtc, bool dayLong);

    // How far `moment` is into the week, from 0 at its start to 1 at its end.
    double Progress(Time moment) const;

    std::string key;
    Time start;
    Time end;
};

}  // namespace server
