#pragma once

#include <string>
#include <vector>

#include "server/topics/LeagueWeek.h"
#include "server/topics/SamplePlayers.h"

namespace server {

// The sample players who compete in the weekly leagues, so that a board is alive from a backend's first day. Each
// stays in its league, in the first group of it, every week, and earns its week's experience in steps of 5 on the
// backend's clock: a little at the start and all of it by the end, at a pace of its own, early or late, that comes from
// its id. Nothing of it is stored; the clock tells it.
class Rivals {
public:
    struct Rival {
        std::string id;
        std::string league;
        int64_t weeklyXp = 0;   // by the week's end
        int64_t allTimeXp = 0;  // before the present week
        double pace = 1;        // below 1 earns early, above 1 late
    };
    struct Progress {
        int64_t xp = 0;
        // When the rival reached that experience, in milliseconds since 1970.
        int64_t reachedAtMs = 0;
    };

    explicit Rivals(const std::vector<SamplePlayer>& players);

    const std::vector<Rival>& All() const { return _rivals; }
    const Rival* Find(const std::string& player) const;

    static Progress ProgressOf(const Rival& rival, const LeagueWeek& week, LeagueWeek::Time moment);

private:
    std::vector<Rival> _rivals;
};

}  // namespace server
